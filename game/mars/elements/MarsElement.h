#pragma once

#include "game/mars/elements/GatedElement.h"

namespace game {

// A creation element of the first Mars stage. Each unit takes a slot of the planet.
class MarsElement : public GatedElement {
public:
    static void Describe(engine::TypeBuilder<MarsElement>& type);

    void Initialize() override;
    // Puts the owned units back on the planet, and the remaining slots into the pool.
    void LoadElements();
    bool CheckElement() override;

    int Limit() const override { return MaxLimit; }
    NodeList& Pool() const;

    int MaxLimit = 100;  // set by the designer

protected:
    MarsElement() : GatedElement(World::Mars) {}

private:
    void Purchase() override;
    void GrantBatch(Payment payment) override;
    std::string Make100Tag() const override { return "_mars" + GatedElement::Make100Tag(); }
    bool OffersMake100() const override { return Room() > 0 && !Pool().empty(); }
};

struct NewMarsElement final : MarsElement {};

// The name on a first-stage card that is full.
inline constexpr engine::Color kMaxedNameColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace game
