#pragma once

#include "game/elements/earth/SurfaceElement.h"

namespace game {

// One of Earth's seventeen preservation elements, of which the player can own no more than of one creation element.
// The kinds are in PreservationKinds.h.
class PreservationElement : public SurfaceElement {
public:
    static void Describe(engine::TypeBuilder<PreservationElement>& type);

    void Initialize() override;
    void SetButtonElements() override;
    void LoadElements() override;
    bool CheckElement() override;
    void AddElement() override;
    // Follows each check: shows the count, and refuses purchases at the limit.
    void CheckForLimit();
    void SetCurrentNumberOfBlocks(int value) const { ShowCount(value); }

    int Limit() const override;
    NodeList& Pool() const override;
    void SyncOldData() const override;

    int ElementIndexRequired = 0;  // in GameManager::Elements; set by the designer

protected:
    using SurfaceElement::SurfaceElement;

private:
    void Purchase() override;
    void GrantBatch(Payment) override { BuyRepeatedly(); }
    bool OffersMake100() const override { return !IsMaxed() && !Terms().IsFull(); }
    void ShowOffer(int amount) const override;

    bool IsAvailable() const;
    std::string RequiredName() const;
    std::string FormedOnText() const;
    void ShowAvailable(int amount);
    void ShowStatus(bool isAtLimit);
    void GrantAlgaeToOldSave() const;

    engine::Ref<engine::Component> fadeScript;  // pulses the status line
};

}  // namespace game
