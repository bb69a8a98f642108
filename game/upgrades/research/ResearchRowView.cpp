// How a research row is built and shown.

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "game/elements/core/ElementBase.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/upgrades/Boost.h"
#include "game/upgrades/research/ResearchRow.h"
#include "game/upgrades/research/SubCatagory.h"

using namespace engine;

namespace game {
namespace {

// A button wears the colour of what it costs.
void DressButton(const Ref<Node>& button, bool costsEnergy) {
    button->Get<Box>()->SetStyle(costsEnergy ? "green" : "violet");
    for (const auto& label : button->FindAllInChildren<Label>()) {
        label->color = Theme::GetColor(costsEnergy ? "on_green" : "on_violet");
    }
}

}  // namespace

void ResearchRow::Initialize(const Ref<Node>& list, Setting setting) {
    setting_ = std::move(setting);
    LoadData();
    // A finished row is never built. row_ stays unset, which is what makes CheckElement and
    // UpgradeElement return early.
    if (IsFinished()) return;

    row_ = UpgradeRow::Create(UIManager::Instance()->g_UpgradesTemplate2, list);
    row_.Root()->SetName(element->Name() + "Research");
    row_.SetText("Title", element->DisplayName());
    // The row's own button and the current tier's button lead to the same handler, so both follow
    // the same payment rules.
    row_.OnBuy([this] { OnStartTapped(); });
    row_.OnWatch("FreeUpgradeEarth", [this] { FreeElementUpgradeApply(); });
    DressButton(row_.Part("Button"), UseEnergyFlow);
    row_.Part("Energy")->Get<Image>()->sprite = UseEnergyFlow ? setting_.energyIcon : setting_.gemIcon;

    // Views are matched to tiers by position, so the template needs at least as many of them as
    // there are prices.
    subCatagoriesList = row_.Part("CatagoryParent")->FindAllInChildren<SubCatagory>();
    for (int tier = 0; tier < Costs().Count(); ++tier) BuildTier(tier);
    SetElement();
}

void ResearchRow::BuildTier(int tier) {
    SubCatagory& view = *subCatagoriesList[tier];
    view.IconImage->sprite = IconList[tier];
    view.CatagoryName->SetText(GetText(nameLocalizactionList[tier]));
    view.costIcon->sprite = UseEnergyFlow ? setting_.energyIcon : setting_.gemIcon;
    DressButton(view.CatagoryBtn->GetNode(), UseEnergyFlow);
    Wire(view.CatagoryBtn, [this] { OnStartTapped(); });
    Wire(view.FinishNowBtn, [this] { OnFinishNowBtnForElement(); });

    // A tier that was had for a video is passed without being saved as completed.
    if (isCompleted[tier] || tier < UpgradesDone()) {
        view.CompletedFunc();
    } else if (tier > UpgradesDone()) {
        view.CatagoryOffFunc();
    } else if (element->IsTimer()) {
        // Only the look is set here; the time, the bar and the finishing price are filled in by
        // the next UpdateElementTimer.
        view.CatagoryTimeOnFunc();
    } else {
        // ShowIdle works on the current view, which is this one, since the tier equals
        // UpgradesDone in this branch.
        ShowIdle();
    }
}

// UpgradeElement may complete the last tier midway, so IsFinished is asked again before
// CurrentView, which would then index past the end.
void ResearchRow::CheckElement() {
    if (!row_ || IsFinished()) return;
    SetElement();
    UpgradeElement();
    row_.ShowElement(*element, CanStart());
    if (!IsFinished()) CurrentView().CatagoryBtn->interactable = CanStart();
}

void ResearchRow::SetElement() const {
    // With no tier left there is no price to read, so this returns before IsFree and ShowPrice.
    if (IsFinished()) {
        row_.Part("Button")->SetActive(false);
        return;
    }
    row_.OfferAs(IsFree());
    ShowPrice();
    if (IsFree()) {
        row_.SetText("Text", Format("<color=#11ff00>{0}%</color> <color=#6180D9>{1}</color> <color=#6180D9>{2}</color>",
                                    FreeBoostPercentage(), BoostPhrase(), element->DisplayName()));
    } else {
        // Multiplier is a fraction: 0.25 is shown as 25%.
        row_.SetText("Text", Format("<color=#11ff00>{0:0}%</color>{1} {2}", Multiplier[UpgradesDone()] * 100,
                                    GetText("more_energy_boost"), element->DisplayName()));
    }
}

void ResearchRow::ShowPrice() const {
    const float price = Costs()[UpgradesDone()];
    row_.ShowCost(price);
    CurrentView().CatagoryCost->SetText(ToText(price));
}

void ResearchRow::ShowIdle() const {
    SubCatagory& view = CurrentView();
    // Until the element is owned, even the current tier looks locked.
    if (!OwnsAny(*element)) return view.CatagoryOffFunc();
    view.CatagoryOnFunc();
    // The video's button in the header is the only way to a free tier.
    if (IsFree()) view.CatagoryBtn->GetNode()->SetActive(false);
}

void ResearchRow::UpdateElementTimer(float secondsLeft) {
    const int tier = UpgradesDone();
    // The new value is stored first because GetFinishNowGemCost below reads it. Saving at each
    // step lets the countdown resume from there after a restart.
    tmpTimer[tier] = secondsLeft;
    SaveData();

    const SubCatagory& view = CurrentView();
    // Clamped so that the text cannot go negative; 95 seconds read "01:35".
    const int seconds = std::max(0, ToInt(secondsLeft));
    view.Timer->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
    // The bar shows the share of the full time that is left: 75 of 300 seconds fill a quarter.
    view.CatagoryNameBar->fillAmount = InverseLerp(0, Durations()[tier], secondsLeft);
    view.FinishNowCostText->SetText(ToText(GetFinishNowGemCost(tier)));
}

}  // namespace game
