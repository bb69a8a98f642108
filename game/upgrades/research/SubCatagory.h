#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// The view of one research tier. It is passive: its row fills it in and picks one of four looks.
class SubCatagory : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SubCatagory>& type);

    void CatagoryOffFunc() { Show(Look::Off); }
    void CatagoryOnFunc() { Show(Look::On); }
    void CatagoryTimeOnFunc() { Show(Look::Running); }
    void CompletedFunc() { Show(Look::Completed); }

    engine::Ref<engine::Image> IconImage, costIcon;
    engine::Ref<engine::Image> CatagoryNameBar;  // empties as the countdown runs
    engine::Ref<engine::Label> CatagoryName, CatagoryCost, Timer, FinishNowCostText;
    engine::Ref<engine::Button> CatagoryBtn, FinishNowBtn;

private:
    enum class Look { Off, On, Running, Completed };

    void Show(Look look);

    engine::Ref<engine::Image> CatagoryNameBarBG, CatagoryArrow;
    engine::Ref<engine::Node> TimerParent, TimerBG, CompletedTimerParent, FinishNowParent, Padlock;
    engine::Ref<engine::Node> SearchIcon;  // optional
    engine::Color CatagoryNameBarBGOn, CatagoryNameOn, CatagoryNameOff, CatagoryArrowOn, CatagoryArrowOff;
};

}  // namespace game
