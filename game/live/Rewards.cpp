/*
 * Pays out rewards as gems, boost time or production. GiveFreeGems goes through GiveGems and adds
 * a popup, and the two boost functions change the same multiplier and the same timer on
 * GameManager, so their effects add up.
 */
#include "game/live/Rewards.h"

#include "engine/core/Format.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/timetravel/TimeTravelManager.h"

namespace game {

using namespace engine;

void GiveGems(int gems, const Ref<Node>& from) {
    Gems::Add(gems);
    constexpr int kMostIcons = 60;
    const auto particles = ParticleManager::Instance();
    // The cap limits the icons and not the payment: 200 gems are all added, but 60 fly.
    particles->GenerateDiamondGainParticle(from ? from : particles->Parent, std::min(gems, kMostIcons));
}

void GiveFreeGems(int gems, const Ref<Node>& from, const std::string& greeting) {
    GiveGems(gems, from);
    const std::string what = GetText("free_diamonds");
    GameManager::Instance()->OpenPopup(what + "!", greeting + GetText("you_have_got_free_diamonds", {ToText(gems)}));
}

void ExtendDoubleBoost(float seconds) {
    try {
        const auto earth = GameManager::Instance();
        // A multiplier of 1.5 becomes 2, and one of 3 stays 3. The multiplier and the time come
        // before the buttons and the tutorial hand, so that an exception from those is logged and
        // leaves the boost in place.
        earth->SetExtraEnergyPerSecondMultiplier(std::max(earth->ExtraEnergyPerSecondMultiplier(), 2.f));
        earth->EnergyGeneratedPerSecondMultiplierTimer += seconds;
        earth->lastEvent = LastEvent::Add2XSeconds;
        earth->IsFree2XConsumed = true;
        UIManager::Instance()->Show2XButtons();
        TutorialManager::Instance()->DisableHand();
    } catch (...) {
        Console::Error("CATCH EXCEPTION : " + CurrentExceptionText());
    }
}

void MultiplyBoost(float factor, float seconds) {
    const auto earth = GameManager::Instance();
    // Repeated calls compound: a factor of 2 on a multiplier of 2 gives 4. There is one timer, so
    // the new multiplier also covers the time that was left.
    earth->SetExtraEnergyPerSecondMultiplier(earth->ExtraEnergyPerSecondMultiplier() * factor);
    earth->EnergyGeneratedPerSecondMultiplierTimer += seconds;
}

void GiveTimeWarp(float seconds) {
    // The popup shows the amount that this call returns.
    const float energy = TimeTravelManager::AddGetTimeWarpEnergy(seconds, true);
    TimeTravelManager::Instance()->OpenPopup(GetText("you_time_travelled"), DataManager::GetString(energy));
}

DateTime ReadOrStart(Saved<DateTime>& date, DateTime first) {
    // Writes the date back even when it was present. Once it is stored, later calls return it and
    // ignore their `first`.
    date = date.GetOr(first);
    return date;
}

}  // namespace game
