#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/files/FileUtility.h"

namespace Velmora::Config {

// Loads the shipped configuration, and keeps remote patches to it across starts. Main thread only.
//
// A patch is stored with a counter-patch of the values that it overwrote, so the next one undoes it first and patches
// never pile up.
class ConfigTools {
public:
    static constexpr std::string_view RelativeConfigPath = "Core/config.json";
    static constexpr std::string_view RelativeCompressedConfigPath = "Core/compressed_config.bytes";
    static constexpr std::string_view LastPatchFilename = "lastPatch.json";
    static constexpr std::string_view LastCounterPatchFilename = "lastCounterPatch.json";
    static constexpr std::string_view LastPatchIdKey = "Core_LastPatchId";
    static constexpr std::string_view PatchedConfigHashKey = "Core_PatchedConfigHash";
    static constexpr auto ConfigTargetDirectory = Utility::TargetDirectory::PersistentDataPath;

    // The store with the stored patch merged in. A malformed shipped text throws InvalidJsonFormatException.
    static std::shared_ptr<Config> LoadConfig(bool forceReload = false);
    static void ResetConfigCache();
    // These two leave the cached store alone.
    static std::shared_ptr<Config> LoadConfigFromFile() { return LoadConfigFromText(LoadConfigText()); }
    static std::shared_ptr<Config> LoadConfigFromText(const std::optional<std::string>& configText);
    static std::optional<std::string> LoadConfigText(bool checkStreamingAssets = false);

    // The hash that a build may record as the field HashValue of Velmora.Data.Config.ConfigHash; empty without it.
    static std::string GetConfigHash();
    static std::string GetChecksum(std::string_view data);
    static bool ValidateHash(std::string_view configText) { return GetChecksum(configText) == GetConfigHash(); }
    // Whether the text loaded last had that hash.
    static bool IsHashValid();

    // Merges a JSON diff against the shipped configuration into Core::Config. A bad one is logged and changes nothing.
    static void ApplyPatch(std::string_view patchText, bool permanent);
    static void DeleteLastConfigPatch();
    // The keys of the source with the values that the first tree has for them, or else the second, or else null.
    static PropertyTree::Tree ThreeWayMerge(const PropertyTree& source, const PropertyTree* firstCheck,
                                            const PropertyTree* secondCheck);
};

}  // namespace Velmora::Config
