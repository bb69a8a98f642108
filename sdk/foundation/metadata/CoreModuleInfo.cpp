/*
 * Reads the list of modules from a JSON resource and serves it keyed by id, as whole records and
 * as versions alone. Each map is filled on first use and then kept, and the versions are drawn
 * from the records, so the first call of HasKey can set off the whole read. A resource that is
 * missing, empty or yields no list gives empty maps, not an error to the caller.
 */
#include "sdk/foundation/metadata/CoreModuleInfo.h"

#include "engine/assets/Resources.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/files/FileUtility.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::ModuleInfo {
namespace {

using Data::CoreModuleData;

engine::Static<std::optional<OrderedMap<std::string, CoreModuleData>>> modules;
engine::Static<std::optional<OrderedMap<std::string, std::string>>> versions;

std::vector<CoreModuleData> ReadModuleList() {
    const auto text =
        engine::Resources::ReadText(std::string(CoreModuleInfo::ResourceLoadPath) + CoreModuleInfo::FileExtension);
    // Only a missing resource is logged; an empty text passes in silence.
    if (!text)
        Log::ErrorFormat("[{0}] Could not load resource {1}", "CoreModuleInfo", CoreModuleInfo::ResourceLoadPath);
    if (!text || text->empty()) return {};
    const auto list = Json::DeserializeFromString<std::vector<CoreModuleData>>(*text);
    return list ? *list : std::vector<CoreModuleData>();
}

}  // namespace

const OrderedMap<std::string, CoreModuleData>& CoreModuleInfo::Modules() {
    if (*modules) return **modules;
    auto& byId = modules->emplace();
    for (const CoreModuleData& module : ReadModuleList()) {
        if (byId.contains(module.id)) {
            throw ArgumentException("An item with the same key has already been added. Key: " + module.id);
        }
        byId[module.id] = module;
    }
    return byId;
}

const OrderedMap<std::string, std::string>& CoreModuleInfo::Versions() {
    if (!*versions) {
        // Filled aside and moved in whole, so a throw from Modules() leaves this cache unset.
        OrderedMap<std::string, std::string> byId;
        for (const auto& [id, module] : Modules()) byId[id] = module.version;
        *versions = std::move(byId);
    }
    return **versions;
}

std::vector<CoreModuleData> CoreModuleInfo::ModulesSorted() {
    std::vector<CoreModuleData> sorted;
    for (const auto& [id, module] : Modules()) sorted.push_back(module);
    // Compares lower-case names, so "ads" comes before "Core"; names that are equal apart from
    // case keep their order in the list.
    std::ranges::stable_sort(sorted, {},
                             [](const CoreModuleData& module) { return engine::ToLower(module.displayName); });
    return sorted;
}

bool CoreModuleInfo::HasKey(const std::string& moduleId) {
    return Versions().contains(moduleId);
}

std::string CoreModuleInfo::FullFilePath() {
    return Utility::FileUtility::GetGlobalPathToFile(RelativeFilePath, Utility::TargetDirectory::DataPath);
}

}  // namespace Velmora::ModuleInfo
