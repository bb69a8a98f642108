/*
 * Runs a timed loading screen whose bar follows a tween, not real loading work. OnStart sets up
 * the texts and schedules LoadProgress, which calls FinishIn; when the tween ends, SetOnComplete
 * removes the screen and refreshes the active world.
 */
#include "game/state/loading/FirstLoadingManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/presentation/text/QuoteManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

void FirstLoadingManager::Describe(TypeBuilder<FirstLoadingManager>& type) {
    type.Field("g_Loading", &FirstLoadingManager::g_Loading)
        .Field("t_Loading", &FirstLoadingManager::t_Loading)
        .Field("t_Proverb", &FirstLoadingManager::t_Proverb)
        .Field("i_Progress", &FirstLoadingManager::i_Progress);
}

void FirstLoadingManager::OnStart() {
    InvokeRepeating(0.1f, 5, &FirstLoadingManager::ChangeProverb);
    t_Loading->SetText(GetText("loading"));
    UpdateProgress(0);
    // With the one-second fill that follows, the screen lasts about 1.7 seconds from here.
    Invoke(0.7f, &FirstLoadingManager::LoadProgress);
}

void FirstLoadingManager::ChangeProverb() {
    t_Proverb->SetText(QuoteManager::Instance()->GetRandomQuote());
}

void FirstLoadingManager::LoadProgress() {
    SetTextIfPresent(UIManager::Instance()->t_2XDiamondCost, DataManager::GetString(RemoteParameters::Energy2X_Cost));
    FinishIn(1);
}

void FirstLoadingManager::FinishIn(float seconds) {
    // Starts from the present fill, so a call at 0.4 covers the remaining 0.6 in the given time
    // and the bar doesn't jump back.
    Tween::Value(this, i_Progress->fillAmount, 1, seconds, [this](float value) {
        UpdateProgress(value);
    }).OnComplete(this, &FirstLoadingManager::SetOnComplete);
}

void FirstLoadingManager::UpdateProgress(float value) {
    i_Progress->fillAmount = value;
}

void FirstLoadingManager::SetOnComplete() {
    // The proverbs repeat every 5 seconds until cancelled, and hiding the screen is a separate
    // step.
    CancelInvoke(&FirstLoadingManager::ChangeProverb);
    g_Loading->SetActive(false);
    GameManager::ShowLoadingOverlay(false);
    // A locked world has its screen removed too, but its elements and energies are not checked.
    if (!ActiveEconomy().IsUnlocked()) return;
    WorldManager::Active()->CheckElements();
    WorldManager::Active()->CheckEnergies();
}

}  // namespace game
