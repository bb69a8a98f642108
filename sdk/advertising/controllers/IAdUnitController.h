#pragma once

#include "sdk/advertising/model/IAdUnitProvider.h"
#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Advertisements {

class ISelector;

inline constexpr const char* DefaultPlacement = "default";

// What an ad unit announces, apart from the typed Finished. Ready and PrepareFailed may come twice for one prepare.
class IAdStateChangeEvents {
public:
    engine::Delegate<> Preparing;
    engine::Delegate<> Ready;
    engine::Delegate<> PrepareFailed;
    engine::Delegate<> WillShow;
    engine::Delegate<> Showing;
    engine::Delegate<> ShowFailed;  // followed by Finished
    engine::Delegate<> Clicked;
    engine::Delegate<bool> AvailabilityChanged;
};

// One ad unit, whatever its kind. Its state is that of its current provider.
class IAdUnitControllerBase : public virtual IAdState, public IAdStateChangeEvents {
public:
    static void Describe(engine::TypeBuilder<IAdUnitControllerBase>&) {}

    virtual const engine::Type& ResultType() const = 0;

    // The first form finds the providers and reads the unit's configuration; the second does neither.
    virtual void Initialize() = 0;
    virtual void Initialize(ProviderList suppliedProviders, std::shared_ptr<ISelector> selector) = 0;
    virtual void Deinitialize() = 0;

    virtual const ProviderList& Providers() const = 0;
    // The one that the last prepare settled on. There is none after a show.
    virtual ProviderPtr CurrentProvider() const = 0;

    // Whether any provider could show now.
    virtual bool IsReady() const = 0;
    // Does nothing during a show. The callback hears the next outcome, once.
    virtual void Prepare(const std::string& placement = DefaultPlacement) = 0;
    virtual void Prepare(ResultCallback prepareCallback, const std::string& placement = DefaultPlacement) = 0;

    // A unit that is not ready is given a short time to become so. A request during a show is ignored; any other ends
    // in one Finished, also if it fails. The callback follows the next Finished, once.
    virtual bool IsShowing() const = 0;
    virtual void Show(const std::string& placement = DefaultPlacement, const std::string& customData = {}) = 0;
    virtual void ShowAndReport(AdResultCallback resultCallback, const std::string& placement = DefaultPlacement,
                               const std::string& customData = {}) = 0;
};

// The ad unit whose shows end with a T.
template <std::derived_from<IAdResult> T>
class IAdUnitController : public virtual IAdUnitControllerBase {
public:
    engine::Delegate<const T&> Finished;

    using IAdUnitControllerBase::Show;
    void Show(std::function<void(const T&)> resultCallback, const std::string& placement = DefaultPlacement,
              const std::string& customData = {}) {
        ShowAndReport([resultCallback](const IAdResult& result) { resultCallback(dynamic_cast<const T&>(result)); },
                      placement, customData);
    }
};

class IRewardedController : public virtual IAdUnitController<IRewardedAdResult> {};
class IInterstitialController : public virtual IAdUnitController<IInterstitialAdResult> {};

class IBannerController : public virtual IAdUnitController<IBannerAdResult> {
public:
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Velmora::Advertisements
