/*
 * Draws and times the full-screen placeholder ad. Open builds it from a template, OnUpdate
 * advances it on real time and raises Completed at the end, and Close removes it and raises
 * Closed. One static reference marks the ad on screen. Begin freezes game time and Close releases
 * it, so an opened ad has to go through Close for the game to move again.
 */
#include "desktop/ads/PlaceholderAd.h"

#include "desktop/GameFreeze.h"
#include "engine/assets/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace desktop {
namespace {

constexpr float kRaysDegreesPerSecond = -14;
constexpr float kBobHeight = 14;
constexpr float kBobSpeed = 2.4f;

// Open overwrites this without a check, so a caller asks Current first.
Static<Ref<PlaceholderAd>> current;
Static<int> adsShown;

}  // namespace

void PlaceholderAd::Describe(TypeBuilder<PlaceholderAd>& type) {
    type.Field("creatives", &PlaceholderAd::creatives_)
        .Field("rewardNotes", &PlaceholderAd::rewardNotes_)
        .Field("playing", &PlaceholderAd::playing_)
        .Field("finished", &PlaceholderAd::finished_)
        .Field("bar", &PlaceholderAd::bar_)
        .Field("countdown", &PlaceholderAd::countdown_)
        .Method("Click", [](PlaceholderAd& ad) { ad.Clicked(); })
        .Method("Close", &PlaceholderAd::Close);
}

Ref<PlaceholderAd> PlaceholderAd::Open(float seconds, bool isRewarded) {
    current = Instantiate(Template::Load("templates/desktop/ads#fullscreen"))->Get<PlaceholderAd>();
    Current()->Begin(seconds, isRewarded);
    return Current();
}

Ref<PlaceholderAd> PlaceholderAd::Current() {
    return *current;
}

void PlaceholderAd::Begin(float seconds, bool isRewarded) {
    GetNode()->SetPersistent(true);
    // The minimum keeps the division in ShowProgress away from zero: a length of 0 becomes 0.1 s.
    seconds_ = std::max(seconds, 0.1f);
    // Takes the creatives in turn. With three of them, the fourth ad has count 3, and 3 % 3 is 0,
    // the first again. The template must hold at least one.
    creative_ = creatives_[(*adsShown)++ % creatives_.Count()];
    creative_->SetActive(true);
    for (const Ref<Node>& note : rewardNotes_) note->SetActive(isRewarded);
    ShowProgress();

    GameFreeze::Begin();
}

void PlaceholderAd::OnUpdate() {
    // Taken before the clock moves, so Completed is raised just on the update that crosses the
    // end, such as from 4.99 to 5.01 s of a 5 s ad.
    const bool wasComplete = IsComplete();
    elapsed_ += Time::RealDelta();
    ShowProgress();
    if (IsComplete() && !wasComplete) Completed();
}

void PlaceholderAd::ShowProgress() const {
    creative_->FindDescendant("Rays")->SetLocalEuler({0, 0, elapsed_ * kRaysDegreesPerSecond});
    creative_->FindDescendant("Picture")->SetLocalPosition({0, std::sin(elapsed_ * kBobSpeed) * kBobHeight, 0});

    playing_->SetActive(!IsComplete());
    finished_->SetActive(IsComplete());
    bar_->fillAmount = std::min(elapsed_ / seconds_, 1.f);
    // Rounds up: 1.2 s into a 5 s ad, 3.8 s remain and the label shows 4.
    countdown_->SetText(ToText(CeilToInt(seconds_ - elapsed_)));
}

void PlaceholderAd::Close() {
    GameFreeze::End();
    current = nullptr;
    GetNode()->SetActive(false);
    GetNode()->Destroy();
    // Raised last, when the freeze is released and Current is empty, so a handler finds the screen
    // free.
    Closed();
}

}  // namespace desktop
