/*
 * Shows the popup for a short balance and gives gems from it, either for a video or as one of
 * three packs. OnScreen decides whether the video is on offer and flips isRVButton for the next
 * opening, while a finished video sets it back. Taking a pack closes the popup; watching the video
 * leaves it open.
 */
#include "game/live/store/NotEnoughGemsScreen.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "game/live/Rewards.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"

namespace game {

using namespace engine;

void NotEnoughGemsScreen::Describe(TypeBuilder<NotEnoughGemsScreen>& type) {
    type.Field("NotEnoughGemsScreenObj", &NotEnoughGemsScreen::NotEnoughGemsScreenObj)
        .Field("Item1RVObj", &NotEnoughGemsScreen::Item1RVObj)
        .Field("freeValue", &NotEnoughGemsScreen::freeValue)
        .Field("item1Value", &NotEnoughGemsScreen::item1Value)
        .Field("item2Value", &NotEnoughGemsScreen::item2Value)
        .Field("item3Value", &NotEnoughGemsScreen::item3Value)
        .Field("freeTxt", &NotEnoughGemsScreen::freeTxt)
        .Field("item1Txt", &NotEnoughGemsScreen::item1Txt)
        .Field("item2Txt", &NotEnoughGemsScreen::item2Txt)
        .Field("item3Txt", &NotEnoughGemsScreen::item3Txt)
        .Method("Close", &NotEnoughGemsScreen::Close)
        .Method("FreeBtn", &NotEnoughGemsScreen::FreeBtn)
        .Method("TakeItem", &NotEnoughGemsScreen::TakeItem);
}

// The amounts are written once, so a value changed later would be granted but not shown.
void NotEnoughGemsScreen::OnStart() {
    freeTxt->SetText(Concat("+", freeValue));
    item1Txt->SetText(Concat("+", item1Value));
    item2Txt->SetText(Concat("+", item2Value));
    item3Txt->SetText(Concat("+", item3Value));
}

void NotEnoughGemsScreen::OnScreen() {
    Item1RVObj->SetActive(isRVButton);
    // Starting from true, openings without a watched video go shown, hidden, shown.
    isRVButton = !isRVButton;
    NotEnoughGemsScreenObj->SetActive(true);
}

void NotEnoughGemsScreen::Close() {
    NotEnoughGemsScreenObj->SetActive(false);
}

void NotEnoughGemsScreen::FreeBtn() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("freegems", [this] { FreeBtnComplete(); });
}

// Runs when the video has paid out. Hiding the offer prevents a second video in the same opening.
void NotEnoughGemsScreen::FreeBtnComplete() {
    GiveGems(freeValue);
    Item1RVObj->SetActive(false);
    isRVButton = true;
}

void NotEnoughGemsScreen::TakeItem(int item) {
    const List<int> amounts{item1Value, item2Value, item3Value};
    // Item 1 is at index 0. Numbers outside 1 to 3 give nothing and leave the popup open.
    if (!amounts.Has(item - 1)) return;
    GiveGems(amounts[item - 1]);
    Close();
}

}  // namespace game
