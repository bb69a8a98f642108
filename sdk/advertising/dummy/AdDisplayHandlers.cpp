#include "sdk/advertising/dummy/AdDisplayHandlers.h"

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "sdk/foundation/logging/Log.h"

using namespace engine;

namespace Velmora::Advertisements::Dummy {
namespace {

void Write(const Ref<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void AdvertisementsDummyUI::Describe(TypeBuilder<AdvertisementsDummyUI>& type) {
    using Self = AdvertisementsDummyUI;
    type.Field("progressSlider", &Self::progressSlider)
        .Field("closeButton", &Self::closeButton)
        .Field("headerText", &Self::headerText)
        .Field("contentText", &Self::contentText)
        .Field("placementText", &Self::placementText)
        .Field("background", &Self::background)
        .Method("OnCloseClicked", &Self::OnCloseClicked)
        .Method("OnPointerClick", [](Self& panel) { panel.Clicked(); });
}

// Returns null if the template for this kind of provider does not exist, so the caller has to
// check. The node stays inactive until ShowAd.
Ref<AdvertisementsDummyUI> AdvertisementsDummyUI::CreateAdShowerInstance(const Type& resultType,
                                                                         EmulatedProviderType providerType) {
    const std::string name = AdvertisementsDummyConfigNode::Get()->TemplateName(providerType);
    const std::string path = "templates/dummy_ads#" + name;
    if (!Template::Exists(path)) {
        Log::ErrorFormat("[{0}] Could not find the template '{1}' for {2}.", "AdvertisementsConfigNode", name,
                         providerType);
        return nullptr;
    }
    const Ref<Node> node = Instantiate(Template::Load(path));
    node->SetName(Concat("Canvas Dummy Ad ", resultType.Name()));
    node->SetPersistent(true);
    node->SetActive(false);
    return node->Get<AdvertisementsDummyUI>();
}

// At half scale and out of line, so that two ads at once can be seen for what they are.
void AdvertisementsDummyUI::OnCreate() {
    if (!AdvertisementsDummyConfigNode::Get()->runFullscreenAdsHalfScale || GetNode()->ChildCount() == 0) return;
    const Ref<Node> panel = GetNode()->Child(0);
    panel->Add<CanvasGroup>()->alpha = 0.9f;
    panel->SetLocalScale(Vec3(HalfScale));
    // With random values from 0 to 1, the shift is at most 5% of the screen width and 15% of its
    // height either way; a value of 0.9 moves the panel left by 4% of the width.
    panel->SetLocalPosition(
        {(0.5f - Random::Value()) * 0.1f * Screen::kWidth, (0.5f - Random::Value()) * 0.3f * Screen::kHeight, 0});
}

void AdvertisementsDummyUI::SetConfig(ConfigurationPtr configuration) {
    // A null configuration changes nothing, so an earlier one stays in force.
    if (!configuration) return Log::Error("[ Advertisements Dummy] Configuration provided is null");
    const std::string& content = configuration->contentString;
    Write(headerText, configuration->adUnitHeader);
    Write(contentText, content == DummyAdConfiguration::DefaultContentString ? "" : content);
    if (background) background->color = configuration->backgroundColor;
    // Moved last, since the lines above still read through the pointer.
    lastConfiguration_ = std::move(configuration);
}

void AdvertisementsDummyUI::ShowAd(const std::string& placement) {
    Write(placementText, placement);
    GetNode()->SetActive(true);
    StartRoutine(ShowRoutine(placement));
}

Routine AdvertisementsDummyUI::ShowRoutine(std::string placement) {
    isShowing_ = true;
    Shown();
    Write(contentText, Format("Placement:'{0}' Display count: {1}", placement, ++displayConunt_));

    // A copy, so that a SetConfig during the show does not alter the timing of this one.
    const DummyAdConfiguration config = *lastConfiguration_;
    const auto elapsed = [start = Time::Now()] { return static_cast<float>(Time::Now() - start); };
    // With a duration of 5 and a close button after 2, the bar stands at 0.4 after two seconds and
    // the button appears just past that point. A duration of zero skips the loop, and with it the
    // division.
    while (elapsed() < config.duration) {
        if (progressSlider) progressSlider->SetValue(elapsed() / config.duration);
        if (closeButton) closeButton->SetActive(elapsed() > config.closeButtonAfterSeconds);
        co_await NextFrame();
    }
    // Whatever the settings, there is a way out by now.
    if (closeButton) closeButton->SetActive(true);
    // Zero or less means no automatic close: the ad stays until something else hides it.
    if (config.autoCloseAfterSeconds <= 0) co_return;

    // The end is counted from the start of the show: with a duration of 5 and 3 more seconds, it
    // falls at 8, and the text counts down from about 3.00.
    for (const float end = config.duration + config.autoCloseAfterSeconds; elapsed() < end;) {
        Write(contentText, Format("Auto close in {0:F2}s", end - elapsed()));
        co_await NextFrame();
    }
    HideAd();
}

void AdvertisementsDummyUI::OnCloseClicked() {
    Log::Info("close clicked");
    HideAd();
}

void AdvertisementsDummyUI::HideAd() {
    // The close button and the automatic close can both arrive here; only the first after a show
    // raises Hidden.
    if (!std::exchange(isShowing_, false)) return;
    GetNode()->SetActive(false);
    Hidden();
}

void AdvertisementsDummyUI::Deinitialize() {
    // Raises no Hidden, even if an ad is up.
    GetNode()->Destroy();
}

void BannerDisplayHandler::ShowAd(const std::string&) {
    ++adCount_;
    showTime_ = Time::Real();
    // A repeated show counts a new impression and restarts the clock, but must not add Draw again,
    // or the banner would be drawn twice in each pass.
    if (!std::exchange(isShowing_, true)) Gui::Pass().Add(this, &BannerDisplayHandler::Draw);
    Shown();
}

void BannerDisplayHandler::HideAd() {
    if (!isShowing_) return;
    // Deinitialize stops the drawing silently; Hidden is raised only here.
    Deinitialize();
    Hidden();
}

void BannerDisplayHandler::Deinitialize() {
    isShowing_ = false;
    Gui::Pass().Remove(this, &BannerDisplayHandler::Draw);
}

void BannerDisplayHandler::Draw() {
    if (!configuration_) return Log::Info("no configuration");
    constexpr float x = BannerHorizMargin * Screen::kWidth;
    constexpr float y = (1 - BannerHeight - BannerBottomMargin) * Screen::kHeight;
    constexpr float width = (1 - 2 * BannerHorizMargin) * Screen::kWidth;
    constexpr float height = BannerHeight * Screen::kHeight;
    constexpr float kShade = 0.85f;

    const Color color = configuration_->backgroundColor;
    const auto seconds = static_cast<float>(Time::Real() - showTime_);
    Gui::Box({x, y, width, height}, {color.r * kShade, color.g * kShade, color.b * kShade, color.a * kShade});
    // The two bars fill and start over every 20 and every 4 seconds: after 6 seconds this one is
    // at 0.3 of its width and the next at 0.5.
    Gui::Box({x + 10, y + 50, (width - 20) * glm::fract(seconds / 20), height - 60}, color);
    Gui::Box({x + 10, y + 10, (width - 20) * glm::fract(seconds / 4), 30}, color);
    Gui::Label({x + 5, y + 5, width, height},
               Format("{0}\nImpression {1}\nVisible For {2:F2}s", configuration_->adUnitHeader, adCount_, seconds), 30);
    // Centred vertically, with its right edge 20 units inside the banner's.
    if (Gui::Button({x + width - 120, y + height / 2 - 25, 100, 50}, "click")) Clicked();
}

}  // namespace Velmora::Advertisements::Dummy
