#pragma once

#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Privacy::UserAgeRange {

// How a user counts who will not share an age signal.
enum class NonStrictAgeResultTreatment { TreatAsUnderRequiredAge, TreatAsGeneralAudience };

// The age that one country, or one region of it, requires.
struct UserAgeRangeRegulation {
    static void Describe(engine::TypeBuilder<UserAgeRangeRegulation>& type);

    std::string countryCode;
    std::string regionCode;  // empty for the whole country
    int requiredAge = 0;
    NonStrictAgeResultTreatment nonStrictAgeResultTreatment = NonStrictAgeResultTreatment::TreatAsUnderRequiredAge;
};

class UserAgeRangeConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "UserAgeRangeConfigNode";

    static void Describe(engine::TypeBuilder<UserAgeRangeConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    // Tidies the codes and, unless the set-up is the predefined one, puts regions before their whole country.
    bool Validate() override;
    void OnDeserialization() override { Validate(); }

    bool usePredefinedSetup = true;
    bool useFakeAgeSignalsManager = false;
    // The first that matches holds.
    std::vector<UserAgeRangeRegulation> regulations = {
        {.countryCode = "BR", .requiredAge = 18},
        {"US", "USTX", 13, NonStrictAgeResultTreatment::TreatAsGeneralAudience}};

private:
    void OnContentExternallyUpdated() override { Validate(); }
};

}  // namespace Velmora::Privacy::UserAgeRange
