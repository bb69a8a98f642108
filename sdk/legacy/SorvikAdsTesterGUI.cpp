/*
 * Builds a panel for trying the ad calls of the old facade by hand. The handlers capture nothing
 * and call static members, so they hold on to neither the panel nor the factory.
 */
#include "sdk/legacy/SorvikAdsTesterGUI.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/legacy/Sorvik.h"

namespace Velmora::TesterGUI {

void SorvikAdsTesterGUI::FillContent(IElementFactory& factory) {
    using Facade = Tarnwick::Quenlite::Sorvik;
    factory.AddButton("Show Rewarded Video", [] { Facade::ShowRewarded("default"); });
    factory.AddButton("Show Interstitial", [] { Facade::ShowInterstitial("default"); });
    // Uses the facade's default placement, "default_banner", not "default" as above.
    factory.AddButton("Show Banner", [] { Facade::ShowBanner(); });
    factory.AddButton("Hide Banner", [] { Facade::HideBanner(); });

    factory.AddLabel("IsReady");
    // Asking also prepares an ad that is not ready, so a first press may log false and a later one
    // true.
    factory.AddButton("Is Rewarded ready",
                      [] { engine::Console::Log(engine::ToText(Facade::IsRewardedReady("default"))); });
    factory.AddButton("Is Interstitial ready",
                      [] { engine::Console::Log(engine::ToText(Facade::IsInterstitialReady("default"))); });
}

}  // namespace Velmora::TesterGUI
