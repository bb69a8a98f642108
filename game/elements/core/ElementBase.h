#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/draw/Sprite.h"
#include "engine/prefs/Saved.h"
#include "engine/tween/Curve.h"
#include "game/elements/core/BuyTerms.h"
#include "game/elements/core/Gates.h"
#include "game/presentation/hud/TapAndHold.h"
#include "game/state/World.h"

namespace engine {
class Material;
}

namespace game {

// Anything that is bought in units, in any world: its designer values, its saved progress, its price and its card.
//
// A family of elements supplies its limit, its purchase and its check, and puts those together from the protected
// steps. Make100Element adds the offer of free units, and ProtectionElement the disaster meter.
class ElementBase : public engine::Asset, public ITapNHold {
public:
    static void Describe(engine::TypeBuilder<ElementBase>& type);
    explicit ElementBase(World world) : world_(world) {}

    World GetWorld() const { return world_; }
    std::string DisplayName() const;

    // Loading. The world's manager sets `index`, then calls these in order.
    virtual void Initialize() = 0;     // creates the card
    virtual void SetButtonElements();  // gives it the name and the pictures

    // Playing
    // Brings the card up to date, unlocking it if that is due. Tells whether a purchase is possible now.
    virtual bool CheckElement() = 0;
    // Once a second: the offer of a card that has been unlocked.
    void CheckEnergy();
    // The buy button, also repeated while it is held.
    virtual void AddElement() { TryBuy(); }
    void NotEnoughEnergyEff();

    // The units owned
    virtual int GetSavedElements() const { return State().count; }
    void NewSaveElements(int addCount) const { State().count += addCount; }
    void ForceSaveElements(int count) const { State().count = count; }
    virtual int Limit() const = 0;
    int Room() const { return Terms().Room(); }
    virtual bool IsMaxed() const { return isMaxed_; }

    // The rest of what is saved, under keys made from ElementName: NumberOfClicks() += 1
    engine::Saved<bool>& IsActivated() const { return State().isActivated; }
    engine::Saved<int>& NumberOfClicks() const { return State().clicks; }  // units bought with energy
    engine::Saved<float>& EnergyBoostMultiplier() const { return State().boostMultiplier; }
    engine::Saved<float>& CurrentEnergyBoostCostAdded() const { return State().costAdded; }
    engine::Saved<bool>& IsTimer() const { return State().isTimer; }  // a research tier is counting down
    engine::Saved<bool>& IsOldDataSimulated() const { return State().isMigrated; }

    // Price and yield
    float UnitPrice() const { return DefaultEnergyCost + currentCostAdded; }
    BuyTerms Terms() const;
    float ProductionOf(int units) const;  // energy each second
    // The growth curve at owned / limit, or ExtraCostMultiplier for an asset without one.
    virtual float GetExtraCostMultiplier() const;
    // One step of a paid purchase, which saves currentCostAdded when it ends.
    void GrowPrice();

    // The card. Part takes a name or "a/b" below its root, and throws if there is none.
    engine::Ref<engine::Node> Card() const;
    engine::Ref<engine::Node> Part(std::string_view path) const;
    void SetText(std::string_view path, std::string text) const;
    void ShowCost(int amount) const;
    // "12/100" in one label, or in two on a card that has "NumberOfUnitsTarget".
    void ShowCount(int owned) const;

    // Set by the designer
    std::string ElementName;  // unique over all worlds
    std::string ElementName_Key;
    engine::Sprite ElementTexture;
    engine::Ref<engine::Material> Material;  // of its objects on the planet
    engine::Template g_3DModel;              // optional; stands on them
    float DefaultEnergyCost = 1;
    float DefaultEnergyCostMultiplier = 0;  // each step adds this share of DefaultEnergyCost to the price,
    float ExtraCostMultiplier = 0.02f;      // and then grows all that was added by this share
    engine::Curve ExtraCostMultiplierCurve;
    float EnergyBoost = 0;  // each second, of one unit
    Gates gates;

    // This run only
    int index = 0;  // in the manager's list
    float currentCostAdded = 0;
    bool IsFinished = false;  // found full; the check then offers no purchase
    engine::Ref<engine::Button> AddButton;
    engine::Ref<engine::Node> ButtonObject, ActiveParent, DisableParent, MultiplierBG;
    engine::Ref<engine::Label> t_ElementName, t_Cost, t_EnergyGained, MultiplierTxt;
    engine::Ref<engine::Image> i_Icon, i_Progress;
    engine::Ref<engine::Image> bgImg, BlinkImg, t_fillImage;  // empty on a card without them

protected:
    // Starts the paid purchase of the current amount.
    virtual void Purchase() = 0;
    // Buys if it can, and otherwise shows that it cannot. Tells which.
    bool TryBuy();
    void Buy();

    // The body of CheckEnergy. By default it shows the offer and enables the button, or hides a maxed card's controls.
    virtual void Refresh();
    virtual void SetIsMaxed(bool maxed) { isMaxed_ = maxed; }
    // What the card says that so many units add each second.
    virtual float GainOf(int units) const { return ProductionOf(units); }
    bool IsWorldLoaded() const;
    // The second Earth's keys have a prefix.
    std::string KeyOf(std::string_view stem) const;

    // Steps of Initialize. CreateCard finds the parts, wires the buy button and reads the saved price.
    virtual void CreateCard(const engine::Template& card, const engine::Ref<engine::Node>& list);
    virtual void SetBlinkImg(const engine::Ref<engine::Node>& card);

    // Steps of a check: the card's three views. Parts that a world's card does not have are skipped.
    virtual void ShowLocked(const engine::Sprite& icon, std::string requirement);
    virtual void ShowUnlocked();
    void ShowMaxed();
    virtual void HideBuyControls();
    void ShowParts(std::initializer_list<std::string_view> paths, bool shown) const;

    // Steps of a check or a refresh
    void ShowMultiplier() const;
    virtual void ShowOffer(int amount) const;  // "+10", its price and its gain
    bool EnableBuying(bool enabled);           // returns its argument
    void LetButtonTakeTouches(bool take) const;
    engine::Color BuyTint() const;  // bright while the button is enabled
    void StopHold();
    // The first time only, saves that the element is unlocked and reports it. Tells whether it did.
    bool Activate();
    void AnnounceUnlock() const;  // the banner, and sparkles at the name

    // Puts localised texts in the place of English words, in the table's order.
    struct Phrase {
        std::string_view english, key;
    };
    static std::string Localise(std::string text, std::span<const Phrase> phrases);

private:
    struct SavedState {
        engine::Saved<int> count, clicks;
        engine::Saved<bool> isActivated, isTimer, isMigrated;
        engine::Saved<float> boostMultiplier, costAdded;
    };
    void FindParts(const engine::Ref<engine::Node>& root);
    void ShowShop(bool shown) const;
    void ShowGain(int amount) const;
    float Fill(int owned) const;
    // Made on first use, when the name is known.
    SavedState& State() const;

    World world_;
    mutable std::optional<SavedState> state_;
    bool isMaxed_ = false;
    float notEnoughTime = 0;
};

}  // namespace game
