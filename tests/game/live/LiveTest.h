#pragma once

#include "engine/core/Clock.h"
#include "tests/game/elements/EarthTest.h"

// Earth past the tutorial, where the starter pack does not interrupt.
class LiveTest : public EarthTest {
protected:
    LiveTest() { engine::Prefs::SetInt("IsStarterPackEarthShown", 1); }

    // Taps once whatever pops up or slides in has settled.
    void Press(const std::string& target) {
        Wait(0.4);
        Tap(target);
    }
    void TapInStore(const std::string& target) {
        if (!FindNode("StoreScreen")->Active()) Press("Controls/Store");
        Wait(0.4);
        TapInList(target);
    }
    void ReturnAfter(double hours) {
        Quit();
        options.now = engine::Clock::Now().AddHours(hours);
        Restart();
        options.now.reset();
        Open();
        CollectTimeAway();
    }
    void CollectTimeAway() {
        Wait(2);
        if (CanReach("Offline/Panel/Collect")) Press("Offline/Panel/Collect");
    }

    static int Spins() { return engine::Prefs::GetInt("CurrentSpinSheelsAvailable", 1); }
    static float BoostSeconds() { return Earth()->EnergyGeneratedPerSecondMultiplierTimer; }
};
