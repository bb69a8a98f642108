/*
 * Runs the locked, introduced and inviting phases of a mini-game's button. OnStart shows the saved
 * state, and Activate waits for the tutorial before StartTimer begins the countdown. At zero,
 * UpdateLiveOpsTime unlocks the button and introduces it once, then a dot appears after a delay.
 * The countdown and the wait for the dot share one routine handle, so starting either has to stop
 * the other. Entering the mini-game stops both, and leaving it calls StartTimer again.
 */
#include "game/minigames/common/EntryTimer.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/GameManager.h"

namespace Pendrel {

using namespace engine;

using game::TutorialManager;
using game::TutorialProgress;

namespace {
// Both delays are in seconds: 600 shows as 10:00.
constexpr float kCountdown = 600;
constexpr int kDotDelay = 60;
}  // namespace

EntryTimer::EntryTimer(int number, game::World world, std::string key)
    : LiveOpsTimer(std::move(key), kCountdown), number_(number), world_(world) {}

void EntryTimer::Describe(TypeBuilder<EntryTimer>& type) {
    type.Field("OpsBtn", &EntryTimer::OpsBtn)
        .Field("TimeBG", &EntryTimer::TimeBG)
        .Field("_DaysTxt", &EntryTimer::_DaysTxt)
        .Field("RedDotObj", &EntryTimer::RedDotObj)
        .Field("NoOfDays", &EntryTimer::NoOfDays);
}

void EntryTimer::OnCreate() {
    const auto manager = game::GameManager::Instance();
    // Both timers hear both events, so each one picks out its own number.
    manager->LiveOpsEntered.Add(this, [this](int number) {
        if (number == number_) StopOpsDotTime();
    });
    manager->LiveOpsLeft.Add(this, [this](int number) {
        if (number == number_) StartTimer();
    });
}

void EntryTimer::OnStart() {
    // No countdown is longer than the first, whatever a damaged save may hold.
    if (!(LiveOpsTimer <= kCountdown)) LiveOpsTimer = kCountdown;
    // UpdateLiveOpsTime is not used here, since it could introduce the button before Activate's
    // conditions hold.
    ShowLocked(LiveOpsTimer > 0);
    if (LiveOpsTimer <= 0) CallOpsDotTime(kDotDelay, true);
    Activate();
}

// May be called again at any time: the stop comes first, so two countdowns never run side by side.
// At zero it arms the dot, and the update makes up for an introduction that is still due.
void EntryTimer::StartTimer() {
    StopOpsDotTime();
    if (LiveOpsTimer <= 0) CallOpsDotTime(kDotDelay, true);
    UpdateLiveOpsTime();
    if (LiveOpsTimer > 0) OpsTimeIEnum = StartRoutine(CountDown());
}

Routine EntryTimer::CountDown() {
    while (LiveOpsTimer > 0) {
        // Counts before it waits, so a start at 600 shows 09:59 at once. A fraction may end below
        // zero, which is why the tests use <= 0.
        LiveOpsTimer -= 1;
        UpdateLiveOpsTime();
        co_await Seconds(1);
    }
}

void EntryTimer::UpdateLiveOpsTime() {
    ShowLocked(LiveOpsTimer > 0);
    if (LiveOpsTimer <= 0 && Introduction() == 0) Introduce();
}

void EntryTimer::ShowLocked(bool locked) {
    OpsBtn->interactable = !locked;
    TimeBG->SetActive(locked);
    // The backslashes make the colon a literal in the time format: 599 seconds gives 09:59.
    if (locked) _DaysTxt->SetText(ToText(TimeSpan::FromSeconds(LiveOpsTimer), "mm\\:ss"));
}

// Returns the saved value by reference, so that Introduce can write through it.
Saved<int>& EntryTimer::Introduction() const {
    return number_ == 1 ? TutorialProgress::Get().LiveOpsTutorialLevel : TutorialProgress::Get().LiveOpsTutorialLevel2;
}

void EntryTimer::Introduce() {
    // First, since arming the dot takes any hand away.
    CallOpsDotTime(kDotDelay, true);
    CancelInvoke(&EntryTimer::UpdateLiveOpsTime);
    // In another world it tries again each second. The flag is still unset, so an introduction cut
    // short here stays due on the next run.
    if (!IsOwnWorldActive()) return Invoke(1, &EntryTimer::UpdateLiveOpsTime);

    Introduction() = 1;
    OnIntroduced();
    TutorialManager::Instance()->AnimateHand(OpsBtn->GetNode());
}

void EntryTimer::CallOpsDotTime(int tmpNo, bool isDot) {
    RedDotObj->SetActive(false);
    // A hand shown in the other world is left alone. In this one it is put away, unless every
    // prestige step is showing: then the hand stays and nothing new is armed.
    if (const auto hints = TutorialManager::Instance(); hints->g_HandObj->Active() && IsOwnWorldActive()) {
        if (TutorialProgress::kPrestige.AllAre(game::StepState::Showing)) return;
        hints->DisableHand();
    }
    StopOpsDotTime();
    OpsTimeIEnum = StartRoutine(Invite(tmpNo, isDot));
}

Routine EntryTimer::Invite(int seconds, bool isDot) {
    co_await Seconds(static_cast<float>(seconds));
    if (isDot) {
        RedDotObj->SetActive(true);
        if (!pulse_.IsRunning()) pulse_ = Tween::Scale(RedDotObj, 1.1f, 0.35f).Ease(Easing::InOutQuad).PingPong();
        co_return;
    }
    while (!IsOwnWorldActive()) co_await Seconds(1);
    TutorialManager::Instance()->ActiveHand(OpsBtn->GetNode(), -30);
}

void OpsTimeManager::OnCreate() {
    // The base call is needed, as it subscribes to entering and leaving.
    EntryTimer::OnCreate();
    game::NewTutorial::Instance()->MiniGameIntroduced.Add(this, [this] {
        // Stops the polling in Activate, which would otherwise start the timer a second time.
        CancelInvoke(&OpsTimeManager::Activate);
        StartTimer();
    });
}

void OpsTimeManager::Activate() {
    if (TutorialProgress::kWorldArrows.IsReached()) return StartTimer();
    // A player who skips the tutorial gets the button without its announcement.
    Invoke(1, &OpsTimeManager::Activate);
}

void OpsTimeManager::OnIntroduced() {
    game::NewTutorial::Instance()->OnOffButtons(false, true);
}

void OpsTimeManager2::Activate() {
    // Checks once a second until both conditions hold, and never starts in under a second. Once
    // started, the countdown no longer depends on the world.
    Invoke(1, [this] { TutorialProgress::kWorldArrows.IsReached() && IsOwnWorldActive() ? StartTimer() : Activate(); });
}

void OpsTimeManager2::OnIntroduced() {
    Invoke(5, [] { TutorialManager::Instance()->DisableHand(); });
}

}  // namespace Pendrel
