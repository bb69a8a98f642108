#pragma once

#include "engine/prefs/Prefs.h"
#include "game/presentation/hud/UIManager.h"
#include "tests/game/GameTest.h"

// The game of a player who is past the tutorial.
class PresentationTest : public GameTest {
protected:
    PresentationTest() { SkipTutorial(); }

    // Until the loading screens have gone.
    void OpenGame() {
        WaitFor("Controls/Settings");
        Wait(3);
    }
    static engine::Ref<game::UIManager> Ui() { return game::UIManager::Instance(); }
};
