/*
 * Wires a mini-game together when its root is created, and gives the shared panels one way to
 * change its state, spend stars and log events. Scores feed the chests and analytics through
 * delegates.
 */
#include "game/minigames/common/MiniGame.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/panels/Menus.h"
#include "game/minigames/common/rewards/ChestTrack.h"

namespace Pendrel {

using namespace engine;

void MiniGame::Describe(TypeBuilder<MiniGame>& type) {
    type.Field("_rewardManger", &MiniGame::_rewardManger)
        .Field("_panelManager", &MiniGame::_panelManager)
        .Field("gamePanel", &MiniGame::gamePanel);
}

void MiniGame::OnCreate() {
    // Init comes before the music, so that a player who turned it off hears none of it.
    OpsSoundManager::Instance()->Init();
    OpsSoundManager::Instance()->PlayMusic();
    Scores().OnStarEarned.Add([] { OpsAnalyticsManager::Instance()->LogEvent("star:earned"); });
    Scores().OnScoreChange.Add(_rewardManger.Get(), &ChestTrack::OnScoreChange);
    // The game's own parts must be ready before the menu opens.
    LoadManagers();
    _panelManager->Init();
    _panelManager->Open<MenuPanel>();
}

ChestTrack& MiniGame::Chests() const {
    return *_rewardManger;
}

MiniGamePanelManager& MiniGame::Panels() const {
    return *_panelManager;
}

void MiniGame::ChangeStateTo(GameState state) {
    _state = state;
    // If Enter(Pause) leads to a nested change to Resume, listeners hear Resume twice and Pause
    // not at all.
    Enter(state);
    // Entering a state may close a panel, which changes the state again: listeners hear the latest.
    OnGameStateChange(_state);
}

void MiniGame::ChangeBlock(ItemLevel level, int cost) {
    // The stars are paid first; with too few, the item stays as it is.
    if (Scores().CheckAndUseJoker(cost)) ChangeFirstItem(level);
}

void MiniGame::OpenGamePanel() const {
    _panelManager->Open(gamePanel);
}

void MiniGame::LogEvent(const std::string& name) const {
    OpsAnalyticsManager::Instance()->LogEvent(eventPrefix_ + name);
}

}  // namespace Pendrel
