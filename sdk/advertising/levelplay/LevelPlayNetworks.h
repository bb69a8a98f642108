#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reflect/TypeBuilder.h"

// What is known about the ad networks behind the mediation.
namespace Velmora::Advertisements::LevelPlay {

// How the consent platform knows one network. The vendor id may be empty.
struct LevelPlayConsentMappingEntry {
    std::string_view NetworkKey;
    std::string_view DpsTemplateId;
    std::string_view VendorId;
};

struct LevelPlayConsentMapping {
    static std::span<const LevelPlayConsentMappingEntry> ConsentMappings();
};

// One network's adapter in this build.
struct LevelPlayAdapterVersionInfo {
    static constexpr const char* FileExtension = ".json";
    static constexpr const char* ResourceLoadPath = "Core/LevelPlayAdapterVersions";
    static constexpr const char* RelativeFilePath = "Core/Resources/Core/LevelPlayAdapterVersions.json";

    static void Describe(engine::TypeBuilder<LevelPlayAdapterVersionInfo>& type);

    // Empty if the build has no list.
    static std::vector<LevelPlayAdapterVersionInfo> AdapterList();
    // For the build: writes the list, sorted by name, under the application's data folder.
    static void SetAdapterList(std::vector<LevelPlayAdapterVersionInfo> adapters);

    std::string name;
    std::string version;
};

}  // namespace Velmora::Advertisements::LevelPlay
