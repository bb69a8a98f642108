/*
 * Reports a diff's modification time to the service after the diff has reached the configuration.
 * TrySendDiffDownloadReport asks the remote values whether to report, and if so keeps the web
 * request and waits for the diff node's UpdatedExternally. SendReport then reads the stamp from
 * the kept request's response header and sends it with the node's diffUuid.
 */
#include "sdk/services/configurator/tools/DiffDownloadDurationTestHandler.h"

#include "engine/core/Numbers.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/json/JsonPayload.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/ConfigDiffDownload.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

namespace Velmora::WebConfigurator {
namespace {

// "3/14/2030 9:05:00" in every locale, perhaps followed by AM or PM.
std::optional<engine::DateTime> ParseTimeStamp(const std::string& header) {
    // Empty pieces are dropped so that doubled spaces do not shift the time out of parts[1].
    const std::vector<std::string> parts = engine::Split(header, ' ', engine::EmptyPieces::Drop);
    if (parts.size() < 2) return std::nullopt;
    std::vector<std::string> fields = engine::Split(parts[0], '/');
    if (fields.size() != 3) return std::nullopt;
    std::ranges::copy(engine::Split(parts[1], ':'), std::back_inserter(fields));
    // A time without seconds, such as 9:05, gives five fields in all and gets 0 for the sixth.
    if (fields.size() == 5) fields.emplace_back("0");
    if (fields.size() != 6) return std::nullopt;

    std::vector<int> numbers;
    for (const std::string& field : fields) numbers.push_back(engine::TryParseInt(field).value_or(-1));
    // Twelve is the hour that wraps: 12 AM becomes 0 and 12 PM stays 12, while 9 PM becomes 21.
    // Without a marker the hour is taken as it stands.
    if (parts.size() > 2 && (parts[2] == "AM" || parts[2] == "PM"))
        numbers[3] = numbers[3] % 12 + (parts[2] == "PM" ? 12 : 0);
    // The header has the month first and the year third: 3/14/2030 9:05:00 PM is put together as
    // 2030-03-14T21:05:00.
    return engine::DateTime::TryParse(engine::Format("{2:D4}-{0:D2}-{1:D2}T{3:D2}:{4:D2}:{5:D2}", numbers[0],
                                                     numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]));
}

}  // namespace

void TimeDiffPayload::Describe(engine::TypeBuilder<TimeDiffPayload>& type) {
    type.Field("modificationTimeStamp", &TimeDiffPayload::modificationTimeStamp);
}

void DiffDownloadDurationTestHandler::TrySendDiffDownloadReport(std::shared_ptr<Web::WebRequest> webRequest) {
    const auto remote = Core::GetService<Firebase::IFirebaseRemoteConfigService>();
    if (!remote) return;
    remote->FetchRemoteConfig(
        [self = engine::Ref(this), webRequest](const Firebase::RemoteValues& values) {
            if (!self || !Firebase::IsRemoteFlagOn(values, FirebaseRemoteConfigParameterSendTimeDiff)) return;
            self->webRequestDiff_ = webRequest;
            auto& updated = RemoteDiffConfigNode::Current()->UpdatedExternally;
            // A repeated call replaces the earlier registration, so one update does not send two
            // reports.
            updated.RemoveAll(self.Get());
            updated.Add(self.Get(), &DiffDownloadDurationTestHandler::SendReport);
        },
        {});
}

void DiffDownloadDurationTestHandler::SendReport() {
    const auto time = ParseTimeStamp(webRequestDiff_->GetResponseHeader("ModificationTimeStamp").value_or(""));
    // Without a readable stamp the registration stays, and the next update of the node tries
    // again.
    if (!time) return;
    const auto diff = RemoteDiffConfigNode::Current();
    diff->UpdatedExternally.RemoveAll(this);

    const auto payload = Serialization::Json::JsonPayload::CreatePostFromObject(TimeDiffPayload{*time});
    Log::Info("Payload " + payload->Payload());
    ConfigDiffDownload::Send(std::string(TimeDiffEndpoint) + "/" + ConfigDiffDownload::PathSegment(diff->diffUuid),
                             payload, [](const std::string& url, const Web::WebResponse& response) {
                                 if (response.success) return;
                                 if (response.code == 0) Log::Error("TIME DIFF Failed to get response from server");
                                 Log::ErrorFormat("TIME DIFF Failure during fetching config from {0}.\nError: {1}", url,
                                                  response.message);
                             });
}

}  // namespace Velmora::WebConfigurator
