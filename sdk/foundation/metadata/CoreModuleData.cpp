/*
 * Describes a module's record to the engine's reflection and converts its version between text and
 * numbers.
 */
#include "sdk/foundation/metadata/CoreModuleData.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velmora::ModuleInfo::Data {

std::string VersionNumber::ToString() const {
    return fmt::format("{}", fmt::join(parts, "."));
}

void CoreModuleData::Describe(engine::TypeBuilder<CoreModuleData>& type) {
    type.Field("id", &CoreModuleData::id)
        .Field("version", &CoreModuleData::version)
        .Field("displayName", &CoreModuleData::displayName)
        .Field("subscriptionStream", &CoreModuleData::subscriptionStream);
}

VersionNumber CoreModuleData::Version() const {
    constexpr std::size_t kFewestParts = 2, kMostParts = 4;
    std::vector<int> parts;
    for (const std::string& text : engine::Split(version.substr(0, version.find('/')), '.')) {
        // Stops before parsing a fifth part, so "1.2.3.4.x/beta" gives 1.2.3.4.
        if (parts.size() == kMostParts) break;
        // Text that is no number becomes -1 and is rejected like a negative one: "1.x" gives
        // 0.0.0.
        parts.push_back(engine::TryParseInt(text).value_or(-1));
        if (parts.back() < 0) return {};
    }
    // A single part such as "7" also gives 0.0.0.
    return parts.size() >= kFewestParts ? VersionNumber{parts} : VersionNumber();
}

}  // namespace Velmora::ModuleInfo::Data
