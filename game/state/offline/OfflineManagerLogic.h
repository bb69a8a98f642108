#pragma once

#include <string>

#include "game/state/Singleton.h"

namespace engine {
class RectTransform;
}

namespace game {

// Offers Earth's two permanent offline products, a 6-hour cap and a threefold share, and shows what they earned.
class OfflineManagerLogic : public Singleton<OfflineManagerLogic> {
public:
    static void Describe(engine::TypeBuilder<OfflineManagerLogic>& type);

    // Whether a product is left to offer, and whether it is offered in the active world.
    static bool IsOfferAvailable();
    static bool IsAvailable();

    // The ways in: the store's banner, the offline screen's button and the HUD's
    void RefreshBanner();
    void RefreshOfflineScreenButton();
    void RefreshHUDButton(bool isEarthActive);
    void RefreshAllEntryPoints();

    // The popup, opened from the offline screen (0), the HUD (1) or the store (2)
    void OpenPopup(int openFrom);
    void ClosePopup();
    void BuyOffline6HourIAP_W1();
    void BuyOffline5XIAP_W1();
    void BuyOfflineComboIAP_W1();

    // The offline screen's card, which shows what the owned products added on Earth
    void RefreshOfflineEarningsCard();
    void SetAwayVsMaxTimeUI();

    // Set in the scene; all but the popup are optional.
    engine::Ref<engine::Node> g_OfflineManagersBanner, g_OfflineManagersHUDButton, g_OfflineManagersOfflineScreenButton;
    engine::Ref<engine::Node> g_OfflineManagersPopup, g_Offline6HourButton, g_Offline5XButton, g_OfflineComboButton;
    engine::Ref<engine::Label> t_AwayVsMaxTime;
    engine::Ref<engine::Node> g_6HourEarningObject, g_3XMoreEarningObject, g_ManagerLeaderObject;
    engine::Ref<engine::Label> t_6HourCollectedTime, t_3XBaseEarnings, t_LeaderBaseEarnings;
    engine::Ref<engine::Image> i_6HourProgress;
    engine::Ref<engine::RectTransform> t_bg;

private:
    void OnCreate() override;
    void RefreshButtons();
    void RefreshAfterPurchase();
    void CloseIfBothPurchased();
    void SetCollectedTimeUI();
    static std::string BuildBaseEarningsLine();
};

}  // namespace game
