#pragma once

#include <string>

#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"

namespace game {

// Offers one of three bundles for some hours of each day.
class LimitedOfferManager : public Singleton<LimitedOfferManager> {
public:
    using LabelRef = engine::Ref<engine::Label>;

    static void Describe(engine::TypeBuilder<LimitedOfferManager>& type);

    // Once a second in every world: opens and closes the window, and writes the countdowns.
    void CalcualteOfferTime();

    void OpenLimitedOfferScreen();
    void CloseLimitedOfferScreen();
    // Grants the bundle. The next window opens a day later.
    void BuyLimitedTimeOffer();

    // Set in the scene
    engine::Ref<engine::Node> g_LimitedOfferScreen;
    NodeList g_LimitedOffers;                                  // a panel for each bundle
    engine::List<LabelRef> gemLabels, spinLabels, timeLabels;  // and its three lines
    engine::Ref<engine::Node> g_LimitedOfferBtn, g_BonusOfferRow;
    LabelRef t_OfferTimerScreen, t_OfferTimerHomeScreen;

private:
    int CurrentSelectedOffer();
    void Schedule(engine::DateTime start);
    void ShowCountdown(const std::string& clock);
    void SetOffer();

    engine::Saved<engine::DateTime> NextTimeForNewOffer{"NextTimeForNewOffer"};  // when the window starts
    engine::Saved<int> selected_{"CurrentSelectedOffer"};
};

}  // namespace game
