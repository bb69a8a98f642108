/*
 * Joins one advertised game to its picture and its tracking. Show starts the load, and
 * OnIconDisplayed then counts the impression and raises Shown, or raises ShowFailed. Destroy
 * reports the id to the controller as unloaded and disposes of the picture.
 */
#include "sdk/crosspromo/icons/InteractiveIcon.h"

#include "sdk/crosspromo/CrossPromoService.h"
#include "sdk/crosspromo/controllers/AdUnitControllers.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo::InteractiveIcons {

InteractiveIcon::InteractiveIcon(std::string identifier, std::string assetUrl, CrossPromo::DisplayedAdInfo adInfo,
                                 engine::Ref<InteractiveIconsController> controller)
    : id_(std::move(identifier)),
      asset_(std::move(assetUrl)),
      adInfo_(std::move(adInfo)),
      controller_(std::move(controller)) {}

void InteractiveIcon::Show() {
    iconDisplay_ = std::make_unique<InteractiveIconsUI::IconDisplay>(
        id_, asset_, [this](bool success) { OnIconDisplayed(success); });
}

void InteractiveIcon::OnIconDisplayed(bool success) {
    isVisible_ = success;
    if (!success) return ShowFailed();
    Impress();
    Shown();
}

void InteractiveIcon::Hide() {
    // Hidden is raised only for an icon that was visible, so a second Hide or one after a failed
    // load is silent.
    if (std::exchange(isVisible_, false)) Hidden();
}

void InteractiveIcon::Destroy() {
    const auto keptAlive = shared_from_this();  // the controller may be its last holder
    isVisible_ = false;
    isUnloaded_ = true;
    if (controller_) controller_->OnAdUnloaded(id_);
    if (iconDisplay_) iconDisplay_->Dispose();
}

// The queue moved on when the icon was handed out.
void InteractiveIcon::Impress() {
    // The flag outlasts Hide and Show, so an icon shown again isn't counted twice.
    if (!std::exchange(impressionTracked_, true))
        CrossPromoService::Require()->ExecuteImpression(AdUnit::InteractiveIcon, adInfo_.Copy(), false);
}

engine::Task<> InteractiveIcon::RunClick() {
    Log::InfoFormat("CP Interactive icon {0} has been clicked.", id_);
    try {
        adInfo_.AlreadyClicked =
            co_await CrossPromoService::Require()->ExecuteClickAsync(AdUnit::InteractiveIcon, adInfo_.Copy());
        // Raised whether the service returned true or false, but not if it threw. Click doesn't
        // await this task, so the exception is logged here.
        Clicked();
    } catch (const std::exception& error) {
        Log::WarningFormat("[CP] Exception during click: {0}.", error);
    }
}

}  // namespace Velmora::CrossPromo::InteractiveIcons
