/*
 * Turns one of four looks into the visibility and colours of a tier's parts. All four public calls
 * end in Show, which sets nearly everything anew, so looks can follow each other in any order.
 * Texts, sprites and the bar's fill are left to the row.
 */
#include "game/upgrades/research/SubCatagory.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

// The private parts are registered here too; member pointers to them can only be named inside the
// class.
void SubCatagory::Describe(engine::TypeBuilder<SubCatagory>& type) {
    type.Field("IconImage", &SubCatagory::IconImage)
        .Field("costIcon", &SubCatagory::costIcon)
        .Field("CatagoryNameBar", &SubCatagory::CatagoryNameBar)
        .Field("CatagoryName", &SubCatagory::CatagoryName)
        .Field("CatagoryCost", &SubCatagory::CatagoryCost)
        .Field("Timer", &SubCatagory::Timer)
        .Field("FinishNowCostText", &SubCatagory::FinishNowCostText)
        .Field("CatagoryBtn", &SubCatagory::CatagoryBtn)
        .Field("FinishNowBtn", &SubCatagory::FinishNowBtn)
        .Field("CatagoryNameBarBG", &SubCatagory::CatagoryNameBarBG)
        .Field("CatagoryArrow", &SubCatagory::CatagoryArrow)
        .Field("TimerParent", &SubCatagory::TimerParent)
        .Field("TimerBG", &SubCatagory::TimerBG)
        .Field("CompletedTimerParent", &SubCatagory::CompletedTimerParent)
        .Field("FinishNowParent", &SubCatagory::FinishNowParent)
        .Field("Padlock", &SubCatagory::Padlock)
        .Field("SearchIcon", &SubCatagory::SearchIcon)
        .Field("CatagoryNameBarBGOn", &SubCatagory::CatagoryNameBarBGOn)
        .Field("CatagoryNameOn", &SubCatagory::CatagoryNameOn)
        .Field("CatagoryNameOff", &SubCatagory::CatagoryNameOff)
        .Field("CatagoryArrowOn", &SubCatagory::CatagoryArrowOn)
        .Field("CatagoryArrowOff", &SubCatagory::CatagoryArrowOff);
}

void SubCatagory::Show(Look look) {
    const bool running = look == Look::Running;
    const bool completed = look == Look::Completed;
    // The name bar belongs to the two looks of the current tier, waiting and running.
    const bool hasBar = look == Look::On || running;

    // Off leaves the greyscale as it was; the other looks clear it.
    if (look != Look::Off) IconImage->greyscale = false;
    CatagoryNameBarBG->SetEnabled(hasBar);
    CatagoryNameBarBG->color = CatagoryNameBarBGOn;
    CatagoryNameBar->SetEnabled(hasBar);
    CatagoryName->color = look == Look::Off ? CatagoryNameOff : CatagoryNameOn;
    CatagoryArrow->color = completed ? CatagoryArrowOn : CatagoryArrowOff;

    // The row may hide this button again right afterwards, when the tier is free.
    CatagoryBtn->GetNode()->SetActive(look == Look::On);
    Padlock->SetActive(look == Look::Off);
    // Running and completed share this parent, so it is on for both, and the nodes below decide
    // which of the two is seen.
    TimerParent->SetActive(running || completed);
    TimerBG->SetActive(running);
    CompletedTimerParent->SetActive(completed);
    FinishNowParent->SetActive(running);
    // The one part that a template may leave out, hence the check.
    if (SearchIcon) SearchIcon->SetActive(running);
}

}  // namespace game
