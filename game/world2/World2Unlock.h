#pragma once

#include "game/state/Singleton.h"
#include "game/state/WorldManager.h"

namespace engine {
class VideoPlayer;
}

namespace game {

// The two popups that sell the way to the second Earth. The world switch lets everyone in at present, so no control
// opens them: they would sell what is free.
class World2Unlock : public Singleton<World2Unlock> {
public:
    static void Describe(engine::TypeBuilder<World2Unlock>& type);

    // The first popup until Earth has micro-organisms, and from then on the second.
    void Open();

    // A preview, and a fixed price in gems
    void OpenUnlockingWorld2Popup1();
    void CloseUnlockingWorld2Popup1();
    void ForceDiamondUnlock();

    // A countdown, to be cut short by videos or by gems
    void OpenUnlockingWorld2Popup();
    void CloseUnlockingWorld2Popup();
    void ShowCountdown(const std::optional<UnlockCountdown>& countdown);
    void WatchVideoToUnlockWorld2();
    void DiamondToUnlockWorld2();
    engine::Saved<int> VideosWatchedToUnlockWorld2{"VideosWatchedToUnlockWorld2"};
    int Diamonds_To_Unlock_World2 = 120;

private:
    void WatchedVideoToUnlockWorld2();
    void ShowVideoCount() const;
    static void Unlock();

    engine::Ref<engine::Node> g_UnlockWorld2Popup, g_UnlockWorld2Popup1;
    engine::Ref<engine::Label> t_UnlockDiamondsText, t_UnlockingWorld2Message, t_UnlockNumberOfWatchText;
    engine::Ref<engine::Label> t_ForceUnlockDiamondText;
    engine::Ref<engine::VideoPlayer> UnlockWOrld2_Player;
};

}  // namespace game
