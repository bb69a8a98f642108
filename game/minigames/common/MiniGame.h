#pragma once

#include "game/live/analytics/AnalyticsManager.h"
#include "game/minigames/common/ScoreKeeper.h"
#include "game/state/Forward.h"

namespace Pendrel {

class ChestTrack;
class MiniGamePanel;
class MiniGamePanelManager;

enum class GameState { None, Start, Pause, Resume, Win, Over };

// The root of a mini-game, as the shared panels see it. It lives for one visit, and so does everything below it.
class MiniGame : public game::Singleton<MiniGame> {
public:
    static void Describe(engine::TypeBuilder<MiniGame>& type);

    virtual ScoreKeeper& Scores() = 0;
    ChestTrack& Chests() const;
    MiniGamePanelManager& Panels() const;

    GameState State() const { return _state; }
    void ChangeStateTo(GameState state);
    engine::Delegate<GameState> OnGameStateChange;

    virtual void NewGame() = 0;
    // A joker: pays the stars, if there are enough, for a next item of that level.
    void ChangeBlock(ItemLevel level, int cost);
    void OpenGamePanel() const;
    // Ends the visit, with no payout of its own.
    virtual void Leave() = 0;

    // Sends the event under this game's prefix.
    void LogEvent(const std::string& name) const;
    virtual const game::AnalyticsManager::LevelTiming& Timing() const = 0;

protected:
    explicit MiniGame(std::string eventPrefix) : eventPrefix_(std::move(eventPrefix)) {}

private:
    void OnCreate() final;
    // Sets up the game's own parts, before the menu opens.
    virtual void LoadManagers() {}
    // Runs before the listeners hear of the change.
    virtual void Enter(GameState state) = 0;
    virtual void ChangeFirstItem(ItemLevel level) = 0;

    std::string eventPrefix_;
    GameState _state = GameState::None;
    engine::Ref<ChestTrack> _rewardManger;
    engine::Ref<MiniGamePanelManager> _panelManager;
    engine::Ref<MiniGamePanel> gamePanel;
};

}  // namespace Pendrel
