#pragma once

#include "game/state/Singleton.h"

namespace game {

// The loading screen that covers the game scene's start, with its bar and proverbs.
class FirstLoadingManager : public Singleton<FirstLoadingManager> {
public:
    static void Describe(engine::TypeBuilder<FirstLoadingManager>& type);

    // Runs the bar to its end over that time, then ends the screen.
    void FinishIn(float seconds);
    // Ends the screen and refreshes the active world's cards. It may be called any number of times.
    void SetOnComplete();

    engine::Ref<engine::Node> g_Loading;
    engine::Ref<engine::Label> t_Loading, t_Proverb;
    engine::Ref<engine::Image> i_Progress;

private:
    void OnStart() override;
    void ChangeProverb();
    void LoadProgress();
    void UpdateProgress(float value);
};

}  // namespace game
