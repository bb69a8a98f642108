#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/services/privacy/Consent.h"

namespace Velmora::Privacy {

// Settings for a simulated service. The device's own reads none of them.
class AdvertisingIdConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "advertising_id";

    static void Describe(engine::TypeBuilder<AdvertisingIdConfigNode>& type);
    AdvertisingIdConfigNode();
    std::string Key() const override { return ConfigKey; }

    bool maskAdvertisingIdConsentValueWhenNotRequired = true;
    ConsentStatus editorAdvertisingIdConsentStatus = ConsentStatus::Granted;
    std::string editorAdvertisingId;  // a random GUID at first
};

}  // namespace Velmora::Privacy
