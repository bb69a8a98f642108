#pragma once

#include <string>

#include "engine/prefs/Saved.h"
#include "game/state/Limits.h"
#include "game/state/RemoteParameters.h"
#include "game/state/Singleton.h"

namespace engine {
class ScrollView;
}

namespace game {

enum class Subscription { Weekly, Monthly, Yearly };

// The store screen, and what its offers leave behind: the removal of ads and the subscriptions, whose bodies are in
// StoreManagerEntitlements.cpp. Taking an offer grants it at once.
class StoreManager : public Singleton<StoreManager> {
public:
    static constexpr int FREE_DIAMONDS = 3;

    static void Describe(engine::TypeBuilder<StoreManager>& type);

    // Refreshes the items, as the store or the time-travel screen opens.
    void Init();

    // Free gems: once a calendar day for nothing, and then for videos, which Earth's tick refills.
    void FreeDiamonds();
    bool IsFreeDiamondsAvailable() const;
    engine::Saved<int> CurrentWatchSFreeDiamondsAvailable{"CurrentWatchSFreeDiamondsAvailable",
                                                          RemoteParameters::Rewarded_Number_Diamonds,
                                                          ACount().Then(&ShowVideosLeft)};
    engine::DateTime NextTimeForWatchAdsFreeDiamondsAvailable();
    void SetNextTimeForWatchAdsFreeDiamondsAvailable(engine::DateTime time) { nextRefill_ = time; }

    // Items
    void WatchAndGetEnergy();  // always for Earth
    void Buy2XTimeWithPremiumCurrency();
    void Buy2XTimeWithVideo();
    void BuySpinWheels();
    void TimeTravel(int index);
    void PurchaseEnergy(int index);  // gem packs 1 to 5
    void TakeMars();
    void TakeVIPPack();  // no ads and double production, both for good

    // The removal of ads, which also turns videos into skips
    void GrantRemoveAds(bool isForever);
    void DisableAds();
    void EnableAds();
    // Switches ads off or on by the stored end of the removal.
    void CheckRemoveAdsStatus();
    // The offer that follows an interstitial
    void ShowNoAdsScreenObj();

    // Subscriptions, which never end
    void Subscribe(Subscription plan);
    // For a subscriber: pays the daily gems if they are due, and keeps ads off and the worlds open.
    void CheckForSubscriptionAndAward();
    void OpenSubscriptionScreen();
    void CloseSubscriptionScreen();
    // Offers the subscriptions shortly after every start but the first.
    void InvokeVIPScreenStart();
    engine::Saved<bool> IsWeeklySubscriptionActive{"IsWeeklySubscriptionActive"};
    engine::Saved<bool> IsMonthlySubscriptionActive{"IsMonthlySubscriptionActive"};
    engine::Saved<bool> IsYearlySubscriptionActive{"IsYearlySubscriptionActive"};

    // Set in the scene
    engine::List<int> packGems;
    engine::List<engine::Ref<engine::Label>> packLabels;
    engine::Ref<engine::ScrollView> storeScrollRect;
    engine::Ref<engine::Button> b_Watch, b_WatchNew;  // gems for a video, in the store and beside time travel
    engine::Ref<engine::Node> g_FreeDiamondButton, g_FreeDiamondButtonNotification, g_FreeWatchDiamondButton;
    engine::Ref<engine::Node> g_MarsStore, g_RemoveAdsStore, g_RemoveVIPPackStore;
    engine::Ref<engine::Node> NoAdsScreenObj, RemoveAdsParentObj;
    engine::Ref<engine::Node> g_SubscriptionScreen;
    engine::Ref<engine::Button> b_WeeklySubs, b_MonthlySubs, b_YearlySubs;
    engine::Ref<engine::Label> t_2XScreenTimeText;

private:
    void OnStart() override;
    void OnPause(bool paused) override;

    static int ShowVideosLeft(int count);
    void CheckForFreeDiamonds();
    void ShowFreeDiamondButtons(bool daily, bool video) const;
    void GetFreeDiamond();
    void WatchedFreeDiamonds();
    static void MoreEnergyAfterVideo();
    static void Buy2XtTime();

    void ReviewEntitlements();
    std::optional<engine::DateTime> RemovalEnd() const;
    void PayDailyGemsIfDue();
    void EnableSubscriptionButtons() const;
    void CheckAndOpenSubscription();

    // "5:3:2030,6:3:2030"
    engine::Saved<std::string> DiamondsObtainedForDates{"DiamondsObtainedForDates"};
    engine::Saved<engine::DateTime> nextRefill_{"NextTimeForWatchAdsFreeDiamondsAvailable"};
    engine::Saved<std::string> removeAdsExpire{"removeAdsExpire"};  // local time, in ticks
    engine::Saved<engine::DateTime> LastSubscriptionDiamondDate{"LastSubscriptionDiamondDate"};
    engine::Saved<bool> isFirstOpen_Subs{"isFirstOpen_Subs", true};
};

}  // namespace game
