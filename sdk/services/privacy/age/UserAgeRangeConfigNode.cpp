/*
 * Registers the age rules for reflection and normalises them, so that the consent view can find a
 * rule by plain string comparison. Validate runs after loading and after outside updates, and
 * lookup relies on the upper-case codes and row order it leaves.
 */
#include "sdk/services/privacy/age/UserAgeRangeConfigNode.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Privacy::UserAgeRange {

using Regulation = UserAgeRangeRegulation;

void UserAgeRangeRegulation::Describe(engine::TypeBuilder<Regulation>& type) {
    type.Field("countryCode", &Regulation::countryCode)
        .Field("regionCode", &Regulation::regionCode)
        .Field("requiredAge", &Regulation::requiredAge)
        .Field("nonStrictAgeResultTreatment", &Regulation::nonStrictAgeResultTreatment);
}

void UserAgeRangeConfigNode::Describe(engine::TypeBuilder<UserAgeRangeConfigNode>& type) {
    type.Base<ConfigNode>()
        .Field("usePredefinedSetup", &UserAgeRangeConfigNode::usePredefinedSetup)
        .Field("useFakeAgeSignalsManager", &UserAgeRangeConfigNode::useFakeAgeSignalsManager)
        .Field("regulations", &UserAgeRangeConfigNode::regulations);
}

bool UserAgeRangeConfigNode::Validate() {
    std::erase_if(regulations, [](const Regulation& row) { return engine::IsBlank(row.countryCode); });
    for (Regulation& row : regulations) {
        row.countryCode = engine::ToUpper(engine::Trim(row.countryCode));
        if (!engine::IsBlank(row.regionCode)) row.regionCode = engine::ToUpper(engine::Trim(row.regionCode));
    }
    if (!usePredefinedSetup) {
        // The first matching row wins, so a region must precede its whole country. The key's false
        // sorts before true: ("US", false, "USTX") comes before ("US", true, ""). The predefined
        // rows keep their listed order.
        std::ranges::stable_sort(regulations, {}, [](const Regulation& row) {
            return std::tuple(row.countryCode, row.regionCode.empty(), row.regionCode);
        });
    }
    return ConfigNode::Validate();
}

}  // namespace Velmora::Privacy::UserAgeRange
