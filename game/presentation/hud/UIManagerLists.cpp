/*
 * Reacts to tab changes and moves the row lists. Opening a tab updates the creation flag, checks
 * the rows and reports a first visit. The scroll methods share one helper that works out a
 * position from the row index, while HumanScroll uses a fixed position and a coroutine that
 * flashes the row's title.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

namespace {

Ref<ScrollView> ListOn(const Ref<Node>& screen) {
    return screen->Child("Scroll View")->Get<ScrollView>();
}

template <class Rows>
void ScrollToRow(const Ref<Node>& screen, const Rows& rows, int index, float seconds) {
    Layout::ForceRebuild(screen);
    // Rows 15 and 16 go straight to the bottom, position 0. Others count down from 1 at the top:
    // row 5 of 11 gives 1 - 1.1 / 11 * 5 = 0.5.
    const bool isAtTheEnd = index == 15 || index == 16;
    const float position = isAtTheEnd ? 0 : -1.1f / static_cast<float>(rows.Count()) * static_cast<float>(index) + 1;
    Tween::Scroll(ListOn(screen), position, seconds);
    ListOn(screen)->SetVerticalPosition(position);
    GameManager::BlinkImage(rows[index]->BlinkImg, 2);
}

}  // namespace

void UIManager::OnTabOpened(Tab tab) {
    GameManager::Instance()->IsCreationScreenOn = tab == kCreation;
    CheckRows();
    if (tab == kPreservation) ReportFirstOpening(IsPreservationOpenedOnce, "Preservation");
    if (tab == kProtection) ReportFirstOpening(IsProtectionOpenedOnce, "Protection");
    if (tab == kUpgrades) ReportFirstOpening(IsUpgradesOpenedOnce, "Upgrades");
}

Ref<Node> UIManager::CurrentUpgradesScreen() const {
    return GameManager::Instance()->isUpgrade2 ? UpgradesScreen2 : UpgradesScreen;
}

void UIManager::ScrollToLevelCentered(int levelIndex, float duration) {
    ScrollToRow(PreservationScreen, GameManager::Instance()->PreservationElements, levelIndex, duration);
}

void UIManager::ScrollToLevelCentered2(int levelIndex, float duration) {
    ScrollToRow(CreationScreen, GameManager::Instance()->Elements, levelIndex, duration);
}

void UIManager::HumanScroll() {
    constexpr float kHumansPosition = 0.3299435f;
    OpenCreationScreen();
    Tween::Scroll(ListOn(CreationScreen), kHumansPosition, 0.5f);
    StartRoutine(FlashHumansRow());
}

Routine UIManager::FlashHumansRow() {
    const Ref<Node> row = GameManager::Instance()->Elements[GameManager::kHumans]->AddButton->GetNode()->Parent();
    const Ref<Label> title = row->Child("Text")->Get<Label>();
    // Capturing title by reference is fine across the waits, since both live in the coroutine's
    // frame.
    const auto turn = [&](Color color, float scale) {
        Tween::Tint(title, color, 0.3f);
        Tween::Scale(title->GetNode(), {scale, scale, 1}, 0.3f);
    };
    // The first pause equals HumanScroll's 0.5 second scroll, so the flash starts as the row
    // arrives; the second flash follows after 0.3 seconds.
    for (const float pause : {0.5f, 0.3f}) {
        co_await Seconds(pause);
        turn(Color::Hex(0xFAEA37), 1.2f);
        co_await Seconds(0.5f);
        turn(Color::White(), 1);
    }
}

}  // namespace game
