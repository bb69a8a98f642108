#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"

#include "engine/core/Strings.h"

namespace Velmora::Firebase {

std::optional<std::string> FindRemoteValue(const RemoteValues& values, std::string_view key) {
    if (!values) return std::nullopt;
    const auto found = values->find(key);
    return found == values->end() ? std::nullopt : std::optional(found->second);
}

bool IsRemoteFlagOn(const RemoteValues& values, std::string_view key) {
    return engine::EqualsIgnoreCase(FindRemoteValue(values, key).value_or(""), "TRUE");
}

}  // namespace Velmora::Firebase
