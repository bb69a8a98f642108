#pragma once

#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/facade/ConfigurationValidator.h"

namespace Velmora::CrossPromo::WaterfallSource {

// Which server the client asks, and about which ad units.
class CrossPromoWaterfallSourceConfigNode : public Config::ConfigNode,
                                            public Tools::ConfigurationValidator::IPreBuildValidatedDataAsset {
public:
    enum class EmulatedStore { GooglePlay, AmazonApps, SamsungGalaxy };

    static constexpr const char* ConfigNodeKey = "CrossPromoWaterfallSourceConfigNode";
    static constexpr const char* ProductionServerUrl = "https://crosspromo.tarnwick.example";
    static constexpr const char* QueueApiRoute = "/api/runtime/queue";
    static constexpr const char* MoreGamesApiRoute = "/api/runtime/MoreGamesQueue";
    static constexpr const char* SkAdNSignatureApiRoute = "api/get-skad-signature";
    static constexpr const char* WhitelistsApiRoute = "api/Whitelists/{productId}";

    static void Describe(engine::TypeBuilder<CrossPromoWaterfallSourceConfigNode>& type);
    static std::shared_ptr<CrossPromoWaterfallSourceConfigNode> Current();
    std::string Key() const override { return ConfigNodeKey; }
    std::vector<Tools::ConfigurationValidator::ValidationResult> ValidatePrebuild() const override;

    std::string ServiceUrl() const;
    std::string MoreGamesServiceUrl() const { return ServiceUrl(); }
    bool QueriesFor(AdUnit adUnit) const;
    // Their names on the wire. More games has a query of its own, and is not among them.
    std::vector<std::string> GetSupportedAdUnits() const;

    bool useProductionServer = true;
    std::string customServerUrl;
    // The page into which a banner's picture is put.
    std::string bannerHtmlContainer = "https://assets.tarnwick.example/templates/banner-container.html";

    bool queryForBanners = true;
    bool queryForEmbeddedSquare = true;
    bool queryForInterstitials = true;
    bool queryForRewarded = true;
    bool queryForMoreGames = false;
    bool queryForInteractiveIcons = true;

    // In development builds only.
    bool emulateTargetStore = false;
    EmulatedStore emulatedTargetStore = EmulatedStore::GooglePlay;

    // Kept for the authoring tools.
    bool useDifferentAppIdInEditor = false;
    std::string applicationIdentifier;
    std::string editorIdfa = "11122233-0000-0000-0000-000000000000";
};

}  // namespace Velmora::CrossPromo::WaterfallSource
