/*
 * Fills a bar second by second for the active world, then swaps it for a pulsing button that leads
 * to the reward panel. SetElapsedTime loads the saved progress and starts the FillImage routine, a
 * click stops that routine and opens the panel, and closeRewardPanel raises the level and starts
 * the next bar. level_, fillDuration_ and elapsedTime_ mirror the saved LevelProgress, so a change
 * to one has to reach the other.
 */
#include "game/state/level/LevelUp.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/level/LevelUp_PopUp.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFirstLevelSeconds = 30;
constexpr float kLaterLevelSeconds = 180;
// Indexed by World. Both Mars entries hold the same prefix, so the two stages read and write the
// same keys, such as marsLevel.
constexpr PerWorld<std::string_view> kKeyPrefixes = {{"world1", "mars", "world2", "mars"}};

}  // namespace

LevelProgress::LevelProgress(World world)
    : level(Concat(kKeyPrefixes[world], "Level"), 1, AtLeast(1)),
      fillDuration(Concat(kKeyPrefixes[world], "fillDuration"), kFirstLevelSeconds, AtLeast(1.f)),
      elapsedTime(Concat(kKeyPrefixes[world], "elapsedTime"), 0, AtLeast(1.f)) {}

void LevelUp::Describe(TypeBuilder<LevelUp>& type) {
    type.Field("levelText", &LevelUp::levelText)
        .Field("fillImg", &LevelUp::fillImg)
        .Field("levelupBtn", &LevelUp::levelupBtn)
        .Field("LevelUpHandObj", &LevelUp::LevelUpHandObj)
        .Field("RewardPanel", &LevelUp::RewardPanel)
        .Field("world1FillImgColor", &LevelUp::world1FillImgColor)
        .Field("marsFillImgColor", &LevelUp::marsFillImgColor)
        .Field("world2FillImgColor", &LevelUp::world2FillImgColor)
        .Field("mars2FillImgColor", &LevelUp::mars2FillImgColor);
}

void LevelUp::OnCreate() {
    fillImg->fillAmount = 0;
    levelupBtn->GetNode()->SetActive(false);
    levelupBtn->onClick.Add(this, &LevelUp::OnLevelUpButtonClicked);
}

// A button or a popup that is waiting stays, and now belongs to this world.
void LevelUp::SetElapsedTime() {
    const LevelProgress saved(ActiveWorld());
    level_ = saved.level;
    fillDuration_ = saved.fillDuration;
    elapsedTime_ = saved.elapsedTime;

    // Same order as kKeyPrefixes. The Mars stages share their progress but keep separate colours.
    const PerWorld<Color> colors = {{world1FillImgColor, marsFillImgColor, world2FillImgColor, mars2FillImgColor}};
    fillImg->color = colors[ActiveWorld()];
    ShowLevel();
    StartFilling();
}

void LevelUp::StartFilling() {
    // Without this a second FillImage could run beside the first and count every second twice.
    StopFilling();
    ShowBar(true);
    filling_ = StartRoutine(FillImage());
}

// Goes on from elapsedTime_, so 15 saved seconds of 30 start the bar at 0.5. The time is saved
// after each one-second wait.
Routine LevelUp::FillImage() {
    while (elapsedTime_ < fillDuration_) {
        fillImg->fillAmount = elapsedTime_ / fillDuration_;
        co_await Seconds(1);
        SetElapsed(elapsedTime_ + 1);
    }
    fillImg->fillAmount = 1;

    if (TutorialProgress::Get().LevelUpHand == 0) {
        // One hand at a time.
        while (TutorialManager::Instance()->g_HandObj->Active()) {
            co_await Seconds(1);
            // Repeated while the other hand is up, so the player can already click; the click then
            // ends this routine.
            ShowButton();
        }
        TutorialProgress::Get().LevelUpHand = 1;
        LevelUpHandObj->SetActive(true);
    }
    ShowButton();
    Tween::Scale(levelupBtn->GetNode(), 1.1f, 0.35f).Ease(Easing::InOutQuad).PingPong();
    SetElapsed(0);
}

void LevelUp::SetElapsed(float seconds) {
    elapsedTime_ = seconds;
    LevelProgress(ActiveWorld()).elapsedTime = seconds;
}

void LevelUp::ShowBar(bool shown) {
    fillImg->GetNode()->Parent()->SetActive(shown);
}

void LevelUp::ShowButton() {
    ShowBar(false);
    // Clears a pulse left from an earlier bar, so the one FillImage starts next begins at scale 1
    // and doesn't stack.
    CancelButtonPulse();
    levelupBtn->GetNode()->SetActive(true);
}

void LevelUp::ShowLevel() {
    levelText->SetText(Concat(GetText("title.level"), " ", level_));
}

void LevelUp::CancelButtonPulse() {
    Tween::CancelAll(levelupBtn->GetNode());
    // A cancelled pulse can leave the button anywhere between 1 and 1.1.
    levelupBtn->GetNode()->SetLocalScale(Vec3(1));
}

void LevelUp::OnLevelUpButtonClicked() {
    // A routine that was waiting for the tutorial's hand would bring the button back, and with it a second reward.
    StopFilling();
    CancelButtonPulse();
    levelupBtn->GetNode()->SetActive(false);
    LevelUpHandObj->SetActive(false);
    fillImg->fillAmount = 0;
    ShowBar(true);

    RewardPanel->SetActive(true);
    LevelUp_PopUp::Instance()->UpdateEnergyImage();
    // Both Mars stages report under the Mars tag.
    const World world = IsMars(ActiveWorld()) ? World::Mars : ActiveWorld();
    AnalyticsManager::Instance()->LogLevelUpEvent(Concat(InfoOf(world).analyticsTag, ":level_open"));
}

void LevelUp::closeRewardPanel() {
    ParticleManager::Instance()->GenerateEnergyGainParticle(fillImg->GetNode());
    // Raised first and then saved, so level 1 stores 2. ManageLevel has to come before
    // StartFilling, or the new bar would start with the old duration.
    LevelProgress(ActiveWorld()).level = ++level_;
    ManageLevel();
    RewardPanel->SetActive(false);
    StartFilling();
}

void LevelUp::ManageLevel() {
    ShowLevel();
    fillDuration_ = kLaterLevelSeconds;
    LevelProgress(ActiveWorld()).fillDuration = fillDuration_;
}

}  // namespace game
