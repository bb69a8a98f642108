#pragma once

#include "engine/core/DateTime.h"
#include "sdk/foundation/core/ICoreService.h"
#include "sdk/foundation/web/WebRequest.h"

namespace Velmora::WebConfigurator {

struct TimeDiffPayload {
    static void Describe(engine::TypeBuilder<TimeDiffPayload>& type);
    engine::DateTime modificationTimeStamp;
};

// Once a diff has been applied, sends its time stamp back, so that the service can tell how long it was under way.
class DiffDownloadDurationTestHandler : public engine::Object {
public:
    static constexpr const char* FirebaseRemoteConfigParameterSendTimeDiff = "SEND_TIME_DIFF";
    static constexpr const char* TimeDiffEndpoint = "test/upload-time-diff";

    // Takes the request that fetches the diff. Nothing is sent unless the remote flag is on.
    void TrySendDiffDownloadReport(std::shared_ptr<Web::WebRequest> webRequest);

private:
    void SendReport();

    std::shared_ptr<Web::WebRequest> webRequestDiff_;
};

}  // namespace Velmora::WebConfigurator
