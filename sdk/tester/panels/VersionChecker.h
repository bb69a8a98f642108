#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "sdk/foundation/metadata/CoreModuleData.h"

namespace Velmora::ModuleInfo {

// What the installer service knows of one module.
struct CoreModuleDataWithStatus {
    static void Describe(engine::TypeBuilder<CoreModuleDataWithStatus>& type);

    std::string moduleId;
    std::string currentStream;
    std::string currentVersion;
    std::string currentVersionReleaseDate;
    std::string latestNewerPublicVersion;
    std::string latestNewerPublicVersionReleaseDate;
    int newerPublicVersionsCount = 0;
    // 0: no known issues; 1 and 2: a warning; 3: an error.
    int status = 0;
    std::string statusDetails;

    // Whole weeks between the two releases; 0 unless both dates can be read.
    int WeeksBehind() const;
};

struct VersionResponseDto {
    static void Describe(engine::TypeBuilder<VersionResponseDto>& type);

    std::vector<CoreModuleDataWithStatus> entries;
};

// Asks the installer service which modules are outdated or have known issues.
class VersionChecker : public engine::Object {
public:
    using Report = std::optional<std::vector<CoreModuleDataWithStatus>>;

    static constexpr const char* APIRoute = "/api/v2/modules/version-report";
    // The setting "installerUrl" of the overlay's configuration. While it is empty nothing is sent.
    static std::string ServerUrl();

    // None for an answer that is of no use. Fails when the service cannot be reached.
    engine::Task<Report> CheckModules(std::vector<Data::CoreModuleData> modules);
};

}  // namespace Velmora::ModuleInfo
