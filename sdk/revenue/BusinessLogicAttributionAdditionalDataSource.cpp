#include "sdk/revenue/BusinessLogicAttributionAdditionalDataSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/CoreModuleInfo.h"

namespace Velmora::BusinessLogic {
namespace {

using ModuleInfo::CoreModuleInfo;

std::string VersionOf(const char* moduleId, const std::string& fallback = {}) {
    const auto* module = CoreModuleInfo::Modules().Find(moduleId);
    return module ? module->version : fallback;
}

std::string SelectorTag() {
    if (CoreModuleInfo::HasKey("sorvik_selector")) return "trelk";
    return CoreModuleInfo::HasKey("advertisements_pattern_selector") ? "pt" : "-";
}

}  // namespace

void BusinessLogicAttributionAdditionalDataSource::Describe(
    engine::TypeBuilder<BusinessLogicAttributionAdditionalDataSource>& type) {
    type.Base<IAttributionAdditionalDataSource>();
}

Attribution::AdditionalData::value_type BusinessLogicAttributionAdditionalDataSource::GetAdditionalData() {
    constexpr const char* kName = "BusinessLogicAttributionAdditionalDataSource";
    constexpr const char* kStep = "GetAdditionalDataAsync";
    Attribution::AdditionalData::value_type data;
    try {
        data.emplace_back("ads", CoreModuleInfo::HasKey("ironsource") ? VersionOf("ironsource") + " IS"
                                                                      : VersionOf("applovin_max") + " AL");
        data.emplace_back("af", VersionOf("appsflyer_sdk"));
        data.emplace_back("cp", VersionOf("velmora_cross_promotion", "-") + " " + SelectorTag());
        Log::InfoFormat("{0} :: {1} :: cp :: {2}", kName, kStep, data.back().second);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} :: {1} :: Error while sending AppsFlyer Additional Metadata.\n{2}", kName, kStep, error);
    }
    return data;
}

}  // namespace Velmora::BusinessLogic
