/*
 * Gives each result interface its base and ad unit name for reflection, turns results into text,
 * and picks out the classes that serve one kind of ad.
 */
#include "sdk/advertising/model/AdResult.h"

#include "engine/core/Format.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Advertisements {

void IRewardedAdResult::Describe(engine::TypeBuilder<IRewardedAdResult>& type) {
    type.Base<IAdResult>().Attribute(AdUnitNameAttribute{"Rewarded"});
}

void IInterstitialAdResult::Describe(engine::TypeBuilder<IInterstitialAdResult>& type) {
    type.Base<IAdResult>().Attribute(AdUnitNameAttribute{"Interstitial"});
}

void IBannerAdResult::Describe(engine::TypeBuilder<IBannerAdResult>& type) {
    type.Base<IAdResult>().Attribute(AdUnitNameAttribute{"Banner"});
}

void IAppOpenAdResult::Describe(engine::TypeBuilder<IAppOpenAdResult>& type) {
    type.Base<IAdResult>().Attribute(AdUnitNameAttribute{"AppOpen"});
}

std::string AdResultBase::ToString() const {
    // The placeholders are numbered, so the success flag {1} is printed before the type {0}. Since
    // typeid looks at the running object, a derived result prints its own class name.
    return engine::Format("Result: WasSuccess: {1} Type: {0} Provider: {2} {3} ", ShortName(typeid(*this)), WasSuccess,
                          ProviderName(), ErrorDescription.empty() ? "" : "Error: " + ErrorDescription);
}

std::string RewardedAdResult::ToString() const {
    return engine::Format("Result: WasSuccess: {1} WasRewarded: {2} Type: {0} Provider: {3}  ",
                          ShortName(typeid(*this)), WasSuccess, WasRewarded, ProviderName());
}

std::vector<const engine::Type*> TypesServing(const engine::Type& resultType, const engine::Type& base) {
    std::vector<const engine::Type*> types = ReflectionUtility::GetInheritingTypes(base);
    std::erase_if(types, [&](const engine::Type* type) {
        const auto* kind = type->AllAttributes().Find<AdKindAttribute>();
        // A class without the attribute is dropped, and kinds are matched by the address of their
        // type object.
        return !kind || kind->resultType != &resultType;
    });
    return types;
}

std::string ShortName(const std::type_info& type) {
    const std::string name = DottedName(type);
    // The search for the last dot starts at '<', so dots in template arguments don't count:
    // "A.B<C.D>" gives "B<C.D>". Without a '<' the whole name is searched; without a dot, npos + 1
    // is 0 and the name stays whole.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace Velmora::Advertisements
