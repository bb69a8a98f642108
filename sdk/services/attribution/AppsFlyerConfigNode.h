/*
 * Declares the AppsFlyer settings node with its defaults, and ties migration and validation to the
 * configuration system's hooks. A default node uses the game services user id, has invite
 * attribution off and therefore needs no link id. Consumers read the public fields directly, so
 * the checks do not stop an unsuitable value from being assigned.
 */
#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/facade/ConfigurationValidator.h"

namespace Velmora::StoreVariants {
enum class Store { invalid, app_store, google_play, amazon, samsung, huawei, xiaomi };
}

namespace Velmora::Attribution {

enum class AppsFlyerCustomerUserIdSource { GameServices, DeveloperProvided };
enum class StoreKitVersion { SK1, SK2 };

class AppsFlyerConfigNode : public Config::ConfigNode,
                            public Tools::ConfigurationValidator::IPreBuildValidatedDataAsset {
public:
    static constexpr const char* ConfigKey = "appsFlyer";
    static constexpr const char* DefaultNodeFileName = "AppsFlyer Config Node";

    static void Describe(engine::TypeBuilder<AppsFlyerConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    // Migration runs before saving as well as after loading, so a node that was never loaded is
    // also written with its flag set.
    void OnWillSerialize() override { Migrate(); }
    void OnDeserialization() override { Migrate(); }
    bool IsValid() const override;
    std::vector<Tools::ConfigurationValidator::ValidationResult> ValidatePrebuild() const override;

    std::string devKey;
    AppsFlyerCustomerUserIdSource customerUserIdSource = AppsFlyerCustomerUserIdSource::GameServices;
    bool startAutomatically = true;  // has no effect
    // The switch that customerUserIdSource replaced, and whether it has been carried over.
    bool startRequiresCustomUserId = false;
    bool customerUserIdSourceMigrationCompleted = false;
    bool usePurchaseConnector = true;
    // Turning this on makes oneLinkId mandatory for IsValid.
    bool userInviteAttribution = false;
    std::string oneLinkId;  // four characters
    bool debugMode = false;
    bool purchaseConnectorSandbox = false;
    StoreVariants::Store storeVariant = StoreVariants::Store::invalid;
    StoreKitVersion storeKitVersion = StoreKitVersion::SK1;
    // The additional data controller treats a negative value like 0. The limit reaches only the
    // sources that support a timeout.
    float additionalDataTimeoutSeconds = 5;  // 0 for no limit

private:
    void Migrate();
};

}  // namespace Velmora::Attribution
