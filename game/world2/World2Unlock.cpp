/*
 * Runs the two popups that open the second Earth, with every successful route ending in Unlock.
 * Open chooses the popup by the player's progress on Earth. The first asks a fixed price in gems;
 * the second takes either gems, at a price that ShowCountdown keeps up to date, or a number of
 * videos counted in a saved value. On the gem routes the spending comes first, and nothing is
 * unlocked if it fails.
 */
#include "game/world2/World2Unlock.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "game/elements/earth/Element.h"
#include "game/live/ads/RewardedVideo.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/Gems.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

void World2Unlock::Describe(TypeBuilder<World2Unlock>& type) {
    using Self = World2Unlock;
    type.Field("g_UnlockWorld2Popup", &Self::g_UnlockWorld2Popup)
        .Field("g_UnlockWorld2Popup1", &Self::g_UnlockWorld2Popup1)
        .Field("t_UnlockDiamondsText", &Self::t_UnlockDiamondsText)
        .Field("t_UnlockingWorld2Message", &Self::t_UnlockingWorld2Message)
        .Field("t_UnlockNumberOfWatchText", &Self::t_UnlockNumberOfWatchText)
        .Field("t_ForceUnlockDiamondText", &Self::t_ForceUnlockDiamondText)
        .Field("UnlockWOrld2_Player", &Self::UnlockWOrld2_Player)
        .Method("CloseUnlockingWorld2Popup1", &Self::CloseUnlockingWorld2Popup1)
        .Method("ForceDiamondUnlock", &Self::ForceDiamondUnlock)
        .Method("CloseUnlockingWorld2Popup", &Self::CloseUnlockingWorld2Popup)
        .Method("WatchVideoToUnlockWorld2", &Self::WatchVideoToUnlockWorld2)
        .Method("DiamondToUnlockWorld2", &Self::DiamondToUnlockWorld2);
}

void World2Unlock::Open() {
    const bool isWithinReach = GameManager::Instance()->Elements[GameManager::kMicroOrganism]->IsActivated();
    isWithinReach ? OpenUnlockingWorld2Popup() : OpenUnlockingWorld2Popup1();
}

void World2Unlock::Unlock() {
    // Takes no payment and closes no popup: the caller has settled the price before this, and
    // closes its own popup after it.
    Economy(World::Earth2).Unlock();
    GameManager::Instance()->OpenPopup(GetText("unlocked_world2"), GetText("unlocking_world2_message"));
    DataManager::Instance()->g_MarsButton->SetActive(true);
}

void World2Unlock::OpenUnlockingWorld2Popup1() {
    // The image on the player's own node is given the texture the player draws into, so the video
    // shows inside the popup.
    UnlockWOrld2_Player->GetNode()->Get<Image>()->sprite = Sprite::FromTexture(UnlockWOrld2_Player->target);
    UnlockWOrld2_Player->Play();
    t_ForceUnlockDiamondText->SetText(ToText(RemoteParameters::Diamonds_To_ForceUnlock_World2));
    g_UnlockWorld2Popup1->SetActive(true);
}

void World2Unlock::CloseUnlockingWorld2Popup1() {
    UnlockWOrld2_Player->Stop();
    g_UnlockWorld2Popup1->SetActive(false);
}

void World2Unlock::ForceDiamondUnlock() {
    // Too few gems leave the popup open with nothing changed, whereas DiamondToUnlockWorld2 closes
    // its popup either way.
    if (!Gems::TrySpend(RemoteParameters::Diamonds_To_ForceUnlock_World2)) return;
    Unlock();
    CloseUnlockingWorld2Popup1();
}

void World2Unlock::OpenUnlockingWorld2Popup() {
    t_UnlockDiamondsText->SetText(ToText(Diamonds_To_Unlock_World2));
    ShowVideoCount();
    g_UnlockWorld2Popup->SetActive(true);
}

void World2Unlock::CloseUnlockingWorld2Popup() {
    g_UnlockWorld2Popup->SetActive(false);
}

void World2Unlock::ShowCountdown(const std::optional<UnlockCountdown>& countdown) {
    // Without a countdown only the message is cleared. The price keeps its last value, which is
    // 120 until a first countdown has set another.
    if (!countdown) return t_UnlockingWorld2Message->SetText("");
    Diamonds_To_Unlock_World2 = countdown->gems;
    t_UnlockingWorld2Message->SetText(Concat(GetText("unlocking_world2_in"), "\n", countdown->clock));
}

void World2Unlock::ShowVideoCount() const {
    t_UnlockNumberOfWatchText->SetText(
        Concat(VideosWatchedToUnlockWorld2.Get(), "/", RemoteParameters::RVs_To_Unlock_World2));
}

void World2Unlock::WatchVideoToUnlockWorld2() {
    SoundManager::Instance()->PlaySFX(0);
    WatchVideo("UnlockWorld2", [self = Ref(this)] { self->WatchedVideoToUnlockWorld2(); });
}

void World2Unlock::WatchedVideoToUnlockWorld2() {
    VideosWatchedToUnlockWorld2 += 1;
    // The count is shown before it is compared, so the last video is seen to count too. With a
    // target of 3, the first two videos show 1/3 and 2/3 and return here; the third shows 3/3 and
    // unlocks.
    ShowVideoCount();
    if (VideosWatchedToUnlockWorld2 < RemoteParameters::RVs_To_Unlock_World2) return;
    Unlock();
    CloseUnlockingWorld2Popup();
}

void World2Unlock::DiamondToUnlockWorld2() {
    if (Gems::TrySpend(Diamonds_To_Unlock_World2)) Unlock();
    CloseUnlockingWorld2Popup();
}

}  // namespace game
