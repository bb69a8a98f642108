#pragma once

#include "game/minigames/common/TutorialPanel.h"
#include "game/minigames/common/panels/GamePanelBase.h"
#include "game/minigames/planetmerge/ItemDropController.h"

namespace Pendrel::PlanetMerge {

// Adds the previews of the current and the next item, and a star that flies to its counter.
class GamePanel_PM final : public GamePanelBase {
public:
    static void Describe(engine::TypeBuilder<GamePanel_PM>& type);

    void Open() override;
    void OnClaimClosed() override { ResumeSoon(); }
    void EndTutorial() { SetInteractable(true); }

private:
    void OnCreate() override;
    void OnStarChange(int stars) override;
    void OnItemChange();
    void PlayStarAnimation();

    engine::Ref<ItemDropController> _itemDropController;
    engine::Ref<engine::Image> _nowSprite, _nextSprite;
    engine::Ref<engine::Node> _startObj, _startFinalPoint;
};

// The first game's two drops, with fixed items and a claw that stands still.
class Tutorial_PM final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Tutorial_PM>& type);

    void Init();

private:
    void ChangeTutorialStep();

    engine::Ref<ItemDropController> _itemDropController;
    engine::List<DropItemLevel> _spawnItemList;
    engine::Ref<TutorialPanel> _tutorialPanel;
    engine::Ref<GamePanel_PM> _gamePanel;
    int _currentStep = 0;
};

}  // namespace Pendrel::PlanetMerge
