#pragma once

#include <functional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "game/state/LastEvent.h"
#include "game/state/Limits.h"
#include "game/state/Singleton.h"
#include "game/state/WorldManager.h"

namespace game {

class AtmosphereElement;
class EarthUpgradesNew;
class EarthUpgradesNew2;
class Element;
class PreservationElement;
class Upgrade;

// The manager of Earth, and of what all worlds share with it: the production boost, the message popup, the way into
// the mini-games, and pause and quit. Its bodies are in the folder earth/.
class GameManager : public Singleton<GameManager, WorldManager> {
public:
    using Action = std::function<void()>;

    // The positions in Elements by which the rest of the game knows the creation elements.
    enum ElementPosition { kWater, kLand, kSoil, kMicroOrganism, kPlant, kAnimals, kHumans, kAI, kGod };

    static void Describe(engine::TypeBuilder<GameManager>& type);
    GameManager() : Singleton(World::Earth) {}
    ~GameManager() override;

    // Earth as a world
    engine::List<engine::Ref<ElementBase>> AllElements() const override;
    void Operations() override;
    void CheckElements(bool IsForced = false) override;
    void CheckEnergies() override;
    void CheckAllMissions() override;
    engine::Ref<engine::Button> FirstBuyButton() const override;
    void ActivateUI(bool IsActivate) override { ActivateEarthUI(IsActivate); }
    void ActivateEarthUI(bool IsActivate);
    void OnEnter() override;
    void SufferDisaster() override;
    void AdvanceDisasterMeters(float amount) override;
    engine::List<Gift> CreationGifts() const override;
    void ReportPurchases() const override;

    // Earth's content
    engine::List<engine::Ref<Element>> Elements;
    engine::List<engine::Ref<PreservationElement>> PreservationElements;
    engine::List<engine::Ref<AtmosphereElement>> AtmosphereElements;
    engine::List<engine::Ref<Upgrade>> OfflineUpgrades;  // capacity, time, then the other cards
    bool isUpgrade2 = true;                              // research by Upgrades2 and not by Upgrades
    engine::Ref<EarthUpgradesNew> Upgrades;
    engine::Ref<EarthUpgradesNew2> Upgrades2;
    engine::Sprite DisableElementIcon, DisableAtmpsphereElementIcon;  // of locked cards
    void ClearList();

    // The planet, and its slots by kind
    engine::Ref<engine::Node> g_EarthMainObject;
    NodeList LandObjects, WaterObjects;
    NodeList ExoSphereObjects, ThermoSphereObjects, MesoSphereObjects, StratoSphereObjects, TropoSphereObjects;
    static NodeList& GetShuffledList(NodeList& slots);

    // The buy amount of the active world, whichever that is.
    static engine::Saved<int>& BuyMultiplierIndex() { return ActiveEconomy().BuyAmount; }

    // The factor on production in every world: prestige times boost.
    float GetEnergyPerSecondMultiplier();
    // The boost: 2 while its timer runs or while it is unlimited, 4 with both, more where a reward has raised it.
    float ExtraEnergyPerSecondMultiplier();
    void SetExtraEnergyPerSecondMultiplier(float factor) { boostFactor_ = factor; }
    // Its seconds left, at most five boosts' worth. Writing it refreshes the 2X screen.
    engine::Saved<float> EnergyGeneratedPerSecondMultiplierTimer{"EnergyGeneratedPerSecondMultiplierTimer", 0.f,
                                                                 &ShowBoostTimer};
    bool IsUnlimited2X() const;  // bought, or by subscription
    void SetIsUnlimited2X(bool unlimited) { unlimited2X_ = unlimited; }
    void Update2x();  // one second of the countdown
    // The one free boost: its button, its popup's action and its reward.
    void WatchAndGet2XEnergy();
    void PopupFor2X();
    void More2XEnergy();
    engine::Saved<bool> IsFree2XConsumed{"IsFree2XConsumed"};

    // Earth's offline products, which raise its cap to 6 hours and its share threefold
    static constexpr float Offline5XIAP_W1_PurchasedMultipluer = 0.3f;
    static constexpr int Offline5XIAP_W1_Multiplier = 3;
    OfflineTerms GetOfflineTerms() const override;
    float EffectiveOfflineCapHours() const { return GetOfflineTerms().capHours; }
    bool IsOffline6HourIAP_W1_Purchased() const;
    bool IsOffline5XIAP_W1_Purchased() const;
    void GrantOffline6HourIAP_W1();
    void GrantOffline5XIAP_W1();
    void GrantOfflineComboIAP_W1();
    void OnOfflineScreenClosed() override;
    engine::Saved<float> OfflineProductionHourMultiplierByIAP_W1{"OfflineProductionHourMultiplierByIAP_W1", 1.f,
                                                                 AFactor()};
    engine::Saved<float> OfflineProductionEnergyMultiplierByIAP_W1{"OfflineProductionEnergyMultiplierByIAP_W1", 0.1f,
                                                                   AFactor()};
    // Grows the disaster meters of all worlds for time spent away.
    static void CalculateAndAddDisasterPercentages(double secondsSpent);

    // The message popup. OK runs the action; the close button, shown on request, drops it.
    void OpenPopup(const std::string& Title, const std::string& Message, Action action = {}, bool isClose = false);
    void OpenRVPopup(const std::string& Title, const std::string& Message, Action action);
    void OkayPopup();
    void OkayRVPopup();
    void OkayGemsPopup();
    void NoThanksMissionPopup();
    void ClosePopup();
    Action PopupAction;
    Action PopupRVAction;             // of the video and gem buttons
    bool isWorldPopupActive = false;  // Earth's cards refuse to buy meanwhile

    // Mars before it is unlocked
    void OpenMarsPopup();
    void OkayMarsPopup();
    void CloseMarsPopup();
    void UnlockMars();
    void ForceUnlockMars();
    void UpdateMarsLock();  // one step of the countdown, which ends by unlocking it
    // When the wait for each locked world ends. It starts with the first call.
    static engine::DateTime TimeToUnlockMars();
    static engine::DateTime TimeToUnlockWorld2();
    float MarsUnlockEnergyCost = 10'000'000;
    engine::Saved<bool> IsMarsUnlocking{"IsMarsUnlocking"};

    // The mini-games
    void CallLiveOps();
    void CallLiveOps2();
    void DestoryLiveOpsObj();
    void DestoryLiveOpsObj2();
    // Raised with the mini-game's number, 1 or 2, for its entry timer.
    engine::Delegate<int> LiveOpsEntered, LiveOpsLeft;
    // Raised when the entry was the one that the tutorial was waiting for.
    engine::Delegate<> LiveOpsHintFollowed;
    static inline engine::Static<engine::Ref<engine::Node>> GeneratedLiveOpsMainObj;
    bool isLiveOps = false;

    // Small services
    static void ShowLoadingOverlay(bool shown);
    void OnTapHandAnimObj(bool isVisible, engine::Ref<engine::Node> tmpTra, engine::Ref<engine::Node> parentTra);
    void OffTapHandAnimObj();
    void EnableHand();
    // Asks the tutorial, once ever, to point at the first buy button of the active Earth.
    void HintFirstPurchase();
    engine::Delegate<> FirstPurchaseHinted;
    void OpenBonusScreen(bool open);
    static void BlinkImage(engine::Ref<engine::Image> blinkImg, int loopNo);
    void DisableObjectAfterSomeTime(engine::Ref<engine::Node> g, float time);
    static void SendGAEvents();

    // Progress
    engine::Saved<bool> IsTutorialComplete{"IsTutorialComplete"};
    engine::Saved<bool> isTutorialEndEventSent{"isTutorialEndEventSent"};
    engine::Saved<bool> isMicroOrganismsUnlocked{"isMicroOrganismsUnlocked"};
    engine::Saved<bool> IsHumanPopulationFullShown{"IsHumanPopulationFullShown"};
    engine::Saved<int> VideosWatchedToUnlockPrestige{"VideosWatchedToUnlockPrestige"};

    // This run only
    LastEvent lastEvent = LastEvent::InCreation;
    bool IsCreationScreenOn = true;
    bool IsInRewardedAd = false;
    float randomRewardTimer = 0;  // seconds since the last floating reward

    // Set in the scene
    engine::Ref<engine::Node> LoadingObject;      // the overlay that covers a world's loading
    engine::Ref<engine::Node> g_FirstLoadingNew;  // covers the scene until the first world is opened
    engine::Ref<engine::Node> g_Blank;
    engine::Ref<engine::Node> MainGameObj, RVBtnObj;  // hidden during a mini-game
    engine::Template LiveOpsMainObj, LiveOpsMainObj2;
    engine::Ref<engine::Node> TapHandAnimObj, tr_ZoomRight, tr_Free2XButton, tr_FreeTimeWarpButton;
    engine::Ref<engine::Node> g_MarsUIElement, g_Earth2UIElement;  // the teasers at the end of the creation list
    engine::Ref<engine::Node> g_BonusScreen, g_BonusScreenDot;
    engine::Ref<engine::Label> t_LimitedTimeBonusIcon;
    engine::Ref<engine::Node> g_Popup, g_closeBtn, g_RVBtn, g_GemsBtn, g_NoThanks;
    engine::Ref<engine::Label> t_PopupTitle, t_PopupMessage;
    engine::Ref<engine::Node> g_MarsPopup;
    engine::Ref<engine::Label> t_MarsPopupFreeMessage;

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
    void ReportLastEvent() const;

    // Loading
    void BuildPlanet() override;
    void InitializeEarthObjects();
    LoadPlan PlanLoading() override;
    void LoadCreationElements();
    void LoadPreservationElements();
    void LoadAtmosphereElements();
    void LoadUpgrades();
    void OnLoaded() override;
    void CheckIfLoadingDone();

    // Cards
    void CheckCreationEnergies();
    void CheckUpgrades();
    void AdvanceResearch();

    // The tick
    void CountTowardsMissions(float earned) override;
    void UpdateVideoButtons();
    void UpdateTutorial();
    void TeachFirstPurchase();
    void ShowHumanPopulation();
    void UpdateFloatingRewards();
    void UpdateEarth2Lock();
    static float ShowBoostTimer(float seconds);

    void DismissPopup();

    void EnterLiveOps(int number);
    void LeaveLiveOps(int number);
    void ShowMainGame(bool shown);

    engine::Saved<float> boostFactor_{"ExtraEnergyPerSecondMultiplier", 1.f, AFactor()};
    engine::Saved<bool> unlimited2X_{"IsUnlimited2X"};
};

}  // namespace game
