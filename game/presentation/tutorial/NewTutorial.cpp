// The start of the game, the intro and the god.

#include "game/presentation/tutorial/NewTutorial.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hints/TutorialProgress.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/view/ScrollRotate.h"

namespace game {

using namespace engine;

namespace {

// Positions in godTutorial, so the scene must list its panels in this order.
enum Panel { kFigure, kBubble, kContinue };

// Choices count from 0 but are reported from 1: choice 0 with "_selected" is logged as
// "world_1_selected".
void ReportChoice(int choice, std::string_view what) {
    AnalyticsManager::Instance()->LogBasicGAEvent(Concat("world_", choice + 1, what));
}

void ShowPanel(const Ref<Node>& panel) {
    // A tween still running on the panel would go on changing the scale that is set next.
    Tween::CancelAll(panel);
    panel->SetLocalScale(Vec3(1));
    panel->SetActive(true);
}

}  // namespace

void NewTutorial::Describe(TypeBuilder<NewTutorial>& type) {
    type.Field("introObj", &NewTutorial::introObj)
        .Field("TitleObj", &NewTutorial::TitleObj)
        .Field("World1Obj", &NewTutorial::World1Obj)
        .Field("World2Obj", &NewTutorial::World2Obj)
        .Field("tapToContinueBtn", &NewTutorial::tapToContinueBtn)
        .Field("godTutorial", &NewTutorial::godTutorial)
        .Field("godText", &NewTutorial::godText)
        .Field("Godspeech", &NewTutorial::Godspeech)
        .Field("audioSource", &NewTutorial::audioSource)
        .Method("SelectWorld1", &NewTutorial::SelectWorld1)
        .Method("SelectWorld2", &NewTutorial::SelectWorld2)
        .Method("OnSunTapped", &NewTutorial::OnSunTapped);
    type.Field("enableObjectBYQueue", &NewTutorial::enableObjectBYQueue)
        .Field("enableObjectBYQueue2", &NewTutorial::enableObjectBYQueue2)
        .Field("levelupchildObject", &NewTutorial::levelupchildObject)
        .Field("prestigeBtnObj", &NewTutorial::prestigeBtnObj)
        .Field("LeftBtnObj", &NewTutorial::LeftBtnObj)
        .Field("RightBtnObj", &NewTutorial::RightBtnObj)
        .Field("liveOpsBtnObj", &NewTutorial::liveOpsBtnObj)
        .Field("WorldTagObj", &NewTutorial::WorldTagObj)
        .Field("MissionProgressBarBG", &NewTutorial::MissionProgressBarBG)
        .Field("Earth1BGButtonObj", &NewTutorial::Earth1BGButtonObj)
        .Field("Earth2BGButtonObj", &NewTutorial::Earth2BGButtonObj);
    type.Field("allBtnsList", &NewTutorial::allBtnsList)
        .Field("allBtnsList2", &NewTutorial::allBtnsList2)
        .Field("allBtnsList3", &NewTutorial::allBtnsList3)
        .Field("sharedControls", &NewTutorial::sharedControls)
        .Field("ScrollbarObjList", &NewTutorial::ScrollbarObjList);
}

// The start

void NewTutorial::OnCreate() {
    TutorialProgress::Get().CreateIfAbsent();
}

// The order matters. The controls are gathered and the events subscribed to before anything can
// use them, and SkipWhatIsKnown sets tutorialLevel, which Resume reads. A negative SelectWorld
// means the intro has never begun. RestoreControls comes last, and gives back the controls that
// the saved steps have earned.
void NewTutorial::OnStart() {
    GatherControls();
    Subscribe();
    UIManager::Instance()->LeftRightBtnClick(0);
    SkipWhatIsKnown();
    TutorialProgress::Get().SelectWorld < 0 ? BeginIntro() : Resume();
    RestoreControls();
}

void NewTutorial::Subscribe() {
    DataManager::Instance()->WorldActivated.Add(this, &NewTutorial::OnWorldActivated);
    GameManager::Instance()->FirstPurchaseHinted.Add(this, [this] { CreateWaterTutorial(true); });
    GameManager::Instance()->LiveOpsHintFollowed.Add(this, [this] { OnOffButtons(true, true); });
    TutorialManager::Instance()->WaterHintInterrupted.Add(this, [this] {
        tapTimer = 0;
        CreateWaterTutorial(false);
    });
    ScrollRotate::FirstPinch->Add(this, [this] {
        OnEnableObjectBYQueue(kBasics);
        OnOffButtons(true, true);
    });
}

// Settles how much of the tutorial is left. A GodHide of 1 skips every step; being in a world
// other than Earth, or having tapped the sun already, skips the beginning. Both leave
// tutorialLevel at kFinishedLevel, and only the remaining case takes the saved level.
void NewTutorial::SkipWhatIsKnown() {
    TutorialProgress& progress = TutorialProgress::Get();
    tutorialLevel = kFinishedLevel;
    if (progress.GodHide == 1) {
        progress.SkipAll();
    } else if (ActiveWorld() != World::Earth || TutorialManager::Instance()->IsSunTapped) {
        progress.SkipBeginning();
    } else {
        tutorialLevel = progress.TutorialLevel;
    }
}

void NewTutorial::BeginIntro() {
    OffEnableObjectBYQueue();
    ReportChoice(0, "_selected");
    // Stored as soon as the intro begins, so that the next start finds it at 0 and takes the path
    // through Resume.
    TutorialProgress::Get().SelectWorld = 0;
    introObj->SetActive(true);
    StartRoutine(GodTutorial());
}

// Whoever left during the intro goes on as if they had finished it on Earth.
void NewTutorial::Resume() {
    TutorialProgress::Get().SelectWorld = 0;
    // Level 0 means the intro was left before its end. Raising it to 1 and saving gives the level
    // that GodTutorial sets when it finishes.
    if (tutorialLevel == 0) IncrementTutorialLevel();
    DataManager::Instance()->Initialize();
}

void NewTutorial::RestoreControls() {
    using Steps = TutorialProgress;
    ShowWorldControls(Steps::kWorldArrows.IsReached());
    // Asked from the latest step back to the earliest, and the first one reached decides. With the
    // mission and the first purchase reached but not the arrows, the player gets kBasics, so
    // turning the order round would give too little.
    if (Steps::kWorldArrows.IsReached()) {
        OnEnableObjectBYQueue(kEverything);
    } else if (Steps::kMission.IsReached() || Steps::kPinch.IsReached()) {
        OnEnableObjectBYQueue(kBasics);
    } else if (Steps::kFirstPurchase.IsReached()) {
        OnEnableObjectBYQueue(kFirstPurchase);
    }
    // Hidden as long as any part of the prestige step has not been shown.
    prestigeBtnObj->SetActive(!Steps::kPrestige.AnyIs(StepState::NotShown));
}

// Only Earth's elements trigger the later steps, so a player in another world is given what a restart would give.
void NewTutorial::FinishBeginning() {
    TutorialProgress::Get().SkipBeginning();
    // Set together with the skipped steps, so that the running tutorial agrees with the progress.
    tutorialLevel = kFinishedLevel;
    OnEnableObjectBYQueue(kEverything);
    ShowWorldControls(true);
    MiniGameIntroduced();
}

void NewTutorial::OnWorldActivated(World world) {
    ActiveLevelup(true);
    const TutorialProgress& progress = TutorialProgress::Get();
    // On Earth the steps go on as usual, and any SelectWorld but 0 also leaves them alone.
    if (world == World::Earth || progress.SelectWorld != 0) return;
    // Once the arrows have been reached the beginning is over, and later trips between worlds do
    // not finish it again.
    if (!TutorialProgress::kWorldArrows.IsReached()) FinishBeginning();
    TutorialManager::Instance()->DisableMessage();
    if (progress.IsAskedToKeepAdding()) TutorialManager::Instance()->DisableHand();
}

void NewTutorial::IncrementTutorialLevel() {
    ++tutorialLevel;
    SaveTutorialLevel();
}

void NewTutorial::DecrementTutorialLevel() {
    --tutorialLevel;
    SaveTutorialLevel();
}

// Writes the preferences out at once, so that the level is kept even if the game is closed right
// after.
void NewTutorial::SaveTutorialLevel() const {
    TutorialProgress::Get().TutorialLevel = tutorialLevel;
    Prefs::Save();
}

// The intro

Routine NewTutorial::GodTutorial() {
    // The waits before the button appears add up to 0.5 + 0.75 + 0.25 + 1.45 = 2.95 seconds, which
    // leaves 0.05 for the four of them to be rounded up to frames.
    co_await RealSeconds(0.5f);
    ShowPanel(godTutorial[kFigure]);
    co_await RealSeconds(0.75f);
    ShowPanel(godTutorial[kBubble]);
    co_await RealSeconds(0.25f);
    Say(kWelcome);
    co_await RealSeconds(1.45f);  // so that the waits, each rounded up to a frame, are over within three seconds
    OnOffScroll(true);
    ShowPanel(godTutorial[kContinue]);
    // Connected only now, so a tap cannot end the intro while the god is still arriving.
    tapToContinueBtn->onClick.Add(this, &NewTutorial::TapToConinueFunc);
    tutorialLevel = 1;
    SaveTutorialLevel();
}

// Grows the chosen world and shrinks the other, then lets the title and both worlds vanish one
// after another. The choice is saved here and read back by TapToConinueFunc.
void NewTutorial::ChooseWorld(int choice, const NodeRef& chosen, const NodeRef& other) {
    ReportChoice(choice, "_selected");
    TutorialProgress::Get().SelectWorld = choice;
    // Keeps the other world from being picked while the animation runs.
    other->Get<Button>()->interactable = false;
    Tween::Scale(chosen, 1.25f, 0.5f).Ease(Easing::OutElastic);
    Tween::Scale(other, 0.75f, 0.5f).Ease(Easing::OutElastic);

    // The first delay equals the length of the tweens above, so they finish before the shrinking
    // begins. The three nodes start at 0.5, 0.65 and 0.8 seconds and take a second each, so the
    // last is gone at 1.8.
    float delay = 0.5f;
    for (const NodeRef& node : {TitleObj, World1Obj, World2Obj}) {
        Tween::Scale(node, 0, 1).Ease(Easing::OutExpo).Delay(delay);
        delay += 0.15f;
    }
}

// Ends the intro and starts the chosen world. The choice made earlier is an index into worldIndex,
// so it must be a valid position there and not the negative value of a fresh game.
void NewTutorial::TapToConinueFunc() {
    const int choice = TutorialProgress::Get().SelectWorld;
    introObj->SetActive(false);
    tapToContinueBtn->GetNode()->SetActive(false);
    Say(kCreate);
    TutorialProgress::kIntro.Set(StepState::Showing);
    OnOffButtons(false, true);
    ReportChoice(choice, ":tutorial:step_1");
    OnEnableObjectBYQueue(kAfterIntro);
    // The god is left on screen for three seconds with his second speech, while the world is
    // already loading behind him.
    Invoke(3, &NewTutorial::HideGodTutorial);

    const auto ui = UIManager::Instance();
    const auto data = DataManager::Instance();
    // The chosen world is stored before Initialize, which is not passed it as an argument.
    data->LastPlanetActive = ui->worldIndex[choice];
    ui->currWorldInd = choice;
    data->Initialize();
    StartRoutine(HintOnceLoaded());
}

// The tick would give the hint too, but up to a second later, and not at all after a purchase made in that time.
Routine NewTutorial::HintOnceLoaded() {
    // The hint needs a loaded world, and Initialize is not taken to have finished loading when it
    // returns.
    co_await Until([] { return WorldManager::Active()->IsGameManagerLoadComplete; });
    GameManager::Instance()->HintFirstPurchase();
}

// The world arrows

void NewTutorial::CallAttowTutorial() {
    StartRoutine(IntroduceWorlds());
}

// Runs for about five seconds: the arrows appear, the god comes after one second, and the other
// controls return four seconds later. His arrival takes half a second of those four, so about
// three and a half are left for the speech. Buttons switched off for the speech are switched on
// again after he is gone.
Routine NewTutorial::IntroduceWorlds() {
    for (const NodeRef& node : {LeftBtnObj, RightBtnObj, MissionProgressBarBG}) node->SetActive(true);
    co_await Seconds(1);
    CallGodTutorial(kWorlds);
    OnOffButtons(false, true);
    co_await Seconds(4);
    ShowWorldControls(true);
    OffGodTutorial();
    OnOffButtons(true, true);
    OnEnableObjectBYQueue(kEverything);
    Earth1BGButtonObj->SetActive(false);
    Earth2BGButtonObj->SetActive(false);
    MiniGameIntroduced();
}

// The god

void NewTutorial::CallGodTutorial(int tmpNo) {
    // Stops an arrival that is still under way, so that two speeches never run into each other and
    // the last one asked for wins.
    speaking_.Stop();
    speaking_ = StartRoutine(AppearAndSay(tmpNo));
}

// The speech starts half a second after the call: the figure comes at once, the bubble after a
// quarter of a second and the words after another.
Routine NewTutorial::AppearAndSay(int speech) {
    ShowPanel(godTutorial[kFigure]);
    co_await RealSeconds(0.25f);
    ShowPanel(godTutorial[kBubble]);
    co_await RealSeconds(0.25f);
    Say(speech);
}

// The number picks both the text and the sound, so godText and Godspeech must be in the same
// order. The other texts are hidden first, which leaves one showing, and the old clip is stopped
// before the new one takes its place.
void NewTutorial::Say(int speech) {
    HideGodTexts();
    godText[speech]->SetActive(true);
    audioSource->Stop();
    audioSource->clip = Godspeech[speech];
    audioSource->Play();
}

// A step that is over at once must not leave him arriving afterwards.
void NewTutorial::OffGodTutorial() {
    speaking_.Stop();
    for (const NodeRef& panel : godTutorial) panel->SetActive(false);
    HideGodTexts();
}

void NewTutorial::HideGodTexts() {
    for (const NodeRef& text : godText) {
        // The list may have empty places, which are passed over.
        if (text) text->SetActive(false);
    }
}

}  // namespace game
