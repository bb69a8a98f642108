#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/services/privacy/Consent.h"

namespace Velmora::Privacy {

// Which view asks for a kind, or for several.
struct ConsentTypeViewConfiguration {
    static void Describe(engine::TypeBuilder<ConsentTypeViewConfiguration>& type);

    ConsentType consentType = ConsentType::None;
    std::string consentViewTypeName;  // empty for no view
    bool askForConsentAutomatically = false;
};

class ConsentConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "consent";

    static void Describe(engine::TypeBuilder<ConsentConfigNode>& type);
    std::string Key() const override { return ConfigKey; }

    std::vector<ConsentTypeViewConfiguration> consentTypeViewConfigurations;
};

}  // namespace Velmora::Privacy
