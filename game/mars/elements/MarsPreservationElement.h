#pragma once

#include "game/mars/elements/Populous.h"

namespace game {

class MarsElement;

// A preservation element of the first Mars stage, of which the player can own no more than of one creation element.
class MarsPreservationElement : public Populous<ElementBase> {
public:
    static void Describe(engine::TypeBuilder<MarsPreservationElement>& type);

    void Initialize() override;
    // Puts the owned units back on the planet, and the remaining slots into the pool.
    void LoadElements();
    bool CheckElement() override;

    int Limit() const override;
    NodeList& Pool() const;

    int ElementIndexNeeded = 0;  // in GameManagerMars::Elements; set by the designer

protected:
    MarsPreservationElement() : Populous(World::Mars) {}

private:
    void Purchase() override;

    const MarsElement& Needed() const;
    std::string FormedOnText() const;
    void ShowStatus(const BuyTerms& terms);

    engine::Ref<engine::Component> fadeScript;  // pulses the status line
};

struct NewMarsPreservationElement final : MarsPreservationElement {};

}  // namespace game
