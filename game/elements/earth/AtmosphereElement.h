#pragma once

#include "game/elements/core/ProtectionElement.h"

namespace game {

// One of the five layers of Earth's atmosphere. The kinds are in AtmosphereKinds.h.
class AtmosphereElement : public ProtectionElement {
public:
    static void Describe(engine::TypeBuilder<AtmosphereElement>& type);

    void Initialize() override;
    // Puts the owned units back around the planet, and the remaining objects into the pool.
    void LoadAndSetElement();
    void AddElement() override;

    int Limit() const override { return Objects().Count(); }
    // The objects that are not showing yet.
    NodeList& Pool() const;
    static std::string FindAndReplaceElement(std::string text);

protected:
    struct Kind {
        std::string_view legacyPriceKey, legacyObjectsKey;
        std::string_view tapLog = {};
    };
    explicit AtmosphereElement(Kind kind) : ProtectionElement(World::Earth), kind_(kind) {}

private:
    void Purchase() override;
    void Refresh() override;
    bool IsComplete() const override { return Pool().empty(); }
    engine::Sprite LockedIcon() const override;
    std::string LockedText() const override;
    int AmountToCheck(const BuyTerms& terms) const override { return terms.CheckedAmount(); }
    void OnStrike() override;

    const NodeList& Objects() const;

    Kind kind_;
};

}  // namespace game
