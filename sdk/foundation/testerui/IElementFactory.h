#pragma once

#include "sdk/foundation/testerui/ElementFactoryExtensions.h"

namespace Velmora::TesterGUI {

// Builds the widgets of a tester panel. A Get makes an element without adding it; the inherited Add shortcuts do both.
// Callbacks may be empty, but for a dropdown's, and none is called while building.
//
// A factory, and those made from it, last until the overlay is closed. The handlers of its elements go with it, so they
// may capture it by reference and any element by its pointer. Everything else holds an engine::Ref to it, or
// subscribes in its name, so that the subscription ends with the panel: service->Changed.Add(&factory, [label] { ...
// }).
class IElementFactory : public engine::Object, public ElementFactoryExtensions {
public:
    // Raised when the overlay is closed.
    engine::Delegate<> Destroyed;

    // The content, and its caption if it is a foldout, a button, a toggle or a row.
    virtual const panels::ElementPtr& Content() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Add(panels::ElementPtr element) = 0;
    virtual void Clear() = 0;
    // Adds a line to the panel, and writes it to the console.
    virtual void LogResult(const std::string& message) = 0;

    // Content that is not a foldout counts as collapsed.
    virtual FoldoutPtr Foldout() const = 0;
    virtual bool IsExpanded() const = 0;
    virtual void SetIsExpanded(bool expanded) = 0;
    virtual bool IsBranchExpanded() const = 0;

    // Factories within this one.
    virtual IElementFactory* ParentFactory() const = 0;
    virtual IElementFactory& GetSubFactory(const std::string& name) = 0;
    virtual IElementFactory& GetFactory(panels::ElementPtr element) = 0;
    virtual IElementFactory& GetRow(const std::string& name) = 0;

    // Controls. One with a `prefKey` remembers its value between runs.
    virtual LabelPtr GetLabel(const std::string& text) = 0;
    virtual ButtonPtr GetButton(const std::string& label, Action callback) = 0;
    virtual TogglePtr GetToggle(const std::string& label, BoolCallback callback, bool defaultValue) = 0;
    TogglePtr GetToggle(const std::string& label, bool defaultValue, BoolCallback callback);
    virtual TogglePtr GetToggle(const std::string& label, const std::string& prefKey, BoolCallback callback,
                                bool defaultValue) = 0;
    virtual TextFieldPtr GetTextField(const std::string& label, const std::string& initialValue = {},
                                      TextCallback onChanged = {}) = 0;
    // Without bounds a slider runs from 0 to 1, or further if its value needs it.
    SliderPtr GetSlider(const std::string& label, float defaultValue = 0, FloatCallback callback = {});
    virtual SliderPtr GetSlider(const std::string& label, const std::string& prefKey, float defaultValue,
                                FloatCallback callback) = 0;
    virtual SliderPtr GetSlider(const std::string& label, float lowValue, float highValue, float currentValue,
                                FloatCallback callback = {}) = 0;
    virtual DropdownPtr GetDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                         int defaultValueIndex = 0) = 0;
    // A default that is not among the choices selects the first.
    DropdownPtr GetDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                 const std::string& defaultValue);

    // Composites.
    virtual FoldoutPtr GetSubFoldout(const std::string& name) = 0;
    // A foldout with "Cancel" and "Confirm".
    virtual FoldoutPtr GetConfirmation(const std::string& foldoutName, Action confirmed) = 0;
    virtual panels::ElementPtr GetValueLabel(const std::string& label, const std::optional<std::string>& value,
                                             bool copyable) = 0;
    panels::ElementPtr GetCopiableValue(const std::string& label, const std::optional<std::string>& value);
    virtual panels::ElementPtr GetRoundedBox() = 0;
    virtual std::shared_ptr<IBoolStatusDisplay> GetBoolStatus(const std::string& name, bool value) = 0;
    virtual std::shared_ptr<IProgressBar> GetProgressBar(const std::string& name) = 0;
    virtual std::shared_ptr<ILogFoldout> GetLogFoldout(const std::string& name) = 0;
};

}  // namespace Velmora::TesterGUI
