/*
 * Supplies attribution with the short id of the diff in force, under the key di. The request is
 * answered at once when the service is absent or has applied a diff, and otherwise by the next
 * ConfigDiffApplied. After a timeout the id is read from the node as it then stands, and the
 * service is told to cancel the next experiment diff.
 */
#include "sdk/services/configurator/WebConfiguratorAttributionAdditionalDataSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/StartupConfig.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/services/configurator/WebConfiguratorService.h"

namespace Velmora::WebConfigurator {
namespace {

using Attribution::AdditionalData;
using Source = WebConfiguratorAttributionAdditionalDataSource;

constexpr const char* kName = "WebConfiguratorAttributionAdditionalDataSource";

}  // namespace

void Source::Describe(engine::TypeBuilder<Source>& type) {
    type.Base<IAttributionAdditionalDataSourceWithTimeout>();
}

bool Source::IsEnabled() const {
    using Facade = Initialization::ServicesFacadeConfigNode;
    const std::string handler = Core::Config()->GetConfigNode<Facade>(Facade::ConfigKey)->remoteConfigHandlerTypeName;
    // Just the end is compared, so a name with a namespace in front matches too. The combined
    // handler needs a test of its own, as its name does not end in the other one's.
    return handler.ends_with("WebConfiguratorAndFirebaseRemoteConfigHandler") ||
           handler.ends_with("WebConfiguratorRemoteConfigHandler");
}

engine::Task<AdditionalData> Source::GetAdditionalDataAsync() {
    const engine::CompletionSource<AdditionalData> data;
    const auto service = Core::GetService<WebConfiguratorService>();
    if (!service) {
        Log::WarningFormat("{0} Web Configurator service not found ", kName);
        data.SetResult(AdditionalData(std::in_place));
    } else if (service->HasAppliedConfigDiff()) {
        Log::InfoFormat("{0} config diff applied at start", kName);
        data.SetResult(GetAdditionalData());
    } else {
        Log::InfoFormat("{0} waiting for config diff applied state", kName);
        // Each ApplyConfigDiff fires this delegate, so the handler removes itself before it sets
        // the result, which is thus set once.
        service->ConfigDiffApplied.Add(this, [this, data, &applied = service->ConfigDiffApplied] {
            applied.RemoveAll(this);
            data.SetResult(GetAdditionalData());
        });
    }
    return data.GetTask();
}

AdditionalData Source::GetAdditionalDataAfterTimeout() {
    if (const auto service = Core::GetService<WebConfiguratorService>())
        service->ScheduleNextExperimentDiffCancellation();
    return GetAdditionalData();
}

AdditionalData Source::GetAdditionalData() {
    AdditionalData data(std::in_place);
    const std::string shortId = RemoteDiffConfigNode::Current()->experimentDiffShortId;
    // An empty id is no failure, since an empty diff also counts as applied. The list then goes
    // back without a di entry.
    if (shortId.empty()) {
        Log::InfoFormat("{0} di value is null or empty", kName);
    } else {
        Log::InfoFormat("{0} setting di to '{1}'", kName, shortId);
        data->emplace_back("di", shortId);
    }
    return data;
}

}  // namespace Velmora::WebConfigurator
