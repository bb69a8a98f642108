/*
 * Shows one offer and passes the player's choice back to whoever made it. Open stores the offer
 * and fills the labels from it; the buttons read that stored copy, so it has to stay in place
 * until a choice is made. Each choice then goes through Close, which empties the stored offer
 * before the matching callback runs. The popup itself takes only the gems; what a choice does to
 * the research is left to the callbacks.
 */
#include "game/upgrades/research/ReduceTimePopup.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/Gems.h"

using namespace engine;

namespace game {

void ReduceTimePopup::Describe(TypeBuilder<ReduceTimePopup>& type) {
    type.Field("PopupObject", &ReduceTimePopup::PopupObject)
        .Field("IconImage", &ReduceTimePopup::IconImage)
        .Field("SubtitleText", &ReduceTimePopup::SubtitleText)
        .Field("DescriptionText", &ReduceTimePopup::DescriptionText)
        .Field("RewardText", &ReduceTimePopup::RewardText)
        .Field("ResearchTimeText", &ReduceTimePopup::ResearchTimeText)
        .Field("ReducePercentText", &ReduceTimePopup::ReducePercentText)
        .Field("GemCostText", &ReduceTimePopup::GemCostText)
        .Method("OnWatchAdBtn", &ReduceTimePopup::OnWatchAdBtn)
        .Method("OnDeliverNowBtn", &ReduceTimePopup::OnDeliverNowBtn)
        .Method("CloseBtn", &ReduceTimePopup::CloseBtn);
}

// Minutes are not carried over into hours: 3900 seconds give "65m 00s".
std::string ReduceTimePopup::FormatTime(float seconds) {
    return Format("{0:00}m {1:00}s", ToInt(seconds) / 60, ToInt(seconds) % 60);
}

void ReduceTimePopup::Open(Offer offer) {
    offer_ = std::move(offer);
    SubtitleText->SetText(offer_.subtitle);
    DescriptionText->SetText(offer_.description);
    IconImage->sprite = offer_.icon;
    RewardText->SetText(Format("+{0:0}% {1} {2}", offer_.rewardPercentage, GetText("new_text_897"), offer_.category));
    ResearchTimeText->SetText(FormatTime(offer_.totalResearchTime));
    ReducePercentText->SetText("-" + FormatTime(offer_.rvTimeReduction));
    GemCostText->SetText(ToText(offer_.gemCost));
    PopupObject->SetActive(true);
}

// This is the one video that a player without ads cannot skip.
void ReduceTimePopup::OnWatchAdBtn() {
    SoundManager::Instance()->PlaySFX(0);
    ShowVideo(offer_.videoPlacement, [self = Ref(this)] { self->OnAdRewarded(); });
}

void ReduceTimePopup::OnAdRewarded() {
    // The offer is moved into a local first, so the callback stays alive while it runs and could
    // open the popup again without its new offer being wiped. An empty callback is skipped.
    if (const Offer offer = Close(); offer.onWatchAdSuccess) offer.onWatchAdSuccess(offer.rvTimeReduction);
}

void ReduceTimePopup::OnDeliverNowBtn() {
    SoundManager::Instance()->PlaySFX(0);
    // A failed payment leaves before Close, so the popup stays open with its offer intact.
    if (!Gems::TrySpend(offer_.gemCost)) return;
    if (const Offer offer = Close(); offer.onDeliverNowSuccess) offer.onDeliverNowSuccess();
}

void ReduceTimePopup::CloseBtn() {
    SoundManager::Instance()->PlaySFX(0);
    if (const Offer offer = Close(); offer.onClose) offer.onClose();
}

ReduceTimePopup::Offer ReduceTimePopup::Close() {
    PopupObject->SetActive(false);
    // What remains is a default offer: no callbacks and a gem cost of 0.
    return std::exchange(offer_, {});
}

}  // namespace game
