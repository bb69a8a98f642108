#pragma once

#include <array>

#include "engine/core/Delegate.h"
#include "engine/prefs/Saved.h"
#include "game/minigames/common/ItemLevel.h"

namespace Pendrel {

// The scores at which stars are earned.
struct Star {
    static constexpr std::array StarList = {500, 1000, 1750, 2500};
    static int GetNextStarTarget(int pointer);
};

// The numbers of a mini-game: score, best score, stars (which buy jokers) and the highest level reached.
class ScoreKeeper {
public:
    // The suffix ends the names of this game's saved keys.
    ScoreKeeper(const std::string& keySuffix, ItemLevel firstUnlocked);

    int Score() const { return _score; }
    int HighScore() const { return _highScore; }
    int Joker() const { return _joker; }
    ItemLevel UnlockedItemLevel() const { return _unlockedItemLevel; }

    // Raises no events.
    void ResetScore();
    // Earns one star at most; another that is due comes with the next addition.
    void AddScore(int value);
    bool CheckAndUseJoker(int cost);
    void UnLockNewItemLevel(ItemLevel level);

    bool CanPlayTutorial() const { return !tutorial_.Exists(); }
    void SaveTutotrial() { tutorial_.Set(""); }

    engine::Delegate<int> OnScoreChange, OnHighScoreChange, OnJokerChange;
    engine::Delegate<> OnStarEarned;
    engine::Delegate<ItemLevel> OnNewItemUnlock;

protected:
    int _score = 0;
    int _joker = 0;
    int _startPointer = 0;  // the index of the next star's target
    ItemLevel _unlockedItemLevel;

private:
    void CalculateJoker();

    ItemLevel firstUnlocked_;
    engine::Saved<int> _highScore;
    engine::Saved<std::string> tutorial_;
};

}  // namespace Pendrel
