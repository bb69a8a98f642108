/*
 * Shows an ad of a chosen unit straight from the service and writes each of its events to a label.
 * Show() subscribes before it starts the ad, and keeps a banner so that HideBanner() can take it
 * down later. Apart from that, a repeating call fills icon displays that are still empty.
 */
#include "sdk/crosspromo/samples/SampleAdButtons.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/icons/InteractiveIconsUiSingleDisplay.h"
#include "sdk/crosspromo/units/WebViewAds.h"

namespace Velmora::CrossPromo::Samples {

void SampleAdButtons::Describe(engine::TypeBuilder<SampleAdButtons>& type) {
    type.Field("status", &SampleAdButtons::status)
        .Method("Show", &SampleAdButtons::Show)
        .Method("HideBanner", &SampleAdButtons::HideBanner);
}

// A queue fetches one creative at a time, so on an empty cache only the first display finds an icon.
void SampleAdButtons::FillEmptyIcons() {
    for (const auto& display : GetNode()->FindAllInChildren<InteractiveIconsUI::InteractiveIconsUiSingleDisplay>()) {
        if (!display->Ad()) display->NextAd();
    }
}

void SampleAdButtons::OnStart() {
    InvokeRepeating(2, 1, &SampleAdButtons::FillEmptyIcons);
}

void SampleAdButtons::Show(AdUnit adUnit) {
    // Makes handlers that own their finished text, so they can run long after Show() has returned.
    // The text is the unit's name, a colon and the event.
    const auto report = [this, name = engine::Value::Of(adUnit).ToText()](const char* what) {
        return [this, text = name + ": " + what] { status->SetText(text); };
    };
    const std::shared_ptr<IAd> ad = CrossPromoService::Require()->GetAd(adUnit);
    // The second pair of parentheses runs the handler at once, as there is no ad to subscribe to.
    if (!ad) return report("no ad yet")();

    ad->Shown.Add(this, report("shown"));
    ad->ShowFailed.Add(this, report("failed to show"));
    ad->Clicked.Add(this, report("clicked"));
    // Rewarded ads report their closing through HiddenWithResult, which tells whether the reward
    // was earned; subscribing to Hidden too would set the label twice.
    if (const auto rewarded = std::dynamic_pointer_cast<Rewarded>(ad)) {
        rewarded->HiddenWithResult.Add(
            this, [report](bool isEarned) { report(isEarned ? "reward earned" : "closed early")(); });
    } else {
        ad->Hidden.Add(this, report("closed"));
    }
    if (adUnit == AdUnit::Banner) {
        // Takes down the previous banner before banner_ is overwritten, since this is the
        // reference it is hidden through.
        HideBanner();
        banner_ = ad;
    }
    ad->Show();
}

void SampleAdButtons::HideBanner() {
    // banner_ is emptied first, so a second call finds nothing to hide.
    if (const auto banner = std::exchange(banner_, nullptr)) {
        banner->Hide();
        banner->Destroy();
    }
}

}  // namespace Velmora::CrossPromo::Samples
