#pragma once

#include <functional>
#include <optional>

#include "game/state/Singleton.h"
#include "game/state/WorldManager.h"

namespace engine {
class VideoPlayer;
}

namespace game {

// The popup that shows the wait for Mars and sells the way past it, for videos or for gems. One unlock opens both
// stages.
class MarsUnlock : public Singleton<MarsUnlock> {
public:
    static void Describe(engine::TypeBuilder<MarsUnlock>& type);

    void OpenUnlockingMarsPopup();
    void CloseUnlockingMarsPopup();
    void ShowCountdown(const std::optional<UnlockCountdown>& countdown);

    // Its buttons
    void WatchVideoToUnlockMars();
    void DiamondToUnlockMars();
    void OpenUnlockingMarsPopup1();  // a preview of the colony
    void CloseUnlockingMarsPopup1();

    engine::Saved<int> VideosWatchedToUnlockMars{"VideosWatchedToUnlockMars"};

private:
    void StepCountdown();
    void WatchedVideoToUnlockMars();
    void ShowVideoCount() const;
    void Unlock(std::function<void()> afterMessage = {});
    void PointAtMars();

    int Diamonds_To_Unlock_Mars = 120;  // until the countdown says otherwise

    // Set in the scene
    engine::Ref<engine::Node> g_UnlockMarsPopup, g_UnlockMarsPopup1;
    engine::Ref<engine::Label> t_UnlockingMarsTimer;  // on the Mars button
    engine::Ref<engine::Label> t_UnlockingMarsMessage, t_UnlockNumberOfWatchText, t_UnlockDiamondsText;
    engine::Ref<engine::VideoPlayer> UnlockMars_Player;
    engine::Ref<engine::Image> previewPicture;
};

}  // namespace game
