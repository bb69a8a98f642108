#pragma once

#include <functional>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Opens before a research tier starts for energy, and offers to shorten it with a video or skip it for gems.
class ReduceTimePopup : public engine::Component {
public:
    struct Offer {
        std::string subtitle, description;
        engine::Sprite icon;
        std::string category;
        float rewardPercentage = 0;
        float totalResearchTime = 0;
        float rvTimeReduction = 0;
        int gemCost = 0;
        std::string videoPlacement;

        // The player's choice. The gems have been taken when onDeliverNowSuccess runs.
        std::function<void(float seconds)> onWatchAdSuccess;
        std::function<void()> onDeliverNowSuccess, onClose;
    };

    static void Describe(engine::TypeBuilder<ReduceTimePopup>& type);
    // "05m 30s"
    static std::string FormatTime(float seconds);

    void Open(Offer offer);

private:
    void OnWatchAdBtn();
    void OnAdRewarded();
    void OnDeliverNowBtn();
    void CloseBtn();
    // Hides the popup and gives up the offer, so that no second choice can follow.
    Offer Close();

    engine::Ref<engine::Node> PopupObject;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Label> SubtitleText, DescriptionText, RewardText;
    engine::Ref<engine::Label> ResearchTimeText, ReducePercentText, GemCostText;
    Offer offer_;
};

}  // namespace game
