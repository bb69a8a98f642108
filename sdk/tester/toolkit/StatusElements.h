/*
 * Declares two widgets for the tester's panels, a caption box that lights up and a progress track.
 * Each is a panel element and also the interface callers hold, and GetVisualElement hands the
 * element itself back through that interface.
 */
#pragma once

#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {

// A caption in a box that is lit while the value is true.
class BoolStatusDisplay : public panels::Element, public IBoolStatusDisplay {
public:
    explicit BoolStatusDisplay(const std::string& text, bool value = false);

    // shared_from_this needs a shared_ptr that already owns the element; called from the
    // constructor it throws std::bad_weak_ptr.
    panels::ElementPtr GetVisualElement() override { return shared_from_this(); }
    bool Value() const override;
    void SetValue(bool value) override;
};

// A caption over a track with a fill.
class ProgressBar : public panels::Element, public IProgressBar {
public:
    ProgressBar(IElementFactory& factory, const std::string& name);

    panels::ElementPtr GetVisualElement() override { return shared_from_this(); }

    std::string Text() const override { return label_->Text(); }
    void SetText(const std::string& text) override;
    float NormalizedValue() const override { return normalizedValue_; }
    void SetNormalizedValue(float value) override;
    int Percent() const override;
    // Goes through SetNormalizedValue so both setters share one stored value; dividing as float
    // turns 25 into 0.25, where int division would give 0.
    void SetPercent(int percent) override { SetNormalizedValue(static_cast<float>(percent) / 100); }
    bool RightToLeft() const override { return rightToLeft_; }
    void SetRightToLeft(bool rightToLeft) override;
    bool IsWarning() const override { return isWarning_; }
    void SetIsWarning(bool isWarning) override;
    bool IsActive() const override { return isActive_; }
    void SetIsActive(bool isActive) override;

private:
    LabelPtr label_;
    LabelPtr boxParent_;
    panels::ElementPtr box_;
    float normalizedValue_ = 0;
    bool rightToLeft_ = false;
    bool isWarning_ = false;
    bool isActive_ = true;
};

}  // namespace Velmora::TesterGUI
