#pragma once

#include "engine/draw/Sprite.h"
#include "game/minigames/common/panels/MiniGamePanel.h"

namespace Pendrel {

// A tenth of a second of the active world's production for each point of the running game.
float ScorePayout();
// The sign of the active world's energy.
const engine::Sprite& ActiveEnergySprite();
// Credits the energy to the active world, with its particles from the button, and ends the visit.
void CollectAndLeave(float energy, const engine::Ref<engine::Node>& button);

// Turns the final score into energy of the active world: free, by video or for gems. Each choice ends the visit.
class LiveOpsPopup final : public MiniGamePanel {
public:
    static void Describe(engine::TypeBuilder<LiveOpsPopup>& type);

    void Open() override;
    void CallCollectByFree();
    void CallCollectRVVideo();
    void CallCollectByDiamond();

private:
    void Collect(float energy, const engine::Ref<engine::Node>& button);
    void GenerateNotEnoughDiamondsTxt();

    engine::Ref<engine::Node> CloseBtn, CollectRVVideoBtn, CollectByDiamondBtn;
    engine::Ref<engine::Label> ScoreTxt, BestScoreTxt, BaseEnergyText, CollectRVVideoText, CollectByDiamondText,
        NotEnoughDiamondsTxt;
    engine::Ref<engine::Image> EnergyImg, RVEnegyImg, DiamondEnegyImg;
    float baseEnergy = 0, baseVideoRVEnergy = 0, baseDiamondEnergy = 0;
};

}  // namespace Pendrel
