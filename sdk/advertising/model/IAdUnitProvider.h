#pragma once

#include <vector>

#include "sdk/advertising/model/AdResult.h"
#include "sdk/advertising/model/AdState.h"

namespace Velmora::Advertisements {

// One source of ads, whatever their kind. A provider class derives from StateEventBase and IAdUnitProvider<T>.
class IAdProvider : public virtual IAdState {
public:
    static void Describe(engine::TypeBuilder<IAdProvider>&) {}

    const engine::Type& GetType() const { return engine::Value::Of(*this).GetType(); }
    virtual const engine::Type& ResultType() const = 0;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;

    // Loading ends in the state Ready or PrepareFailed.
    virtual void Prepare(const std::string& placement) = 0;
    virtual bool IsReady() const = 0;
    virtual double ExpectedRevenue() const = 0;  // of one impression

    // A show ends in the state Finished or ShowFailed, with its outcome in the result. That may be null.
    virtual void Show(const std::string& placement) = 0;
    virtual void ShowWithCustomData(const std::string& placement, const std::string& /*customData*/) {
        Show(placement);
    }
    virtual ResultPtr CurrentResult() = 0;
};

using ProviderPtr = std::shared_ptr<IAdProvider>;
using ProviderList = std::vector<ProviderPtr>;

// A source of the ads whose result is a T. The controller of that kind creates every registered class that names this
// among its described bases; name the roles below there too.
template <std::derived_from<IAdResult> T>
class IAdUnitProvider : public virtual IAdProvider {
public:
    static void Describe(engine::TypeBuilder<IAdUnitProvider>& type) {
        type.template Base<IAdProvider>().Attribute(AdKindAttribute{&engine::TypeOf<T>()});
    }

    const engine::Type& ResultType() const final { return engine::TypeOf<T>(); }
};

// Roles. A provider that is neither of the first two counts as mediation in a pattern.
class ICrossPromoProvider {
public:
    virtual ~ICrossPromoProvider() = default;
    virtual void AddTrackingParameter(const std::string& key, const std::string& value) = 0;
    virtual bool IsOfflineFill() const = 0;
};

class IBiddingProvider {
public:
    virtual ~IBiddingProvider() = default;
    virtual void SetBidFloor(double bidFloor, const std::string& bidCurrency) = 0;
};

// Loaded only if the configured mediation source names it, or if there is no source.
class IMediationProvider {};
// Loaded only while dummies are switched on.
class IDummyProvider {};

// Abilities.
class IHideableAdProvider {
public:
    virtual ~IHideableAdProvider() = default;
    virtual void Hide() = 0;
};

class IDestroyableAdProvider {
public:
    virtual ~IDestroyableAdProvider() = default;
    virtual void Destroy() = 0;
};

class IPlacementCap {
public:
    virtual ~IPlacementCap() = default;
    virtual bool IsCapped(const std::string& placement) const = 0;
};

// The provider in one of its roles; null if it does not have it, or is absent.
template <class Role>
Role* As(const ProviderPtr& provider) {
    return dynamic_cast<Role*>(provider.get());
}

// The first of the list that passes the test, or null.
template <class Test>
ProviderPtr FirstProvider(const ProviderList& providers, Test test) {
    for (const ProviderPtr& provider : providers) {
        if (provider && test(provider)) return provider;
    }
    return nullptr;
}

inline bool IsProviderReady(const ProviderPtr& provider) {
    return provider && provider->IsReady();
}

inline std::string NameOrNull(const ProviderPtr& provider) {
    return provider ? provider->ToString() : "null";
}

// What tells two providers of one class apart in the log.
inline std::uintptr_t HashOf(const ProviderPtr& provider) {
    return reinterpret_cast<std::uintptr_t>(provider.get());
}

}  // namespace Velmora::Advertisements
