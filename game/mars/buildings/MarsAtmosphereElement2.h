/*
 * Joins the staged progress of Building to the card checks of ProtectionElement, with completion
 * decided by finished stages.
 */
#pragma once

#include "game/elements/core/ProtectionElement.h"
#include "game/mars/buildings/Building.h"

namespace game {

// A protection building of the second Mars stage.
class MarsAtmosphereElement2 : public Building<ProtectionElement> {
public:
    static void Describe(engine::TypeBuilder<MarsAtmosphereElement2>& type);

    void Initialize() override;
    static std::string FindAndReplaceElement(std::string text);

private:
    void Purchase() override;
    // The qualified name calls ProtectionElement's own version directly, so an override of
    // CheckElement further down is not entered again from here.
    bool CheckUnfinished() override { return ProtectionElement::CheckElement(); }
    bool IsComplete() const override { return IsBuilt(); }
    engine::Sprite LockedIcon() const override;
    std::string LockedText() const override { return FindAndReplaceElement(LocalisedDisableText()); }
};

struct NewMarsProtectionElement2 final : MarsAtmosphereElement2 {};

}  // namespace game
