#pragma once

#include "engine/core/Math.h"
#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"
#include "game/state/World.h"

namespace game {

// The saved level of one world. The two Mars stages share theirs.
struct LevelProgress {
    explicit LevelProgress(World world);

    engine::Saved<int> level;
    engine::Saved<float> fillDuration;
    engine::Saved<float> elapsedTime;
};

// The player's level in the active world: a bar that fills with play, then turns into a button with a reward.
class LevelUp : public Singleton<LevelUp> {
public:
    static void Describe(engine::TypeBuilder<LevelUp>& type);

    // Loads the active world's bar and starts it.
    void SetElapsedTime();
    void StartFilling();
    void StopFilling() { filling_.Stop(); }
    // Raises the level and starts the bar again. Every reward ends with it.
    void closeRewardPanel();

    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Image> fillImg;  // its parent is the whole bar
    engine::Ref<engine::Button> levelupBtn;
    engine::Ref<engine::Node> LevelUpHandObj;
    engine::Ref<engine::Node> RewardPanel;  // holds the LevelUp_PopUp
    engine::Color world1FillImgColor, marsFillImgColor, world2FillImgColor, mars2FillImgColor;

private:
    void OnCreate() override;
    engine::Routine FillImage();
    void SetElapsed(float seconds);
    void ShowBar(bool shown);
    void ShowButton();
    void ShowLevel();
    void CancelButtonPulse();
    void OnLevelUpButtonClicked();
    void ManageLevel();

    int level_ = 1;
    float fillDuration_ = 30;
    float elapsedTime_ = 0;
    engine::RoutineHandle filling_;
};

}  // namespace game
