/*
 * Base for the Mars tests: starts or enters a chosen world, waits until it is ready and offers
 * short ways to set balances and read cards. StartOn must come first, since the other helpers need
 * a running game. Return restarts from saved state, and TravelTo changes world within the same
 * run; both end in Arrive.
 */
#pragma once

#include "game/mars/GameManagerMars.h"
#include "game/mars/GameManagerMars2.h"
#include "game/mars/MarsHud.h"
#include "game/state/DataManager.h"
#include "tests/game/elements/EarthTest.h"

// Either Mars stage with its real elements, which a test may give round numbers.
class MarsTest : public EarthTest {
protected:
    using World = game::World;

    void StartOn(World world) {
        // The world to load is read from preferences, so it has to be stored before Start.
        engine::Prefs::SetInt(game::kActiveWorldKey, game::IndexOf(world));
        if (game::IsMars(world)) engine::Prefs::SetInt("IsMarsUnlocked", 1);
        Start();
        Arrive();
    }
    void TravelTo(World world) {
        Data()->ActivateUIs(world);
        Arrive();
    }
    void Arrive() {
        // There may be no active world while loading, hence the null check. Loading and the
        // journey must both be over before cards are touched.
        WaitUntil([] {
            const auto world = game::WorldManager::Active();
            return world && world->IsGameManagerLoadComplete && !Data()->IsMovingToPlanet;
        });
        Wait(1.1);
    }
    void Return() {
        Restart();
        Arrive();
    }

    static engine::Ref<game::DataManager> Data() { return game::DataManager::Instance(); }
    static engine::Ref<game::GameManagerMars> First() { return game::GameManagerMars::Instance(); }
    static engine::Ref<game::GameManagerMars2> Second() { return game::GameManagerMars2::Instance(); }

    // Sets the active stage's balance, and lets its cards notice.
    static void Afford(float energy, int buyAmount) {
        game::ActiveEconomy().Energy = energy;
        game::ActiveEconomy().BuyAmount = buyAmount;
        // Changing the balance does not by itself update the cards, so the checks are run here and
        // a test can read them at once.
        game::WorldManager::Active()->CheckElements();
        game::WorldManager::Active()->CheckEnergies();
    }
    void TapOn(const engine::Ref<engine::Node>& node) { TapInList(node->Path()); }
    void TapOn(const game::ElementBase& card, std::string_view part) { TapOn(card.Part(part)); }
    // The gems button shows only while the video cools down.
    void TakeBatchForGems(game::Make100Element& card) {
        // Sets the cooldown far longer than the test needs, then waits over a second for the card
        // to swap its buttons.
        card.rv_button_timer_current() = 600;
        Wait(1.1);
        TapOn(card, "Make100Gems");
        Wait(1.5);
    }
    static std::string Reads(const game::ElementBase& card, std::string_view part) {
        return card.Part(part)->Get<engine::Label>()->Text();
    }
    static bool OffersBatch(const game::ElementBase& card) {
        // Either button counts as an offer, as the two take turns during the cooldown.
        return card.Part("Make100RV")->Active() || card.Part("Make100Gems")->Active();
    }
};
