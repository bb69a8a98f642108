#include "sdk/revenue/BusinessLogicFoldout.h"

#include "sdk/foundation/core/Core.h"
#include "sdk/revenue/BusinessLogicAttributionAdditionalDataSource.h"
#include "sdk/revenue/BusinessLogicService.h"

namespace Velmora::BusinessLogic {

void BusinessLogicFoldout::FillContent(TesterGUI::IElementFactory& factory) {
    const auto service = Core::GetService<BusinessLogicService>();
    if (!service || !service->IsInitialized()) return;
    const auto impressions = service->adImpressionTracking;
    const auto analytics = service->analyticsTracking;

    factory.Add(impressions->eventHistory.GetVisualElement(factory));
    factory.Add(analytics->eventHistory.GetVisualElement(factory));
    factory.Add(service->iapRevenueTracking->eventHistory.GetVisualElement(factory));

    factory.AddButton("Track Ad Impression", [impressions] {
        constexpr const char* kTester = "TesterGUI";
        impressions->TrackAdImpression(
            CustomAdImpressionInfo(Attribution::AdRevenueMediation::Custom, kTester, 0.1f, kTester, kTester, kTester));
    });
    factory.AddButton("Track Dummy Ad Fill", [analytics] { analytics->TrackAdFill("dummy_ad"); });
    factory.AddButton("Track Dummy Ad Display",
                      [analytics] { analytics->TrackAdDisplay("dummy_ad", "dummy_placement"); });
    factory.AddButton("Track Dummy Ad Fail", [analytics] { analytics->TrackAdFail("dummy_ad", "dummy_placement"); });

    auto& additionalData = factory.AddSubFactory("Additional Data");
    for (const auto& [label, value] : BusinessLogicAttributionAdditionalDataSource::GetAdditionalData()) {
        additionalData.AddCopiableValue(label, value);
    }
}

}  // namespace Velmora::BusinessLogic
