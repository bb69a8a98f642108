#pragma once

#include "engine/tween/Tween.h"
#include "game/elements/core/Make100Element.h"
#include "game/elements/placement/Purchase.h"

namespace game {

class EnableObjects;

// The base of everything that is bought on the second Earth. Units take no slots here: they uncover more of the
// element's own shape on the globe. A kind says when it is open, and how it differs in card and reveal.
class World2Element : public Make100Element {
public:
    static void Describe(engine::TypeBuilder<World2Element>& type);
    World2Element() : Make100Element(World::Earth2) {}

    int Limit() const override { return MaxLimit; }
    bool CheckElement() override;
    // Makes the globe show the units owned.
    virtual void LoadElements();
    // The reveal curve at that share of the units, or the share itself for an asset without a curve.
    float RevealValue(float value) const { return RevealCurve.EvaluateOr(value, value); }

    // For the buy engine. Each of the two ends any reveal that is under way, and disposes of the host.
    virtual PurchaseCategory Category() const = 0;
    virtual void RevealPurchase(const engine::Ref<EnableObjects>& host, float seconds);
    void RevealGrant(const engine::Ref<EnableObjects>& host);

    // Set by the designer
    int MaxLimit = 100;
    bool IsReverseCutOff = true;
    engine::Curve RevealCurve;

protected:
    // The steps of the check
    virtual bool IsOpen() const { return gates.AreMet(); }
    virtual std::string LockText() const { return gates.Text(); }
    virtual void ShowOpen(int amount);
    virtual void OnFirstOpened();
    virtual void ShowComplete();

    // The reveal: how much is owned, and what the material's value is to be after a purchase or a grant.
    virtual int FullCount() const { return MaxLimit; }
    float OwnedShare() const;
    virtual float PurchaseTarget() const { return OvershootingTarget(); }
    virtual float GrantTarget() const { return PurchaseTarget(); }
    float ClampedTarget() const;
    float OvershootingTarget() const;  // a little over 1 when complete, so that every threshold is passed
    virtual bool IsPoliticalMap() const { return false; }
    virtual void OnRevealed() {}

    // For the two kinds whose cards have no offer of free units.
    void CreatePlainCard(const engine::Template& card, const engine::Ref<engine::Node>& list);

    void Purchase() override;
    void GrantBatch(Payment payment) override;
    std::string Make100Tag() const override;

private:
    void CancelReveal();

    engine::Tween reveal_;
    engine::Ref<EnableObjects> revealHost_;
};

}  // namespace game
