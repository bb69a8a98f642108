#include "sdk/tester/panels/VersionChecker.h"

#include "engine/core/DateTime.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/tester/configuration/TesterGUIConfigNode.h"

namespace Velmora::ModuleInfo {
namespace {

constexpr int kOk = 200;
constexpr std::chrono::seconds kTimeout{100};

std::string RequestBody(const std::vector<Data::CoreModuleData>& modules) {
    std::string body = "{\"entries\": [\n";
    for (const Data::CoreModuleData& module : modules) {
        body += fmt::format("{{\n\t\"moduleId\": \"{}\",\n\t\"version\": \"{}\",\n\t\"stream\": \"{}\"\n}}{}\n",
                            Json::Escape(module.id), Json::Escape(module.version),
                            Json::Escape(module.subscriptionStream), &module == &modules.back() ? "" : ",");
    }
    return body + "]}";
}

VersionChecker::Report ReadReport(const std::string& body) {
    try {
        const auto answer = engine::IsBlank(body) ? nullptr : Json::DeserializeFromString<VersionResponseDto>(body);
        if (answer) return answer->entries;
    } catch (const std::exception& error) {
        Log::Error(std::string("[ModuleVersionChecker] Exception while deserializing response :") + error.what());
    }
    return std::nullopt;
}

}  // namespace

void CoreModuleDataWithStatus::Describe(engine::TypeBuilder<CoreModuleDataWithStatus>& type) {
    using Entry = CoreModuleDataWithStatus;
    type.Field("moduleId", &Entry::moduleId)
        .Field("currentStream", &Entry::currentStream)
        .Field("currentVersion", &Entry::currentVersion)
        .Field("currentVersionReleaseDate", &Entry::currentVersionReleaseDate)
        .Field("latestNewerPublicVersion", &Entry::latestNewerPublicVersion)
        .Field("latestNewerPublicVersionReleaseDate", &Entry::latestNewerPublicVersionReleaseDate)
        .Field("newerPublicVersionsCount", &Entry::newerPublicVersionsCount)
        .Field("status", &Entry::status)
        .Field("statusDetails", &Entry::statusDetails);
}

int CoreModuleDataWithStatus::WeeksBehind() const {
    const auto current = engine::DateTime::TryParse(currentVersionReleaseDate);
    const auto latest = engine::DateTime::TryParse(latestNewerPublicVersionReleaseDate);
    return current && latest ? engine::FloorToInt((*latest - *current).TotalDays() / 7) : 0;
}

void VersionResponseDto::Describe(engine::TypeBuilder<VersionResponseDto>& type) {
    type.Field("entries", &VersionResponseDto::entries);
}

std::string VersionChecker::ServerUrl() {
    return engine::TrimEnd(TesterGUI::TesterGUIConfigNode::Current()->installerUrl, "/");
}

engine::Task<VersionChecker::Report> VersionChecker::CheckModules(std::vector<Data::CoreModuleData> modules) {
    Log::Info("Checking modules...");
    if (ServerUrl().empty()) co_return std::nullopt;
    const engine::HttpResponse answer =
        co_await engine::Http::Send({.url = ServerUrl() + APIRoute,
                                     .method = "POST",
                                     .headers = {{"Content-Type", "application/json; charset=utf-8"}},
                                     .body = RequestBody(modules),
                                     .timeout = kTimeout});
    if (!answer.IsSuccess() && answer.error != engine::HttpError::Status) throw std::runtime_error(answer.errorText);
    if (answer.status == kOk) co_return ReadReport(answer.body);
    Log::ErrorFormat("Installer api returned a response with status : {0}", answer.status);
    Log::Error(answer.body);
    co_return std::nullopt;
}

}  // namespace Velmora::ModuleInfo
