#pragma once

#include "game/elements/earth/SurfaceElement.h"

namespace game {

class ElementSlider;

// One requirement row of a locked card.
struct RequiredElementData {
    static void Describe(engine::TypeBuilder<RequiredElementData>& type);

    std::string name;         // as ElementSlider knows it, and also a text key
    std::string requirement;  // a number
};

// One of Earth's nine creation elements, which unlock each other in turn. The kinds are in CreationKinds.h.
class Element : public SurfaceElement {
public:
    static void Describe(engine::TypeBuilder<Element>& type);

    void Initialize() override;
    void SetButtonElements() override;
    // Builds the requirement rows.
    void CheckElements_slider();
    bool CheckElement() override;
    void AddElement() override;

    int Limit() const override { return SlotCount(); }
    NodeList& Pool() const override;
    bool IsMaxed() const override { return SavedMaxed(); }
    void SyncOldData() const override;

    // Opens a tab and scrolls to one of its cards.
    static void MoveToCreation(int tmpInd);
    static void MoveToPreservation(int tmpInd);
    static std::string FindAndReplaceElement(std::string text);

    engine::List<RequiredElementData> requiredElementDatas;  // set by the designer, to match the gates
    engine::List<engine::Ref<ElementSlider>> elementSlider;

protected:
    struct Kind {
        std::string_view legacyPriceKey;
        std::string_view handHintKey = {};  // of the hint that points at the next element
        bool revealsVideoAtOnce = false;
        bool logsRefusal = true;
    };
    explicit Element(Kind kind) : SurfaceElement(kind.legacyPriceKey), kind_(kind) {}

    // The buy tap without its hint. Tells whether it bought.
    bool Tap();

private:
    void Purchase() override;
    void GrantBatch(Payment payment) override;
    int VideoRevealCount() const override { return kind_.revealsVideoAtOnce ? 1 : elementRVDisplayValue; }
    void Refresh() override;
    void SetIsMaxed(bool maxed) override { SavedMaxed() = maxed; }
    engine::Saved<bool> SavedMaxed() const { return {KeyOf("IsMaxed_")}; }

    void ShowState(bool isUnlocked, int amount);
    bool IsFirst() const { return ElementName == "Water"; }
    void CelebrateActivation() const;
    void BecomeFull();
    void AddedDiamond() const;
    void HintAtNextElement() const;

    Kind kind_;
};

}  // namespace game
