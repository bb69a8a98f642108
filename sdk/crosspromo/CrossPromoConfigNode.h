/*
 * Holds the settings of cross-promotion: a block for each ad unit plus options for queues,
 * refreshing and downloads. The member initialisers are the values that apply where nothing else
 * is set. CrossPromoService reads them when it initialises and again when it requests queues, and
 * it uses kAllAdUnits to visit the units one after another.
 */
#pragma once

#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::CrossPromo {

struct AdUnitConfiguration {
    static void Describe(engine::TypeBuilder<AdUnitConfiguration>& type);

    std::string defaultPlacementIdentifier = "default";
    int adsDownloadedInAdvance = 1;
};
using BannerAdUnitConfiguration = AdUnitConfiguration;
using InterstitialConfiguration = AdUnitConfiguration;
using RewardedConfiguration = AdUnitConfiguration;
using MoreGamesConfiguration = AdUnitConfiguration;
using InteractiveIconsConfiguration = AdUnitConfiguration;

enum class EmbeddedSquareBehaviourOnClick { DoNothing, ShowNextVideo, Hide };

struct EmbeddedSquareAdUnitConfiguration : AdUnitConfiguration {
    static void Describe(engine::TypeBuilder<EmbeddedSquareAdUnitConfiguration>& type);
    // Runs after the base initialisers, so 2 replaces the usual 1 for this unit while the others
    // keep theirs.
    EmbeddedSquareAdUnitConfiguration() { adsDownloadedInAdvance = 2; }

    EmbeddedSquareBehaviourOnClick behaviourOnClick = EmbeddedSquareBehaviourOnClick::ShowNextVideo;
    float nextVideoDelay = 0.5f;
};

enum class EditorEventBehaviour { SendSuccessEvents, SendFailedEvents, DoNotSendEvents };

// The settings of the cross-promotion client. Those of its server are in CrossPromoWaterfallSourceConfigNode.
class CrossPromoConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "CrossPromo";
    // Stands in for the placement asked for when there is no connection, and is requested along
    // with each set of queues.
    static constexpr const char* OfflineQueueName = "offline";
    static constexpr const char* VideoPauseJsCallString = "document.getElementById('main_video').pause();";
    // Resolved to a type by name at run time, so it must match the name of a class that implements
    // IWaterfallsSource.
    static constexpr const char* DefaultCrossPromoWaterfallSourceType =
        "Velmora.CrossPromo.WaterfallSource.CrossPromoWaterfallSource";

    static void Describe(engine::TypeBuilder<CrossPromoConfigNode>& type);
    static std::shared_ptr<CrossPromoConfigNode> Current();
    std::string Key() const override { return ConfigKey; }
    bool Validate() override;

    const AdUnitConfiguration& Of(AdUnit adUnit) const;

    std::string waterfallsSource = DefaultCrossPromoWaterfallSourceType;
    bool prepareQueuesOnInit = true;
    // The default of 12 makes 43200 seconds between refreshes. A negative value switches
    // refreshing off as well.
    float waterfallsRefreshDelayHours = 12;  // 0 switches refreshing off
    int maximumConcurrentDownloads = 3;
    std::vector<std::string> additionalQueues;

    EmbeddedSquareAdUnitConfiguration embeddedSquareConfiguration;
    BannerAdUnitConfiguration bannerConfiguration;
    InterstitialConfiguration interstitialConfiguration;
    RewardedConfiguration rewardedConfiguration;
    MoreGamesConfiguration moreGamesConfiguration;
    InteractiveIconsConfiguration interactiveIconsConfiguration;

    // Kept for other platforms and the authoring tools.
    std::string iosSchemaTranslationUrl = "https://assets.tarnwick.example/schemas.json";
    EditorEventBehaviour editorEventBehaviour = EditorEventBehaviour::SendSuccessEvents;
};

// The service walks this list to collect default placements and to look for full-screen ads, so a
// unit missing here would be skipped by both. Keep it in step with the switch in Of.
inline constexpr std::array kAllAdUnits{AdUnit::EmbeddedSquare, AdUnit::Banner,    AdUnit::Interstitial,
                                        AdUnit::Rewarded,       AdUnit::MoreGames, AdUnit::InteractiveIcon};

// For a value outside the enumeration.
[[noreturn]] void ThrowUnknownAdUnit(AdUnit adUnit);

}  // namespace Velmora::CrossPromo
