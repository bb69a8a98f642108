#include "sdk/tester/toolkit/ElementFactory.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/os/Clipboard.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"
#include "sdk/foundation/testerui/UIStyles.h"
#include "sdk/tester/configuration/PrefsParam.h"
#include "sdk/tester/toolkit/LogFoldout.h"
#include "sdk/tester/toolkit/StatusElements.h"

using engine::Ref;
using engine::panels::Element, engine::panels::ElementPtr;

namespace Velmora::TesterGUI {
namespace {

constexpr float kUnchosenOpacity = 0.4f;

template <class T>
std::shared_ptr<T> Styled(const char* styleClass, std::shared_ptr<T> element) {
    element->AddClass(styleClass);
    return element;
}

// A slider that shows its value as a number, also when it is moved without notice.
class ReadOutSlider : public panels::Slider {
public:
    ReadOutSlider(const std::string& label, float low, float high, float value)
        : Slider(label, low, high), readOut_(AddPart<panels::Label>(UIStyles::sliderValueClass)) {
        AddClass(UIStyles::sliderClass);
        LabelElement()->AddClass(UIStyles::sliderLabelClass);
        SetValueWithoutNotify(value);
    }

private:
    void ShowValue() override {
        Slider::ShowValue();
        readOut_->SetText(engine::ToText(Value()));
    }

    LabelPtr readOut_;
};

bool IsWithin(const Element* element, const Element& ancestor) {
    return element && (element->Parent() == &ancestor || IsWithin(element->Parent(), ancestor));
}

}  // namespace

ElementFactory::ElementFactory(ElementPtr content, ElementFactory* parent)
    : content_(std::move(content)), parent_(parent) {
    if (const auto service = Core::GetService<ITesterGUIService>(); service && !parent) {
        service->Hidden.Add(this, &ElementFactory::End);
    }
}

void ElementFactory::End() {
    for (const auto& child : children_) child->End();
    std::exchange(Destroyed, {}).RaiseGuarded("IElementFactory::Destroyed");
    content_->Dispose();
    EndLifetime();
}

std::string ElementFactory::Text() const {
    if (const auto* field = dynamic_cast<const panels::Field<bool>*>(content_.get())) return field->Text();
    const auto* button = dynamic_cast<const panels::Button*>(content_.get());
    return button ? button->Text() : "";
}

void ElementFactory::SetText(const std::string& text) {
    if (auto* field = dynamic_cast<panels::Field<bool>*>(content_.get())) field->SetText(text);
    if (auto* button = dynamic_cast<panels::Button*>(content_.get())) button->SetText(text);
}

void ElementFactory::Clear() {
    cleared_.clear();
    for (auto& child : children_) {
        if (!IsWithin(child->content_.get(), content_->Content())) continue;
        child->End();
        cleared_.push_back(std::move(child));
    }
    std::erase(children_, nullptr);
    content_->Clear();
}

void ElementFactory::LogResult(const std::string& message) {
    parent_ ? parent_->LogResult(message) : engine::Console::Log(message);
}

void ElementFactory::SetIsExpanded(bool expanded) {
    if (Foldout()) Foldout()->SetValue(expanded);
}

IElementFactory& ElementFactory::GetFactory(ElementPtr element) {
    return *children_.emplace_back(std::make_unique<ElementFactory>(std::move(element), this));
}

IElementFactory& ElementFactory::GetRow(const std::string& name) {
    return *children_.emplace_back(std::make_unique<RowFactory>(name, this));
}

LabelPtr ElementFactory::GetLabel(const std::string& text) {
    return std::make_shared<panels::Label>(text);
}

ButtonPtr ElementFactory::GetButton(const std::string& label, Action callback) {
    return std::make_shared<panels::Button>(label, std::move(callback));
}

TogglePtr ElementFactory::GetToggle(const std::string& label, BoolCallback callback, bool defaultValue) {
    const auto toggle = Styled(UIStyles::toggleClass, std::make_shared<panels::Toggle>(label, defaultValue));
    if (callback) toggle->changed.Add(std::move(callback));
    return toggle;
}

TogglePtr ElementFactory::GetToggle(const std::string& label, const std::string& prefKey, BoolCallback callback,
                                    bool defaultValue) {
    const auto saved = std::make_shared<BoolParam>(prefKey, defaultValue);
    const TogglePtr toggle = GetToggle(label, std::move(callback), saved->Value());
    toggle->changed.Add([saved](bool value) { saved->SetValue(value); });
    return toggle;
}

TextFieldPtr ElementFactory::GetTextField(const std::string& label, const std::string& initialValue,
                                          TextCallback onChanged) {
    const auto field = std::make_shared<panels::TextField>(label, initialValue);
    field->changed.Add(std::move(onChanged));
    return field;
}

SliderPtr ElementFactory::GetSlider(const std::string& label, const std::string& prefKey, float defaultValue,
                                    FloatCallback callback) {
    const auto saved = std::make_shared<FloatParam>(prefKey, defaultValue);
    const SliderPtr slider = GetSlider(label, saved->Value(), [saved](float value) { saved->SetValue(value); });
    if (callback) slider->changed.Add(std::move(callback));
    return slider;
}

SliderPtr ElementFactory::GetSlider(const std::string& label, float lowValue, float highValue, float currentValue,
                                    FloatCallback callback) {
    const auto slider = std::make_shared<ReadOutSlider>(label, lowValue, highValue, currentValue);
    if (callback) slider->changed.Add(std::move(callback));
    return slider;
}

DropdownPtr ElementFactory::GetDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                             int defaultValueIndex) {
    const auto field = std::make_shared<panels::DropdownField>(label, std::move(choices), defaultValueIndex);
    field->changed.Add(std::move(callback));
    return Styled(UIStyles::dropdownFieldClass, field);
}

FoldoutPtr ElementFactory::GetSubFoldout(const std::string& name) {
    return Styled(UIStyles::subFoldout, std::make_shared<panels::Foldout>(name));
}

FoldoutPtr ElementFactory::GetConfirmation(const std::string& foldoutName, Action confirmed) {
    const FoldoutPtr foldout = GetSubFoldout(foldoutName);
    const auto cancel = [weak = Ref(foldout.get())] { weak->SetValue(false); };
    foldout->Add(Styled(UIStyles::cancelButton, GetButton("Cancel", cancel)));
    foldout->Add(Styled(UIStyles::confirmButton, GetButton("Confirm", std::move(confirmed))));
    return foldout;
}

ElementPtr ElementFactory::GetValueLabel(const std::string& label, const std::optional<std::string>& value,
                                         bool copyable) {
    const auto box = std::make_shared<Element>(UIStyles::valueBoxClass);
    const ElementPtr header = box->Add<Element>();
    header->style.flexDirection = panels::Direction::Row;
    header->Add(Styled(UIStyles::dimText, GetLabel(label)));
    box->Add(value ? GetLabel(*value) : Styled(UIStyles::valueDescriptionClass, GetLabel("no value")));
    if (value && copyable) {
        header->Add(
            Styled(UIStyles::valueCopyClass, GetButton("Copy", [value] { engine::Clipboard::SetText(*value); })));
    }
    return box;
}

ElementPtr ElementFactory::GetRoundedBox() {
    return std::make_shared<Element>(UIStyles::roundedBox);
}

std::shared_ptr<IBoolStatusDisplay> ElementFactory::GetBoolStatus(const std::string& name, bool value) {
    return std::make_shared<BoolStatusDisplay>(name, value);
}

std::shared_ptr<IProgressBar> ElementFactory::GetProgressBar(const std::string& name) {
    return std::make_shared<ProgressBar>(*this, name);
}

std::shared_ptr<ILogFoldout> ElementFactory::GetLogFoldout(const std::string& name) {
    return logs_.emplace_back(std::make_shared<LogFoldout>(*this, name, false));
}

ElementPtr ElementFactory::GetOnOffToggle(const std::string& parameterName, bool defaultValue, Action onAction,
                                          Action offAction) {
    IElementFactory& row = GetRow(parameterName);
    row.Content()->Add<Element>()->style.width = panels::Length::Percent(100);
    const ButtonPtr on = Styled(UIStyles::onClass, row.AddButton("On", std::move(onAction)));
    const ButtonPtr off = Styled(UIStyles::offClass, row.AddButton("Off", std::move(offAction)));
    const auto show = [&row, parameterName, on = Ref(on.get()), off = Ref(off.get())](bool state) {
        on->style.opacity = state ? 1 : kUnchosenOpacity;
        off->style.opacity = state ? kUnchosenOpacity : 1;
        row.SetText(engine::Concat(parameterName, " : ", state));
    };
    on->clicked.Add(&row, [show] { show(true); });
    off->clicked.Add(&row, [show] { show(false); });
    show(defaultValue);
    return row.Content();
}

ElementPtr ElementFactory::AddOnOffToggle(const std::string& parameterName, bool defaultValue, Action onAction,
                                          Action offAction) {
    return content_->Add(GetOnOffToggle(parameterName, defaultValue, std::move(onAction), std::move(offAction)));
}

RowFactory::RowFactory(const std::string& name, ElementFactory* parent)
    : ElementFactory(std::make_shared<Element>(UIStyles::rowClass), parent), nameLabel_(AddLabel(name)) {
    Content()->style.flexDirection = panels::Direction::Row;
    RowFactory::SetText(name);
}

void RowFactory::SetText(const std::string& text) {
    nameLabel_->SetText(text);
    nameLabel_->SetDisplayed(!text.empty());
}

FoldoutFactory::FoldoutFactory(const ITesterGUIFoldout& panel)
    : ElementFactory(GetToolFoldout(panel.Name())), labelText_(panel.Name()) {}

FoldoutPtr FoldoutFactory::GetToolFoldout(const std::string& name) {
    const auto foldout = Styled(UIStyles::toolbarFoldout, std::make_shared<panels::Foldout>(name));
    foldout->SetName(name);
    return foldout;
}

void FoldoutFactory::LogResult(const std::string& message) {
    AddLabel(message);
    engine::Console::Log("[" + labelText_ + "] " + message);
}

}  // namespace Velmora::TesterGUI
