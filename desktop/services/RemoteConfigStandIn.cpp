/*
 * Serves remote configuration from the "remoteConfig" section of the settings. Fetch reads that
 * section when its answer is due and reports all values that are not null. Push changes the same
 * section first and then notifies the listener, so a later fetch agrees with the update.
 */
#include "desktop/services/RemoteConfigStandIn.h"

#include "desktop/services/StandIn.h"
#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/services/PlatformBridge.h"

using namespace engine;

namespace desktop {

void RemoteConfigStandIn::Describe(TypeBuilder<RemoteConfigStandIn>& type) {
    type.Base<RemoteConfigBridge>();
}

void RemoteConfigStandIn::Push(const Velmora::StringMap& changed, const std::vector<std::string>& removed) {
    JsonValue values = JsonValue::Object({changed.begin(), changed.end()});
    // Settings are merged field by field, so leaving a key out would keep its old value. Removing
    // "bonus" therefore lays a null over it, which Fetch skips. A key that is both changed and
    // removed ends as removed.
    for (const std::string& key : removed) values.Set(key, {});
    StandIn::OverrideSettings(
        JsonValue::Object({{"remoteConfig", JsonValue::Object({{"values", values}})}}).ToString());

    // The cast throws if the installed bridge is of another type. The settings have changed by
    // then, with or without a listener.
    const auto listener = dynamic_cast<RemoteConfigStandIn&>(Velmora::PlatformBridge<RemoteConfigBridge>()).listener_;
    if (!listener) return;
    StandIn::AnswerLater([listener, update = FetchResult{true, {changed.begin(), changed.end()}, removed}] {
        listener->UpdateValues(update);
    });
}

void RemoteConfigStandIn::Initialize(std::int64_t minimumFetchIntervalSeconds) {
    StandIn::Record(Concat("remote initialize ", minimumFetchIntervalSeconds));
    // The listener is captured now and called without a null check, so SetListener must come
    // before this.
    StandIn::AnswerLater([listener = listener_] { listener->InitializeSucceeded(); });
}

void RemoteConfigStandIn::Fetch() {
    StandIn::Record("remote fetch");
    // The listener is taken when the answer is due, so that a fetch may come before the start.
    StandIn::AnswerLater([this] {
        const JsonValue& settings = StandIn::Settings("remoteConfig");
        if (!listener_) return;
        if (settings["fails"].AsBool()) return listener_->FetchFailed();

        FetchResult result{.fetched = true};
        for (const auto& [key, value] : settings["values"].Members()) {
            // Text goes out as it is, without JSON quotes; other values go out as their JSON text,
            // such as true as "true".
            if (!value.IsNull())
                result.changedEntries.emplace_back(key, value.IsString() ? value.AsString() : value.ToString());
        }
        listener_->FetchSucceeded(result);
    });
}

}  // namespace desktop
