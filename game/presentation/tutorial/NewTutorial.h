#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/state/Singleton.h"
#include "game/state/World.h"

namespace engine {
class ScrollView;
}

namespace game {

// The first minutes of a new game: the god's intro and speeches, the choice of a world, the hint to hold a buy button,
// and the controls that are revealed in stages and locked while a step waits. It also starts play, for every player.
// Later steps are triggered where their action happens; what is saved is in TutorialProgress.
class NewTutorial : public Singleton<NewTutorial> {
public:
    using NodeRef = engine::Ref<engine::Node>;
    using ButtonList = engine::List<engine::Ref<engine::Button>>;
    using ScrollList = engine::List<engine::Ref<engine::ScrollView>>;

    // How many of the staged objects each step shows
    enum Stage { kAfterIntro = 2, kFirstPurchase = 3, kBasics = 9, kEverything = 17 };
    // Positions in godText and Godspeech
    enum Speech { kWelcome = 0, kCreate = 1, kMission = 2, kPrestige = 4, kWorlds = 5 };

    static void Describe(engine::TypeBuilder<NewTutorial>& type);

    // The intro
    void SelectWorld1() { ChooseWorld(0, World1Obj, World2Obj); }
    void SelectWorld2() { ChooseWorld(1, World2Obj, World1Obj); }
    bool IsIntroShowing() const { return introObj->Active(); }

    // The hint at the first buy button
    void CreateWaterTutorial(bool isIncress);
    void SunEnergy();  // asks the player to keep adding, and lifts every lock
    void OnSunTapped();
    float tapTimer = 0;

    // The step that shows the way to the other worlds, after which the mini-game's countdown is due to start
    void CallAttowTutorial();
    engine::Delegate<> MiniGameIntroduced;

    // Locks. The first frees or locks all worlds; the second locks the active one, but for the buttons of that name.
    void OnOffButtons(bool isBool, bool ResetTapAndHold2);
    void OnOffButtons(const std::string& isString);

    // Shows that many staged objects and hides the rest, but never one that a larger count has shown.
    void OnEnableObjectBYQueue(int tmpInd);
    void ActiveLevelup(bool isActive);

    // The god
    void CallGodTutorial(int tmpNo);
    void OffGodTutorial();

    // The level counts the steps taken. The hold step acts only at 1.
    void IncrementTutorialLevel();
    void DecrementTutorialLevel();
    void SaveTutorialLevel() const;
    int tutorialLevel = 0;
    static constexpr int kFinishedLevel = 13;

    // Set in the scene
    NodeRef prestigeBtnObj;
    NodeRef Earth1BGButtonObj, Earth2BGButtonObj;  // shown during the world-arrow step

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // The start
    void Subscribe();
    void SkipWhatIsKnown();
    void BeginIntro();
    void Resume();
    void RestoreControls();
    void FinishBeginning();
    void OnWorldActivated(World world);

    // The intro
    engine::Routine GodTutorial();
    void ChooseWorld(int choice, const NodeRef& chosen, const NodeRef& other);
    void TapToConinueFunc();
    engine::Routine HintOnceLoaded();

    // The first purchases
    engine::Routine PointAtFirstBuyButton(bool isFirstTime);
    void FinishHold();
    void activeLevelUp();
    void HideGodTutorial();
    void DismissGod();

    engine::Routine IntroduceWorlds();
    engine::Routine AppearAndSay(int speech);
    void Say(int speech);
    void HideGodTexts();

    // Controls
    void GatherControls();
    void OnOffScroll(bool isBool);
    void OffEnableObjectBYQueue();
    void ShowWorldControls(bool shown);

    // The intro and the god. His panels are the figure, the bubble and the invitation to continue.
    NodeRef introObj, TitleObj, World1Obj, World2Obj;
    engine::Ref<engine::Button> tapToContinueBtn;
    NodeList godTutorial, godText;
    engine::List<engine::AudioClip> Godspeech;
    engine::Ref<engine::AudioSource> audioSource;

    // What is staged, on Earth and on the second Earth. Entries may be missing.
    NodeList enableObjectBYQueue, enableObjectBYQueue2;
    NodeRef levelupchildObject;
    NodeRef LeftBtnObj, RightBtnObj, liveOpsBtnObj, WorldTagObj, MissionProgressBarBG;

    // What is locked, on Earth, the second Earth and Mars. To what the scene lists, the start adds each world's tabs
    // and scroll views, and the buttons within sharedControls.
    ButtonList allBtnsList, allBtnsList2, allBtnsList3;
    ScrollList allScrollRectList, allScrollRectList2, allScrollRectList3;
    NodeList sharedControls;
    NodeList ScrollbarObjList;  // shown during a lock

    static constexpr float tapnHoldTime = 0.1f;
    int revealed_ = 0;
    engine::RoutineHandle speaking_, pointing_;
};

}  // namespace game
