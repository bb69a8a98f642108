#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Advertisements {

// On a result interface: the name of its kind of ad.
struct AdUnitNameAttribute {
    std::string adUnitName;
};

// How one show ended. Each interface derived from this one stands for a kind of ad.
class IAdResult {
public:
    static void Describe(engine::TypeBuilder<IAdResult>&) {}
    virtual ~IAdResult() = default;
    virtual std::string ToString() const = 0;

    bool WasSuccess = false;  // the ad came on screen
    std::string ErrorDescription;
    std::string Placement;
    bool WasClicked = false;
    const engine::Type* ProviderType = nullptr;
};

using ResultPtr = std::shared_ptr<IAdResult>;
using AdResultCallback = std::function<void(const IAdResult&)>;

class IRewardedAdResult : public virtual IAdResult {
public:
    static void Describe(engine::TypeBuilder<IRewardedAdResult>& type);

    bool WasRewarded = false;
};

class IInterstitialAdResult : public virtual IAdResult {
public:
    static void Describe(engine::TypeBuilder<IInterstitialAdResult>& type);
};

class IBannerAdResult : public virtual IAdResult {
public:
    static void Describe(engine::TypeBuilder<IBannerAdResult>& type);
};

class IAppOpenAdResult : public virtual IAdResult {
public:
    static void Describe(engine::TypeBuilder<IAppOpenAdResult>& type);
};

class AdResultBase : public virtual IAdResult {
public:
    explicit AdResultBase(std::string placement) { Placement = std::move(placement); }
    std::string ToString() const override;

protected:
    std::string_view ProviderName() const { return ProviderType ? ProviderType->Name() : "null"; }
};

class RewardedAdResult : public AdResultBase, public IRewardedAdResult {
public:
    using AdResultBase::AdResultBase;
    std::string ToString() const override;
};

class InterstitialAdResult : public AdResultBase, public IInterstitialAdResult {
public:
    using AdResultBase::AdResultBase;
};

class BannerAdResult : public AdResultBase, public IBannerAdResult {
public:
    using AdResultBase::AdResultBase;
};

class AppOpenAdResult : public AdResultBase, public IAppOpenAdResult {
public:
    using AdResultBase::AdResultBase;
};

// On a controller or a provider, through its typed base: the kind of ad that it serves.
struct AdKindAttribute {
    const engine::Type* resultType;
};

// The concrete classes below a base that serve one kind of ad, in the order of their registration.
std::vector<const engine::Type*> TypesServing(const engine::Type& resultType, const engine::Type& base);

// A class's name without its namespaces.
std::string ShortName(const std::type_info& type);

}  // namespace Velmora::Advertisements
