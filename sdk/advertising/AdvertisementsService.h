#pragma once

#include <optional>
#include <typeindex>

#include "sdk/advertising/IAdvertisementsService.h"
#include "sdk/advertising/model/AdEvents.h"

namespace Velmora::Advertisements {

// Creates a controller for every registered kind of ad, and carries the events between them.
class AdvertisementsService : public IAdvertisementsService {
public:
    static void Describe(engine::TypeBuilder<AdvertisementsService>& type);

    // The registered result interfaces that have a controller class.
    static std::vector<const engine::Type*> GetAdResultTypes();

    bool IsInitialized() const override { return isInitialized_; }
    void Initialize() override;
    // The controllers stay, without providers.
    void Deinitialize() override;

    using IAdvertisementsService::GetAdUnitController;
    std::shared_ptr<IAdUnitControllerBase> GetAdUnitController(const engine::Type& resultType) override;

    // For the controllers. A new selector of the configured class; throws if there is none.
    std::shared_ptr<ISelector> GetSelector(const engine::Type& resultType) const;

    // Tells the controllers that handle a T, then the app-open service, then the listeners of FullscreenAdShown.
    template <class T>
    void RaiseEvent() {
        for (const auto& listener : EventListeners()) {
            if (auto* handler = dynamic_cast<IAdEventHandler<T>*>(listener.get())) handler->OnAdEvent(T());
        }
        if constexpr (std::same_as<T, FullscreenAdShownEvent>) AnnounceFullscreenAd(true);
        if constexpr (std::same_as<T, FullscreenAdHiddenEvent>) AnnounceFullscreenAd(false);
    }

private:
    void AddController(const engine::Type& resultType);
    std::vector<std::shared_ptr<engine::Object>> EventListeners() const;
    void AnnounceFullscreenAd(bool isShown);

    std::vector<std::shared_ptr<IAdUnitControllerBase>> controllers_;
    bool hasStarted_ = false;
    bool isInitialized_ = false;
};

}  // namespace Velmora::Advertisements
