/*
 * Runs the popup that waits for Mars to unlock, and the two ways to shorten the wait. While the
 * popup is open, StepCountdown repeats every second, has GameManager update the lock and closes
 * the popup once Mars is unlocked. ShowCountdown receives the remaining time and the gem price,
 * and DiamondToUnlockMars later charges that stored price. Videos are counted one by one until
 * enough are watched. Both ways end in Unlock, which changes the economy, announces it and steps
 * the countdown once more.
 */
#include "game/mars/MarsUnlock.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

void MarsUnlock::Describe(TypeBuilder<MarsUnlock>& type) {
    using Self = MarsUnlock;
    type.Field("g_UnlockMarsPopup", &Self::g_UnlockMarsPopup)
        .Field("g_UnlockMarsPopup1", &Self::g_UnlockMarsPopup1)
        .Field("t_UnlockingMarsTimer", &Self::t_UnlockingMarsTimer)
        .Field("t_UnlockingMarsMessage", &Self::t_UnlockingMarsMessage)
        .Field("t_UnlockNumberOfWatchText", &Self::t_UnlockNumberOfWatchText)
        .Field("t_UnlockDiamondsText", &Self::t_UnlockDiamondsText)
        .Field("UnlockMars_Player", &Self::UnlockMars_Player)
        .Field("previewPicture", &Self::previewPicture)
        .Method("CloseUnlockingMarsPopup", &Self::CloseUnlockingMarsPopup)
        .Method("WatchVideoToUnlockMars", &Self::WatchVideoToUnlockMars)
        .Method("DiamondToUnlockMars", &Self::DiamondToUnlockMars)
        .Method("OpenUnlockingMarsPopup1", &Self::OpenUnlockingMarsPopup1)
        .Method("CloseUnlockingMarsPopup1", &Self::CloseUnlockingMarsPopup1);
}

// The countdown belongs to Earth's tick, but the popup also opens in worlds where that does not run.
void MarsUnlock::OpenUnlockingMarsPopup() {
    g_UnlockMarsPopup->SetActive(true);
    // Opening the popup twice would otherwise leave two repeats running side by side.
    CancelInvoke(&MarsUnlock::StepCountdown);
    InvokeRepeating(1, 1, &MarsUnlock::StepCountdown);
    // The first repeat comes only after a second, so this step fills the texts at once.
    StepCountdown();
}

void MarsUnlock::CloseUnlockingMarsPopup() {
    CancelInvoke(&MarsUnlock::StepCountdown);
    // The preview is closed along with the popup, which also stops its video player.
    CloseUnlockingMarsPopup1();
    g_UnlockMarsPopup->SetActive(false);
}

void MarsUnlock::StepCountdown() {
    GameManager::Instance()->UpdateMarsLock();
    // Catches every way of unlocking, including a wait that simply runs out while the popup is
    // open.
    if (Economy(World::Mars).IsUnlocked()) CloseUnlockingMarsPopup();
}

void MarsUnlock::ShowCountdown(const std::optional<UnlockCountdown>& countdown) {
    // Without a countdown the timer on the Mars button goes blank, and the popup's own texts and
    // the gem price stay as they were.
    t_UnlockingMarsTimer->SetText(countdown ? countdown->clock : "");
    if (!countdown) return;
    Diamonds_To_Unlock_Mars = countdown->gems;
    t_UnlockDiamondsText->SetText(ToText(Diamonds_To_Unlock_Mars));
    t_UnlockingMarsMessage->SetText(Concat(GetText("unlocking_mars_in"), "\n", countdown->clock));
    ShowVideoCount();
}

void MarsUnlock::ShowVideoCount() const {
    t_UnlockNumberOfWatchText->SetText(
        Concat(VideosWatchedToUnlockMars.Get(), "/", RemoteParameters::RVs_To_Unlock_Mars));
}

void MarsUnlock::WatchVideoToUnlockMars() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("UnlockMars", [self = Ref(this)] { self->WatchedVideoToUnlockMars(); });
}

void MarsUnlock::WatchedVideoToUnlockMars() {
    // The count is a saved value, so videos watched in an earlier session still count.
    VideosWatchedToUnlockMars += 1;
    ShowVideoCount();
    // If three videos are required, the first two return here with 1 < 3 and 2 < 3, and the third
    // goes on to unlock.
    if (VideosWatchedToUnlockMars < RemoteParameters::RVs_To_Unlock_Mars) return;
    Unlock([self = Ref(this)] { self->PointAtMars(); });
}

// Only once the message has closed, as that covers the button.
void MarsUnlock::PointAtMars() {
    const auto data = DataManager::Instance();
    TutorialManager::Instance()->AnimateHand(data->g_MarsButton, "", false, true, false);
    // Serves once: the first activation of any world, not just Mars, removes the listener and
    // takes the hand away.
    data->WorldActivated.Add(this, [this](World) {
        DataManager::Instance()->WorldActivated.RemoveAll(this);
        TutorialManager::Instance()->DisableHand();
    });
}

void MarsUnlock::DiamondToUnlockMars() {
    CloseUnlockingMarsPopup();
    // When the gems do not suffice, nothing is unlocked. This way passes no callback, so no hand
    // points at the Mars button afterwards.
    if (Gems::TrySpend(Diamonds_To_Unlock_Mars)) Unlock();
}

void MarsUnlock::Unlock(std::function<void()> afterMessage) {
    Economy(World::Mars).Unlock();
    GameManager::Instance()->OpenPopup(GetText("unlocked_Mars"), GetText("unlocking_mars_message"),
                                       std::move(afterMessage));
    // Updates the lock now instead of at the next repeat, and so closes a popup that is still open
    // after the last video.
    StepCountdown();
}

void MarsUnlock::OpenUnlockingMarsPopup1() {
    UnlockMars_Player->Play();
    // The picture is made from the texture the player renders into, so it shows the video itself.
    previewPicture->sprite = Sprite::FromTexture(UnlockMars_Player->target);
    g_UnlockMarsPopup1->SetActive(true);
}

void MarsUnlock::CloseUnlockingMarsPopup1() {
    UnlockMars_Player->Stop();
    g_UnlockMarsPopup1->SetActive(false);
}

}  // namespace game
