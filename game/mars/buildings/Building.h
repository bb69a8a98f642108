#pragma once

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/mars/buildings/Construction.h"

namespace game {

// Makes a kind of element a building of the second Mars stage: it is bought stage by stage, and then complete for good.
template <class Kind>
class Building : public Kind, public Construction {
public:
    static void Describe(engine::TypeBuilder<Building>& type) {
        type.template Base<Kind>()
            .Field("SubElementMaxNo", &Building::SubElementMaxNo)
            .Field("SubElementPosDiff", &Building::SubElementPosDiff)
            .Field("SubElementEndPos", &Building::SubElementEndPos)
            .Field("MaxLimit", &Building::MaxLimit)
            .Field("IsMarsHighway", &Building::IsMarsHighway);
    }
    Building() : Kind(World::Mars2), Construction(static_cast<const ElementBase&>(*this)) {}

    // The last step of loading.
    void LoadElements() {
        SetIsMaxed(IsBuilt());
        FindStages();
    }

    bool CheckElement() final {
        if (!this->IsWorldLoaded()) return false;
        PlaceStages();
        if (IsBuilt()) {
            IsMaxedFunc();
            return false;
        }
        ShowStageLabel();
        return CheckUnfinished();
    }

    void AddElement() final {
        if (IsBuilt()) return;
        const BuyTerms terms = this->Terms();
        if (!terms.CanBuy(terms.Amount())) return this->NotEnoughEnergyEff();
        LookAtStage();
        this->Buy();
        LookAwayIfBuilt();
    }

    // The card prices what is left of all stages, although a tap stops at the end of one.
    int Limit() const final { return TotalNumberOfClicks(); }
    bool IsMaxed() const final { return SavedMaxed() == 1; }
    void IsMaxedFunc() final {
        this->ShowMaxed();
        this->ShowParts({"TargetText"}, false);
        this->EnableBuying(false);
    }

protected:
    // The check of a building that still has a stage to go.
    virtual bool CheckUnfinished() = 0;

private:
    void Refresh() final {
        if (!IsBuilt()) Kind::Refresh();
    }
    void ShowLocked(const engine::Sprite& icon, std::string requirement) final {
        Kind::ShowLocked(icon, std::move(requirement));
        this->ShowParts({"TargetText"}, false);
    }
    void ShowUnlocked() final {
        Kind::ShowUnlocked();
        this->ShowParts({"TargetText"}, true);
        ShowStageCount(this->NumberOfClicks());
    }

    engine::Saved<int> SavedMaxed() const { return {this->KeyOf("IsMaxed_")}; }
    void SetIsMaxed(bool maxed) final {
        if (maxed == IsMaxed()) return;
        SavedMaxed() = maxed ? 1 : 0;
        engine::Prefs::Save();
    }
};

}  // namespace game
