#include "sdk/services/configurator/ConfigDiffDownload.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Saved.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/json/JsonPayload.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"

namespace Velmora::WebConfigurator {
namespace {

using engine::JsonValue;
using Web::WebResponse;

std::string WithoutByteOrderMark(const std::string& text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

bool IsDiff(const std::string& text) {
    return text.empty() || JsonValue::TryParse(text).value_or(JsonValue()).IsObject();
}

}  // namespace

std::string GetDiffRequestPayload::ToJson(JsonValue::MemberList build) const {
    JsonValue body = JsonValue::Object(std::move(build));
    body.Set("playerSeed", playerSeed);
    body.Set("hasConsent", hasConsent);
    body.Set("isEditor", isEditor);
    body.Set("parameters", JsonValue::Object(parameters));
    body.Set("experimentInfo", JsonValue::Object({{"iteration", experimentInfo.iteration},
                                                  {"experimentUuid", experimentInfo.experimentUuid},
                                                  {"experimentDiffUuid", experimentInfo.experimentDiffUuid}}));
    return body.ToString();
}

float ConfigDiffDownload::PlayerSeed() {
    engine::Saved<float> seed(PlayerSeedPrefName);
    if (!seed.Exists()) seed = engine::Random::Range(0.f, std::nextafter(1.f, 0.f));
    return seed;
}

void ConfigDiffDownload::GetDiff(const std::string& endpoint, std::string payloadJson, DiffCallback callback) {
    const auto payload = std::make_shared<Serialization::Json::JsonPayload>(std::move(payloadJson));
    Send(endpoint, payload, [callback](const std::string& url, const WebResponse& response) {
        const std::string text = WithoutByteOrderMark(response.Text());
        if (response.success && IsDiff(text)) return callback(true, text);

        const std::string message =
            engine::Format("Failure during fetching config from '{0}'. Error: '{1}'\nResponse: '{2}'", url,
                           response.success ? "The response is not a JSON object." : response.message, text);
        Log::Error(message);
        callback(false, message);
    });
}

void ConfigDiffDownload::CancelDiffDistribution(const std::string& experimentUuid, const std::string& diffUuid,
                                                Action callback) {
    const std::string& endpoint =
        WebConfiguratorConfigNode::Current()->webRequestConfiguration.cancelExperimentDiffDistributionEndpoint;
    Send(endpoint + "/" + PathSegment(experimentUuid) + "/" + PathSegment(diffUuid), nullptr,
         [callback](const std::string& url, const WebResponse& response) {
             if (!response.success) {
                 Log::ErrorFormat(
                     "Failure during cancellation of diff distribution '{0}'. Error: '{1}'\nResponse: '{2}'", url,
                     response.message, response.Text());
             }
             callback();
         });
}

void ConfigDiffDownload::Send(const std::string& endpoint, std::shared_ptr<Web::IWebRequestPayload> payload,
                              ResponseCallback callback) {
    const auto node = WebConfiguratorConfigNode::Current();
    const std::string url = node->webRequestConfiguration.requestUrl + endpoint;
    const auto request =
        payload ? std::make_shared<Web::WebRequest>(url, std::move(payload)) : std::make_shared<Web::WebRequest>(url);
    request->Timeout = engine::ToInt(node->webRequestConfiguration.timeoutSeconds * 1000.0);
    request->DispatchEventsInMainThread = true;
    try {
        request->Send([callback, &sent = *request] { callback(sent.Url, *sent.Response()); });
    } catch (const ArgumentException& error) {
        callback(url, {.message = error.what()});
    }
}

std::string ConfigDiffDownload::PathSegment(std::string_view id) {
    // These two would be read as steps through the path.
    return id == "." || id == ".." ? engine::Replace(id, ".", "%2E") : engine::UrlEncode(id);
}

}  // namespace Velmora::WebConfigurator
