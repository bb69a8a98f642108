#pragma once

#include "game/elements/core/ProtectionElement.h"

namespace game {

// A shield of the first Mars stage. Each unit switches on one of its objects around the planet.
class MarsAtmosphereElement : public ProtectionElement {
public:
    static void Describe(engine::TypeBuilder<MarsAtmosphereElement>& type);
    MarsAtmosphereElement() : ProtectionElement(World::Mars) {}

    void Initialize() override;
    // Puts the owned units back around the planet, and the remaining objects into the pool.
    void LoadElements();

    int Limit() const override { return Objects().Count(); }
    NodeList& Pool() const;
    static std::string FindAndReplaceElement(std::string text);

private:
    void Purchase() override;
    bool IsComplete() const override { return Pool().empty(); }
    engine::Sprite LockedIcon() const override;
    std::string LockedText() const override;

    const NodeList& Objects() const;
};

struct NewMarsProtectionElement final : MarsAtmosphereElement {};

}  // namespace game
