#pragma once

#include "sdk/foundation/collections/OrderedMap.h"
#include "sdk/foundation/metadata/CoreModuleData.h"

namespace Velmora::ModuleInfo {

// The SDK modules that this build holds, read once from the list that the installer wrote. Main thread only.
class CoreModuleInfo {
public:
    static constexpr const char* FileName = "CoreModuleVersions";
    static constexpr const char* FileExtension = ".json";
    static constexpr const char* ResourceLoadPath = "Core/CoreModuleVersions";

    // Both by module id, in the list's order. The first use throws if an id stands twice.
    static const OrderedMap<std::string, Data::CoreModuleData>& Modules();
    static const OrderedMap<std::string, std::string>& Versions();
    static std::vector<Data::CoreModuleData> ModulesSorted();  // by display name
    static bool HasKey(const std::string& moduleId);

    // Where the build tools keep their files
    static constexpr const char* RelativeFilePath = "Core/Resources/Core/CoreModuleVersions.json";
    static constexpr const char* InstallerXmlPath = "Assets/Core/Settings/Installer.xml";
    static std::string FullFilePath();
};

}  // namespace Velmora::ModuleInfo
