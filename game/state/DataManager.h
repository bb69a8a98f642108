#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "game/state/DVR.h"
#include "game/state/Limits.h"
#include "game/state/NumberFormatter.h"
#include "game/state/Singleton.h"
#include "game/state/WorldEconomy.h"

namespace game {

class WorldManager;

// The player's saved state, the switch between worlds, the one-second loop, the sun and prestige.
class DataManager : public Singleton<DataManager> {
public:
    static void Describe(engine::TypeBuilder<DataManager>& type);

    // Number text: counts and prices are whole, energy has up to two decimals.
    static std::string GetString(float value, bool IsInt) {
        return NumberFormatter::FormatEveryThirdPower(value, IsInt);
    }
    static std::string GetString(int value) { return GetString(static_cast<float>(value), true); }
    static std::string GetString(float value) { return GetString(value, false); }

    // Starts play: opens the world last shown and starts the loop.
    void Initialize();
    // The world switch. A locked Mars opens its prompt instead.
    void ActivateUIs(int index);
    void ActivateUIs(World world);
    // The end of the camera's move to a planet, with and without the atmosphere and the offline earnings.
    void ActivateAtmosphere();
    void Complete();
    void UnlockMarsNow();
    // Raised after every switch that was not refused.
    engine::Delegate<World> WorldActivated;

    void CancelInvokeOfOperations();
    // Stops all that writes to the save as time passes. Call it before a wipe.
    void StopTimers();
    void TapForEnergy();

    // Languages
    void SelectLanguage(int id);
    void UpdateLanguage(int id);
    void ReloadScene();

    // Prestige
    void ObtainPrestigePopup();
    void ObtainPrestige();
    void RedeemPrestige();

    // Each world's energy by name. Code that serves several worlds uses Economy(world).
    engine::Saved<float>& CurrentEnergy = Economy(World::Earth).Energy;
    engine::Saved<float>& CurrentEnergyMars = Economy(World::Mars).Energy;
    engine::Saved<float>& CurrentEnergyWorld2 = Economy(World::Earth2).Energy;
    engine::Saved<float>& CurrentEnergyMars2 = Economy(World::Mars2).Energy;
    engine::Saved<float>& EnergyGeneratedPerSec = Economy(World::Earth).Production;
    engine::Saved<float>& EnergyGeneratedPerSecMars = Economy(World::Mars).Production;
    engine::Saved<float>& EnergyGeneratedPerSecWorld2 = Economy(World::Earth2).Production;
    engine::Saved<float>& EnergyGeneratedPerSecMars2 = Economy(World::Mars2).Production;
    engine::Saved<float>& TapEnergyMultiplierEarth = Economy(World::Earth).TapEnergy;
    engine::Saved<float>& TapEnergyMultiplierMars = Economy(World::Mars).TapEnergy;
    engine::Saved<float>& TapEnergyMultiplierWorld2 = Economy(World::Earth2).TapEnergy;
    engine::Saved<float>& TapEnergyMultiplierMars2 = Economy(World::Mars2).TapEnergy;

    // A temporary factor on sun taps in every world, and the seconds it has left.
    engine::Saved<float> SunEnergyExtraMultiplier{"SunEnergyExtraMultiplier", 1.f, AFactor(1)};
    engine::Saved<float> SunEnergyMultiplierTimer{"SunEnergyMultiplierTimer"};

    // Both Mars stages grow one population.
    engine::Saved<float> CurrentPopulationMars{"CurrentPopulationMars", 0.f, engine::Between(0.f, 1e12f)};
    engine::Saved<float> PopulationGeneratedPerSecMars{"PopulationGeneratedPerSecMars", 0.f, AnEnergy()};
    engine::Saved<float> PopulationGeneratedPerSecMars2{"PopulationGeneratedPerSecMars2", 0.f, AnEnergy()};

    // Gems, never below 0; see also Gems. Writing these or the prestige points refreshes their label.
    engine::Saved<int> PremiumCurrency{"PremiumCurrency", DVR::DEFAULT_GEMS_ALLOCATION, ACount().Then(&ShowGems)};
    engine::Saved<int> PrestigePoints{"PrestigePoints", 0, ACount().Then(&ShowPrestigePoints)};  // not yet redeemed
    engine::Saved<int> PrestigePointsActualGained{"PrestigePointsActualGained", 0, ACount()};    // resets ever taken
    engine::Saved<float> NewPrestige{"NewPrestige", 1.f, AFactor()};  // the factor on production
    engine::Saved<float> CurrentNewPrestige{"CurrentNewPrestige", 1.f,
                                            AFactor()};  // what the next reset multiplies it by
    engine::Saved<bool> IsPrestigeUnlocked{"IsPrestigeUnlocked"};

    engine::Saved<int> LastPlanetActive{kActiveWorldKey};  // see also ActiveWorld()
    engine::Saved<bool> IsHandShown{"HandShownN"};
    engine::Saved<bool> IsAlgaeAwardedToOldUsers{"IsAlgaeAwardedToOldUsersNeww"};
    engine::Saved<bool> IsInitNotificationAvailable{"IsInitNotificationAvailable"};

    // This run only
    bool IsLowEndMode = false;
    bool IsMovingToPlanet = false;
    float ExtraEnergy = 0;  // of the latest sun tap, until a tick has shown it

    // Set in the scene
    bool IsMarsEnabled = true;
    bool IsWorld2Enabled = true;
    engine::Ref<engine::Button> EarthButton, MarsButton, Earth2Button;
    engine::Ref<engine::Node> g_EarthButton, g_MarsButton, g_Earth2Button;  // the nodes of those three
    engine::Ref<engine::Node> g_MarsLock, g_Earth2Lock;
    engine::Ref<engine::Node> g_Camera;   // travels sideways to the active planet
    engine::Ref<engine::Node> g_Camera2;  // rises and sinks within it
    engine::Ref<engine::Node> t_Sun;
    engine::Ref<engine::Label> t_SunMultiplier, t_SunMultiplierTimer;
    engine::Ref<engine::Node> g_PrestigeScreen;
    engine::Ref<engine::Label> t_PrestigeScreenText;

private:
    void OnCreate() override;
    void OnStart() override;

    static int ShowGems(int gems);
    static int ShowPrestigePoints(int points);

    void ArrangeWorldButtons(World entered);
    void LetWorldButtonsTakeTouches(bool take);
    void MoveCameraTo(const WorldManager& manager);

    engine::Routine InvokeOperations();
    engine::Routine DoOperationsPerInRepeat();

    void StartPrestigeGrowth();
    void SetPretigeValue();
    void ShowPrestigeFactor();
    engine::Routine AnimatePrestigeAndReset();

    engine::RoutineHandle callOperations_;
    engine::Tween cameraTravel_, cameraLift_, cameraPitch_;
    float prestiValue_ = 1;
};

}  // namespace game
