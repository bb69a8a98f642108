/*
 * Keeps a run's score and stars, and raises events as they change. AddScore drives it: best score
 * first, then a star if one is due, then the score itself.
 */
#include "game/minigames/common/ScoreKeeper.h"

#include "engine/core/Console.h"

namespace Pendrel {

using namespace engine;

int Star::GetNextStarTarget(int pointer) {
    constexpr int kLast = StarList.size() - 1;
    // Past the list each target is 1000 further: pointer 3 gives 2500, pointer 4 gives 3500.
    return pointer <= kLast ? StarList.at(pointer) : StarList.back() + 1000 * (pointer - kLast);
}

ScoreKeeper::ScoreKeeper(const std::string& keySuffix, ItemLevel firstUnlocked)
    : _unlockedItemLevel(firstUnlocked),
      firstUnlocked_(firstUnlocked),
      _highScore("HighScore" + keySuffix),
      tutorial_("Tutorial" + keySuffix) {}

void ScoreKeeper::ResetScore() {
    // The saved best score and the tutorial mark outlive the reset.
    _score = _joker = _startPointer = 0;
    _unlockedItemLevel = firstUnlocked_;
}

void ScoreKeeper::AddScore(int value) {
    _score += value;
    // A score that only equals the best raises the event too.
    if (_score >= _highScore) {
        _highScore = _score;
        OnHighScoreChange(_score);
    }
    CalculateJoker();
    OnScoreChange(_score);
}

void ScoreKeeper::CalculateJoker() {
    // From 0 to 1200 points earns the star at 500; the one at 1000 waits for the next AddScore,
    // even of zero.
    if (_score < Star::GetNextStarTarget(_startPointer)) return;
    ++_startPointer;
    ++_joker;
    OnStarEarned();
    OnJokerChange(_joker);
}

bool ScoreKeeper::CheckAndUseJoker(int cost) {
    if (_joker < cost) return false;
    _joker -= cost;
    OnJokerChange(_joker);
    return true;
}

void ScoreKeeper::UnLockNewItemLevel(ItemLevel level) {
    Console::Log("merge item level" + NameOf(level));
    _unlockedItemLevel = level;
    OnNewItemUnlock(level);
}

}  // namespace Pendrel
