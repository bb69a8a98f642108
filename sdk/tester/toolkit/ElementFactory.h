#pragma once

#include <memory>
#include <vector>

#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {

class ITesterGUIFoldout;

// Builds widgets in the overlay's style into one element. It owns the factories that are made from it.
class ElementFactory : public IElementFactory {
public:
    explicit ElementFactory(panels::ElementPtr content = std::make_shared<panels::Element>(),
                            ElementFactory* parent = nullptr);

    using IElementFactory::GetDropdownField;
    using IElementFactory::GetSlider;
    using IElementFactory::GetToggle;

    // A row that names a parameter and its state, with the buttons "On" and "Off".
    panels::ElementPtr GetOnOffToggle(const std::string& parameterName, bool defaultValue, Action onAction,
                                      Action offAction);
    panels::ElementPtr AddOnOffToggle(const std::string& parameterName, bool defaultValue, Action onAction,
                                      Action offAction);
    void Add(IElementFactory& other) { Add(other.Content()); }

    const panels::ElementPtr& Content() const override { return content_; }
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void Add(panels::ElementPtr element) override { content_->Add(std::move(element)); }
    void Clear() override;
    void LogResult(const std::string& message) override;

    FoldoutPtr Foldout() const override { return std::dynamic_pointer_cast<panels::Foldout>(content_); }
    bool IsExpanded() const override { return Foldout() && Foldout()->Value(); }
    void SetIsExpanded(bool expanded) override;
    bool IsBranchExpanded() const override { return IsExpanded() && (!parent_ || parent_->IsBranchExpanded()); }

    IElementFactory* ParentFactory() const override { return parent_; }
    IElementFactory& GetSubFactory(const std::string& name) override { return GetFactory(GetSubFoldout(name)); }
    IElementFactory& GetFactory(panels::ElementPtr element) override;
    IElementFactory& GetRow(const std::string& name) override;

    LabelPtr GetLabel(const std::string& text) override;
    ButtonPtr GetButton(const std::string& label, Action callback) override;
    TogglePtr GetToggle(const std::string& label, BoolCallback callback, bool defaultValue) override;
    TogglePtr GetToggle(const std::string& label, const std::string& prefKey, BoolCallback callback,
                        bool defaultValue) override;
    TextFieldPtr GetTextField(const std::string& label, const std::string& initialValue = {},
                              TextCallback onChanged = {}) override;
    SliderPtr GetSlider(const std::string& label, const std::string& prefKey, float defaultValue,
                        FloatCallback callback) override;
    SliderPtr GetSlider(const std::string& label, float lowValue, float highValue, float currentValue,
                        FloatCallback callback = {}) override;
    DropdownPtr GetDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                 int defaultValueIndex = 0) override;

    FoldoutPtr GetSubFoldout(const std::string& name) override;
    FoldoutPtr GetConfirmation(const std::string& foldoutName, Action confirmed) override;
    panels::ElementPtr GetValueLabel(const std::string& label, const std::optional<std::string>& value,
                                     bool copyable) override;
    panels::ElementPtr GetRoundedBox() override;
    std::shared_ptr<IBoolStatusDisplay> GetBoolStatus(const std::string& name, bool value) override;
    std::shared_ptr<IProgressBar> GetProgressBar(const std::string& name) override;
    std::shared_ptr<ILogFoldout> GetLogFoldout(const std::string& name) override;

private:
    // Ends every subscription in its name. The object itself stays, since one of its own handlers may be running.
    void End();

    panels::ElementPtr content_;
    ElementFactory* parent_;
    std::vector<std::unique_ptr<ElementFactory>> children_;
    std::vector<std::unique_ptr<ElementFactory>> cleared_;
    std::vector<std::shared_ptr<ILogFoldout>> logs_;
};

// Builds into a row that begins with its name.
class RowFactory : public ElementFactory {
public:
    RowFactory(const std::string& name, ElementFactory* parent);

    std::string Text() const override { return nameLabel_->Text(); }
    void SetText(const std::string& text) override;

private:
    LabelPtr nameLabel_;
};

// Builds into the top foldout of a panel.
class FoldoutFactory : public ElementFactory {
public:
    explicit FoldoutFactory(const ITesterGUIFoldout& panel);

    void LogResult(const std::string& message) override;

private:
    static FoldoutPtr GetToolFoldout(const std::string& name);

    std::string labelText_;
};

}  // namespace Velmora::TesterGUI
