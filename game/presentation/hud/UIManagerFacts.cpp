// The fun-fact panel, and the energy that its popup offers.

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/live/ads/SorvikManager.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/QuoteManager.h"
#include "game/state/DataManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

namespace {

// Worked out afresh on each call: CallFact displays the figure for production at opening, while
// WatchGetFreeFactRV pays the figure for production at payout.
float FactReward() {
    return ActiveEconomy().Production * DVR::FACT_FREERV;
}

}  // namespace

// New quotes are made before the panel slides to FactsLeft. Passing MoveRightFacts on makes the
// panel swing back by itself after the wait.
void UIManager::MoveLeftFacts() {
    QuoteManager::Instance()->CreateQuotes();
    SorvikManager::Instance()->LogEvent_DesignEvent("fact_clicked");
    SlideFacts(FactsLeft, &UIManager::MoveRightFacts);
}

void UIManager::MoveRightFacts() {
    SlideFacts(FactsRight, &UIManager::MoveLeftFacts);
}

// Only the x of the target node is used. Once the 0.3 second slide ends, a delay of 60 runs and
// then calls next, so the two callers keep alternating.
void UIManager::SlideFacts(const NodeRef& point, void (UIManager::*next)()) {
    // A new slide drops the running tween and the pending return first. Otherwise an older timer
    // could still fire and pull the panel the other way.
    Tween::CancelAll(FactsObj);
    LRFactsButtonIEnum.Stop();
    Tween::MoveLocalX(FactsObj, point->LocalPosition().x, 0.3f).Ease(Easing::OutExpo).OnComplete(this, [this, next] {
        LRFactsButtonIEnum = StartRoutine(After(60, [this, next] { (this->*next)(); }));
    });
}

// The counter flips between 0 and 1, so successive calls offer the video, then gems, then the
// video again.
void UIManager::CallFact() {
    const bool offersVideo = factScreenDisplayCounter == 0;
    factScreenDisplayCounter = offersVideo ? 1 : 0;
    factScreen_AdButton->SetActive(offersVideo);
    factScreen_GemsButton->SetActive(!offersVideo);
    factScreenGemsCostText->SetText(ToText(RemoteParameters::factGemsCost));
    MoveLeftFacts();
    FactRVEnergyTxt->SetText(DataManager::GetString(FactReward()));
}

void UIManager::CallFactClose() {
    SorvikManager::Instance()->LogEvent_DesignEvent("fact_closed");
}

void UIManager::CallGetFreeFactRV() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("fact_rv", [] { Instance()->WatchGetFreeFactRV(); });
}

void UIManager::CallGetFreeFactGems() {
    // A failed payment stops here, before the analytics event and before any energy is given.
    if (!Gems::TrySpend(RemoteParameters::factGemsCost)) return;
    AnalyticsManager::Instance()->LogBasicGAEvent("fact_gems_spend");
    WatchGetFreeFactRV();
}

// Both offers end here. It takes no payment itself, so a caller must have settled the video or the
// gems first.
void UIManager::WatchGetFreeFactRV() {
    ActiveEconomy().Energy += FactReward();
    ParticleManager::Instance()->GenerateEnergyGainParticle(FactRVEnergyTxt->GetNode());
    QuoteManager::Instance()->g_Quote->SetActive(false);
}

}  // namespace game
