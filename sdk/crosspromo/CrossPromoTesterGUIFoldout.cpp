/*
 * Builds a tester panel that shows ads, hides the banner and reports availability for a chosen
 * placement. The buttons get their ads from CrossPromoService, and the outcome arrives through the
 * ad's events as labels and log lines. FillContent has to run first, since it stores the factory
 * that Say needs for its labels.
 */
#include "sdk/crosspromo/CrossPromoTesterGUIFoldout.h"

#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo {
namespace {

std::string GetAdUnitName(AdUnit adUnit) {
    return adUnit == AdUnit::MoreGames ? "More Games" : engine::Value::Of(adUnit).ToText();
}

}  // namespace

void CrossPromoTesterGUIFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    factory_ = &factory;
    TesterGUI::Choices placements = CrossPromoConfigNode::Current()->additionalQueues;
    // Puts "default" and "offline" ahead of the configured queues: one extra queue "promo" makes
    // three choices.
    placements.insert(placements.begin(), {"default", CrossPromoConfigNode::OfflineQueueName});
    factory.AddLabel("Placement");
    factory.AddDropdownField("", [this](const std::string& choice) { placement_ = choice; }, placements, placement_);

    const auto addShowButton = [&](AdUnit unit) {
        factory.AddButton("Show " + GetAdUnitName(unit), [this, unit] { ShowAd(unit); });
    };
    factory.AddLabel("Show ads");
    addShowButton(AdUnit::Rewarded);
    addShowButton(AdUnit::Interstitial);
    factory.AddButton("Show Banner", [this] { ShowBanner(); });
    factory.AddButton("Hide Banner", [this] { banner_ ? banner_->Hide() : Say("No Banner"); });
    addShowButton(AdUnit::MoreGames);

    factory.AddLabel("Check availability");
    for (const AdUnit unit : {AdUnit::Rewarded, AdUnit::Interstitial, AdUnit::Banner, AdUnit::MoreGames}) {
        // The unit is captured by value, as the loop variable is gone when the button is pressed;
        // placement_ is read at that moment.
        factory.AddButton("Check " + GetAdUnitName(unit) + " Availability", [this, unit] {
            Say(engine::Format("[CrossPromo] {0} available? {1}", GetAdUnitName(unit),
                               CrossPromoService::Require()->IsAdAvailable(unit, placement_)));
        });
    }
}

void CrossPromoTesterGUIFoldout::ShowAd(AdUnit adUnit) {
    const auto ad = CrossPromoService::Require()->GetAd(adUnit, placement_);
    ad ? ShowAndReport(*ad, adUnit) : Say(GetAdUnitName(adUnit) + ": no ad");
}

void CrossPromoTesterGUIFoldout::ShowBanner() {
    // Kept in a member so that the Hide button can reach it later.
    banner_ = CrossPromoService::Require()->GetAd(AdUnit::Banner);
    banner_ ? ShowAndReport(*banner_, AdUnit::Banner) : Say("No banner");
}

void CrossPromoTesterGUIFoldout::ShowAndReport(IAd& ad, AdUnit adUnit) {
    const auto report = [&](engine::Delegate<>& event, const char* name) {
        event.Add(this,
                  [this, message = "[CrossPromoTesterGUI] " + GetAdUnitName(adUnit) + " " + name] { Say(message); });
    };
    report(ad.Shown, "Shown");
    report(ad.ShowFailed, "ShowFailed");
    report(ad.Hidden, "Hidden");
    report(ad.Clicked, "Clicked");
    // Comes after the handlers are attached, so that events raised during the call are reported
    // too.
    ad.Show();
}

void CrossPromoTesterGUIFoldout::Say(const std::string& message) {
    // Before FillContent has run there is no factory, and the text goes to the log only.
    if (factory_) factory_->AddLabel(message);
    Log::Info(message);
}

}  // namespace Velmora::CrossPromo
