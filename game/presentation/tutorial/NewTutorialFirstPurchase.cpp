// The hint at the first buy button: first to hold it, then to keep adding.

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/WorldManager.h"

namespace game {

using namespace engine;

namespace {

// The values of TutorialProgress::CreateWater.
enum { kNotHinted, kHinted, kHeld, kLastReminder = 4 };

// A button above this has been scrolled out of its list.
constexpr float kHighestTarget = 583;

bool IsActiveWorldLoaded() {
    return WorldManager::Active()->IsGameManagerLoadComplete;
}

void HideHint() {
    // Not by DisableHand, which would ask for the hint again.
    TutorialManager::Instance()->g_HandObj->SetActive(false);
    TutorialManager::Instance()->DisableMessage();
}

}  // namespace

void NewTutorial::CreateWaterTutorial(bool isIncress) {
    Tween::CancelAll(this);
    pointing_.Stop();
    Saved<int>& stage = TutorialProgress::Get().CreateWater;
    const bool isFirstTime = stage == kHinted;
    if (isFirstTime) {
        OnOffScroll(true);
        OnEnableObjectBYQueue(kFirstPurchase);
    } else if (isIncress) {
        ++stage;
    }
    if (stage > kLastReminder) return HideHint();
    pointing_ = StartRoutine(PointAtFirstBuyButton(isFirstTime));
}

Routine NewTutorial::PointAtFirstBuyButton(bool isFirstTime) {
    // The hand is dismissed just before a panel opens, so only the next frame knows what is on screen.
    co_await NextFrame();
    co_await Until(&IsActiveWorldLoaded);
    const Ref<WorldManager> world = WorldManager::Active();
    const Ref<Button> button = world->FirstBuyButton();
    if (!button) co_return;
    if (!isFirstTime) {
        // Another hint may have the hand by now, so the reminder only gives up its message.
        const bool isInView = world->GetWorld() == World::Earth && world->Screentype == Screens::Creation &&
                              UIManager::Instance()->CurrentScreen != Screens::Others;
        if (!isInView) co_return TutorialManager::Instance()->DisableMessage();
        if (RectTransform::CanvasRectOf(*button->GetNode()).Center().y > kHighestTarget) co_return HideHint();
    }
    const auto key = world->GetWorld() == World::Earth ? "tap_create_water" : "tap_create_pacific_ocean";
    TutorialManager::Instance()->AnimateHand(button->GetNode(), GetText(key));
}

void NewTutorial::OnSunTapped() {
    if (TutorialProgress::Get().CreateWater == kHeld) SunEnergy();
}

void NewTutorial::SunEnergy() {
    CreateWaterTutorial(true);
    OnOffButtons(true, true);
}

// The hold step
void NewTutorial::OnUpdate() {
    if (TutorialProgress::Get().CreateWater != kHinted || !IsActiveWorldLoaded()) return;
    if (Input::PointerDown()) TutorialManager::Instance()->DisableHand();
    if (Input::PointerHeld()) {
        tapTimer += Time::Delta();
        if (tapTimer >= tapnHoldTime) FinishHold();
    }
    if (Input::PointerUp() && tapTimer < tapnHoldTime) {
        tapTimer = 0;
        CreateWaterTutorial(true);
    }
}

void NewTutorial::FinishHold() {
    TutorialManager::Instance()->DisableMessage();
    if (tutorialLevel != 1) return;
    pointing_.Stop();
    // A tap just before the hold may have asked for the hand again.
    TutorialManager::Instance()->DisableHand();
    ++TutorialProgress::Get().CreateWater;
    activeLevelUp();
    IncrementTutorialLevel();
    if (ActiveWorld() != World::Earth) FinishBeginning();
}

void NewTutorial::activeLevelUp() {
    DismissGod();
    OnOffButtons(true, false);
}

// A player who has taken a prestige is not asked to hold.
void NewTutorial::HideGodTutorial() {
    TutorialProgress& progress = TutorialProgress::Get();
    if (progress.CreateWater != kNotHinted || progress.GodHide != 1) return;
    HideHint();
    OnOffButtons(true, true);
    if (tutorialLevel != 1) return;
    ++progress.CreateWater;
    DismissGod();
    Console::Log("Call Hide god tutorial");
    OnEnableObjectBYQueue(kEverything);
    IncrementTutorialLevel();
}

void NewTutorial::DismissGod() {
    Console::Log("activeLevelUp");
    for (const NodeRef& panel : godTutorial) {
        Tween::Scale(panel, 0, 0.1f).OnComplete([panel] { panel->SetActive(false); });
    }
    HideGodTexts();

    const Ref<AudioSource> music = SoundManager::Instance()->MusicSource;
    Tween::Value(this, music->Volume(), SoundManager::kMusicVolume, 1,
                 [music](float level) { music->SetVolume(level); });
    TutorialProgress::Get().EarthEnergy = 1;
}

}  // namespace game
