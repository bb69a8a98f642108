#pragma once

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/facade/SelectorAttribute.h"

namespace Velmora::Advertisements {

// Stored selector names end in the mark of a class with one type parameter, which is the kind of ad.
inline constexpr const char* PatternSelectorTypeName = "Velmora.Advertisements.Selectors.PatternSelector`1";
inline constexpr const char* AppOpenSelectorTypeName = "Velmora.Advertisements.Selectors.FirstReadySelector`1";
inline constexpr const char* MoreGamesSelectorTypeName = "Velmora.Advertisements.Selectors.CrossPromoFirstSelector`1";

// How one kind of ad is chosen and kept loaded.
struct AdvertisementsAdUnitConfiguration {
    static void Describe(engine::TypeBuilder<AdvertisementsAdUnitConfiguration>& type);

    bool AutoPrepareOnFinished() const { return autoPrepare || autoPrepareOnFinished; }
    bool AutoPrepareOnPrepareFailed() const { return autoRetryOnPrepareFailed; }

    std::string adUnitName;
    std::string adUnitResultType;  // the key: "IRewardedAdResult"
    std::string selectorType = PatternSelectorTypeName;
    bool autoPrepare = true;
    bool autoPrepareOnFinished = true;
    bool autoRetryOnPrepareFailed = true;
};

// A mediation adapter's list of its provider classes.
class IMediationProviderSource {
public:
    static void Describe(engine::TypeBuilder<IMediationProviderSource>&) {}
    virtual ~IMediationProviderSource() = default;

    // Null for a kind that the adapter does not serve.
    virtual const engine::Type* GetProviderType(const engine::Type& adResultType) const = 0;
};

// Offers the registered mediation sources under friendly names.
struct MediationProviderSourceSelectorAttribute : TypeSelectorAttribute {
    MediationProviderSourceSelectorAttribute();

    static std::string GetFriendlyName(std::string_view typeName);
    std::vector<std::string> Elements() const override;
    std::vector<std::string> InsertElements() const override;
};

// The settings of advertising as a whole, with an entry for each kind of ad.
class AdvertisementsConfigNode : public Config::ConfigNode {
public:
    using AdUnitConfiguration = AdvertisementsAdUnitConfiguration;

    static constexpr const char* ConfigKey = "AdvertisementsConfigNode";
    static constexpr const char* DefaultAssetName = "Advertisements Config Node";

    static void Describe(engine::TypeBuilder<AdvertisementsConfigNode>& type);
    std::string Key() const override { return ConfigKey; }
    void OnDeserialization() override { OnValidate(); }

    // Adds the missing entries and brings old selector names up to date, once.
    void InitializeTypes();
    // Also forces the pattern selector on the locked units.
    void OnValidate();

    // A default entry for a kind that has none.
    AdUnitConfiguration GetConfigForAdUnit(const engine::Type& resultType) const;
    // An unknown name gives the kind's default. Throws for a kind without an entry or a name.
    const engine::Type* GetSelectorTypeForAdUnit(const engine::Type& resultType) const;
    static std::string GetDefaultSelectorTypeNameFor(std::string_view adUnitResultType);
    bool IsSelectorLocked(std::string_view adUnitResultType) const;

    // The two types are null, with an error in the log, if the source is at fault.
    bool HasExplicitMediationProviderSource() const;
    const engine::Type* GetMediationProviderSourceType() const;
    const engine::Type* GetMediationProviderTypeForAdUnit(const engine::Type& adResultType) const;

    std::vector<AdUnitConfiguration> adUnitConfigs;
    int bannerRefreshTimeMs = 25000;
    int timeoutPrepareAfterMs = 10000;
    int timeoutShowPrepareAfterMs = 1500;
    bool useDummyProvidersOnDevice = false;
    std::string mediationProviderSource;  // empty: every mediation provider is loaded
    bool enableSelectorLocking = true;
    bool destroyBannersOnFocusLost = false;
    bool debugProviderStateChanges = false;
    bool initializeTypesRun = false;

private:
    AdUnitConfiguration& AddEntry(const engine::Type& resultType);
    void MigrateSelector(AdUnitConfiguration& entry) const;
    void ForcePatternSelectorWhenLocked(AdUnitConfiguration& entry) const;

    bool patternSelectorAvailable_ = false;
};

}  // namespace Velmora::Advertisements
