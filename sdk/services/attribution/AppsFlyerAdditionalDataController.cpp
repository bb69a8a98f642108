/*
 * Collects extra attribution data from several sources at once and gives the merged map to a
 * callback. GetAdditionalData starts one fetch for each source, and the fetches write into one
 * shared map. Sources that support a timeout go through FetchInTime and share a deadline; the
 * others are awaited without a limit. Deliver waits for all the fetches and then runs the
 * callback, even if some of them failed. The coroutines take their pointers by value, because they
 * can outlive the call that started them.
 */
#include "sdk/services/attribution/AppsFlyerAdditionalDataController.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::Attribution {
namespace {

using engine::Task;
using Source = IAttributionAdditionalDataSource;
using LimitedSource = IAttributionAdditionalDataSourceWithTimeout;
using Gathered = std::shared_ptr<StringMap>;

constexpr const char* kName = "AppsFlyerAdditionalDataController";

std::string NameOf(const Source& source) {
    return DottedName(typeid(source));
}

void ApplySourceAdditionalData(const AdditionalData& sourceData, StringMap& additionalData) {
    if (!sourceData) {
        return Log::WarningFormat("{0} :: {1} :: Additional data source returned null.", kName,
                                  "ApplySourceAdditionalData");
    }
    for (const auto& [key, value] : *sourceData) {
        // emplace leaves an existing key alone and reports false. If one source has set "id" to
        // "1", a later "2" is logged and dropped.
        if (additionalData.emplace(key, value).second) continue;
        Log::WarningFormat(
            "{0} failed to add additional data key '{1}' with value '{2}' to dictionary because key was already added",
            kName, key, value);
    }
}

// Tells whether the source gave an answer.
Task<bool> Fetch(std::shared_ptr<Source> source, Task<> deadline, Gathered gathered) {
    try {
        const Task<AdditionalData> answer = source->GetAdditionalDataAsync();
        if (deadline) {
            co_await WhenAny(answer, deadline);
            // The deadline came first. The answer is left unread, so data that arrives later is
            // not merged.
            if (answer.IsRunning()) co_return false;
        }
        // An answer that ended in an exception is no longer running either, so it gets here and
        // the await rethrows it into the catch below.
        const AdditionalData data = co_await answer;
        Log::InfoFormat("{0} additional data retrieved successfully from '{1}'", kName, NameOf(*source));
        ApplySourceAdditionalData(data, *gathered);
        co_return true;
    } catch (...) {
        Log::ErrorFormat("Exception when getting additional data from data source '{0}':'{1}'", NameOf(*source),
                         engine::CurrentExceptionText());
        co_return false;
    }
}

Task<> FetchInTime(std::shared_ptr<LimitedSource> source, Task<> deadline, Gathered gathered) {
    // False means that the deadline passed or that the source threw, and both lead to the fallback
    // data. A null answer counts as an answer, so it brings no fallback.
    if (co_await Fetch(source, deadline, gathered)) co_return;
    ApplySourceAdditionalData(source->GetAdditionalDataAfterTimeout(), *gathered);
    Log::WarningFormat("{0} additional data retrieval failed from '{1}' - timeout", kName, NameOf(*source));
}

Task<> Deliver(std::vector<Task<>> fetches, Gathered gathered, AppsFlyerAdditionalDataController::Callback callback) {
    try {
        // With no sources, or with fetches that are already finished, the callback could otherwise
        // run inside the caller's own GetAdditionalData call.
        co_await engine::Yield();
        co_await engine::WhenAll(std::move(fetches));
    } catch (...) {
        Log::ErrorFormat(
            "Failed to fetch additional data from attribution data source: {0}. Calling callback with whatever data "
            "was successfully fetched",
            engine::CurrentExceptionText());
    }
    Log::InfoFormat("{0} :: {1} :: Running callback", kName, "GetAdditionalData");
    try {
        // The map holds whatever was merged by now, and is empty if no source gave data.
        callback(*gathered);
    } catch (const std::exception& error) {
        Log::ErrorFormat("{0} exception while executing callback of {1}: {2}", kName, "GetAdditionalData", error);
        throw;
    }
}

}  // namespace

void AppsFlyerAdditionalDataController::CreateDataSources() {
    // The optional itself marks the work as done, so even an empty list is not built again.
    // Enabled is therefore asked only once for each source.
    if (attributionDataSources_) return;
    Sources sources = ReflectionUtility::CreateInheritingInstances<Source>();
    std::erase_if(sources, [](const auto& source) { return !source || !source->Enabled(); });
    Log::InfoFormat("{0} :: {1} :: Created '{2}' data sources", kName, "CreateDataSources", sources.size());
    attributionDataSources_ = std::move(sources);
}

void AppsFlyerAdditionalDataController::GetAdditionalData(Callback callback) {
    CreateDataSources();
    GetAdditionalData(*attributionDataSources_, std::move(callback));
}

void AppsFlyerAdditionalDataController::GetAdditionalData(const Sources& sources, Callback callback) const {
    Log::InfoFormat("{0} :: {1}", kName, "GetAdditionalData");
    // A node's value is used as it stands, even 0; DefaultTimeout applies only when there is no
    // node.
    const float seconds = configNode_ ? configNode_->additionalDataTimeoutSeconds : DefaultTimeout;
    const auto gathered = std::make_shared<StringMap>();
    std::vector<Task<>> fetches;
    Task<> deadline;
    for (const auto& source : sources) {
        // This runs on every request, while the sources are kept between requests, so a source's
        // Initialize must bear repeated calls.
        source->Initialize();
        const auto limited = std::dynamic_pointer_cast<LimitedSource>(source);
        // A source without a time limit holds the callback back until it answers or fails.
        if (!limited || seconds <= 0) {
            fetches.push_back(Fetch(source, {}, gathered));
            continue;
        }
        // One delay serves all limited sources, so the waits do not add up: with 5 seconds, three
        // silent sources expire together after about 5 seconds, not 15.
        if (!deadline) deadline = engine::Delay(engine::RealDuration(seconds));
        Log::InfoFormat("{0} :: {1} will time out after '{2}' for '{3}", kName, "GetAdditionalData", seconds,
                        NameOf(*source));
        fetches.push_back(FetchInTime(limited, deadline, gathered));
    }
    Deliver(std::move(fetches), gathered, std::move(callback));
}

}  // namespace Velmora::Attribution
