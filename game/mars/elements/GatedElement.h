#pragma once

#include "game/elements/core/Make100Element.h"
#include "game/mars/elements/Populous.h"

namespace game {

// What the Mars cards with a make-100 share: a line of requirements while locked, and an announcement once those are
// met.
class GatedElement : public Populous<Make100Element> {
public:
    static void Describe(engine::TypeBuilder<GatedElement>& type);
    using Populous::Populous;

    // Puts the names of the first stage's elements into the player's language.
    static std::string FindAndReplaceElement(std::string text);
    // The reading of the gate "IsMarsUnlockedNeeded".
    static GateReading MarsIsUnlocked(int);

protected:
    // Shows the card locked, or offering that amount. Tells whether its gates are met.
    bool CheckGates(int amount);
    // The first time that they are. By default it opens the creation tab.
    virtual void BringIntoView();

private:
    void ShowAvailable(int amount);
};

}  // namespace game
