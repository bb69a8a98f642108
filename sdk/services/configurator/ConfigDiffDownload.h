#pragma once

#include <functional>

#include "engine/core/JsonValue.h"
#include "sdk/foundation/core/ICoreService.h"
#include "sdk/foundation/web/WebRequest.h"

namespace Velmora::WebConfigurator {

// On failure the text is the reason.
using DiffCallback = std::function<void(bool success, const std::string& text)>;

// The experiment that the player is already in.
struct ExperimentInfo {
    int iteration = 0;
    std::string experimentUuid;
    std::string experimentDiffUuid;
};

struct GetDiffRequestPayload {
    // The body: what names the build, and then the members below.
    std::string ToJson(engine::JsonValue::MemberList build) const;

    float playerSeed = 0;
    bool hasConsent = false;  // was asked, whatever the answer
    bool isEditor = false;
    engine::JsonValue::MemberList parameters;
    ExperimentInfo experimentInfo;
};

struct GetDiffByVersionConfigRequestPayload : GetDiffRequestPayload {
    std::string ToJson() const { return GetDiffRequestPayload::ToJson({{"versionConfigUuid", versionConfigUuid}}); }

    std::string versionConfigUuid;
};

struct GetDiffByVersionNameRequestPayload : GetDiffRequestPayload {
    std::string ToJson() const {
        return GetDiffRequestPayload::ToJson(
            {{"applicationId", applicationId}, {"platformId", platformId}, {"version", version}});
    }

    std::string applicationId;
    std::string platformId;
    std::string version;
};

// The requests to the configuration service. Endpoints follow the configured address, and callbacks come on the main
// thread.
class ConfigDiffDownload {
public:
    static constexpr const char* PlayerSeedPrefName = "playerSeed";
    using ResponseCallback = std::function<void(const std::string& url, const Web::WebResponse&)>;

    // A number from 0 to below 1, drawn once, by which the service sorts the player into a group.
    static float PlayerSeed();

    // A body that is neither empty nor a JSON object is a failure.
    static void GetDiff(const std::string& endpoint, std::string payloadJson, DiffCallback callback);
    // Calls back also when it fails.
    static void CancelDiffDistribution(const std::string& experimentUuid, const std::string& diffUuid, Action callback);

    // A GET if there is no payload. An address that cannot be used gives a failed response.
    static void Send(const std::string& endpoint, std::shared_ptr<Web::IWebRequestPayload> payload,
                     ResponseCallback callback);
    // An id from the server, made safe to stand as one segment of a path.
    static std::string PathSegment(std::string_view id);
};

}  // namespace Velmora::WebConfigurator
