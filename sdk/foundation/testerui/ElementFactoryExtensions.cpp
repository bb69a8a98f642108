/*
 * Builds elements and puts them in place in one call, on top of the Get methods of the factory
 * that this class is a base of. Plain elements go through the factory's own Add, while composites,
 * which only hold an element, have that element added to the content or to a given target. The
 * caller gets back what was built, for further changes. Methods ending in To use the factory for
 * building alone and leave its content as it is.
 */
#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {
namespace {

// The composite is not an element itself, so its visual element enters the tree, while the caller
// gets the composite to go on updating it.
template <class T>
std::shared_ptr<T> AddedTo(panels::Element& target, std::shared_ptr<T> composite) {
    target.Add(composite->GetVisualElement());
    return composite;
}

}  // namespace

// The cast is not checked at run time, so this class may only be used as the base of an
// IElementFactory; on any other object the behaviour is undefined.
IElementFactory& ElementFactoryExtensions::Factory() {
    return static_cast<IElementFactory&>(*this);
}

// Defined in this source file, so it can only be instantiated here, and it has to stand before the
// methods that use it. The element is returned with its exact pointer type, which saves callers a
// cast.
template <class T>
T ElementFactoryExtensions::Added(T element) {
    Factory().Add(element);
    return element;
}

LabelPtr ElementFactoryExtensions::AddLabel(const std::string& label) {
    return Added(Factory().GetLabel(label));
}

// The callback is taken by value and moved on, so a caller who passes a temporary pays for no
// copy. The other methods with callbacks do the same.
ButtonPtr ElementFactoryExtensions::AddButton(const std::string& label, Action callback) {
    return Added(Factory().GetButton(label, std::move(callback)));
}

TogglePtr ElementFactoryExtensions::AddToggle(const std::string& label, BoolCallback callback, bool defaultValue) {
    return Added(Factory().GetToggle(label, std::move(callback), defaultValue));
}

// Differs from the overload above only in the order of its arguments, and passes them on in that
// same order to the matching GetToggle.
TogglePtr ElementFactoryExtensions::AddToggle(const std::string& label, bool defaultValue, BoolCallback callback) {
    return Added(Factory().GetToggle(label, defaultValue, std::move(callback)));
}

TextFieldPtr ElementFactoryExtensions::AddTextField(const std::string& label, const std::string& initialValue,
                                                    TextCallback onChanged) {
    return Added(Factory().GetTextField(label, initialValue, std::move(onChanged)));
}

SliderPtr ElementFactoryExtensions::AddSlider(const std::string& label) {
    return Added(Factory().GetSlider(label));
}

SliderPtr ElementFactoryExtensions::AddSlider(const std::string& label, float defaultValue, FloatCallback callback) {
    return Added(Factory().GetSlider(label, defaultValue, std::move(callback)));
}

SliderPtr ElementFactoryExtensions::AddSlider(const std::string& label, float low, float high, float defaultValue,
                                              FloatCallback callback) {
    return Added(Factory().GetSlider(label, low, high, defaultValue, std::move(callback)));
}

DropdownPtr ElementFactoryExtensions::AddDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                                       int defaultValueIndex) {
    return Added(Factory().GetDropdownField(label, std::move(callback), std::move(choices), defaultValueIndex));
}

// Names the initial choice by its text, where the overload above takes its position in the list.
DropdownPtr ElementFactoryExtensions::AddDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                                       const std::string& defaultValue) {
    return Added(Factory().GetDropdownField(label, std::move(callback), std::move(choices), defaultValue));
}

FoldoutPtr ElementFactoryExtensions::AddSubFoldout(const std::string& name) {
    return Added(Factory().GetSubFoldout(name));
}

FoldoutPtr ElementFactoryExtensions::AddConfirmation(const std::string& foldoutName, Action confirmed) {
    return Added(Factory().GetConfirmation(foldoutName, std::move(confirmed)));
}

// A missing value is passed on as it is, so how it is shown is left to GetValueLabel.
panels::ElementPtr ElementFactoryExtensions::AddValueLabel(const std::string& label,
                                                           const std::optional<std::string>& value, bool copyable) {
    return Added(Factory().GetValueLabel(label, value, copyable));
}

panels::ElementPtr ElementFactoryExtensions::AddCopiableValue(const std::string& label,
                                                              const std::optional<std::string>& value) {
    return Added(Factory().GetCopiableValue(label, value));
}

panels::ElementPtr ElementFactoryExtensions::AddRoundedBox() {
    return Added(Factory().GetRoundedBox());
}

// Goes straight to the content element instead of through the factory's Add, as do the progress
// bar and the log foldout below.
std::shared_ptr<IBoolStatusDisplay> ElementFactoryExtensions::AddBoolStatus(const std::string& name, bool value) {
    return AddedTo(*Factory().Content(), Factory().GetBoolStatus(name, value));
}

std::shared_ptr<IProgressBar> ElementFactoryExtensions::AddProgressBar(const std::string& name) {
    return AddedTo(*Factory().Content(), Factory().GetProgressBar(name));
}

std::shared_ptr<ILogFoldout> ElementFactoryExtensions::AddLogFoldout(const std::string& name) {
    return AddedTo(*Factory().Content(), Factory().GetLogFoldout(name));
}

// Returns the inner factory, not this one, so chained calls fill the new group: a button added to
// the result lands inside it.
IElementFactory& ElementFactoryExtensions::AddSubFactory(const std::string& name) {
    IElementFactory& inner = Factory().GetSubFactory(name);
    Factory().Add(inner.Content());
    return inner;
}

// Works as AddSubFactory does, with the inner factory's content placed in this one and later calls
// on the result adding to the row.
IElementFactory& ElementFactoryExtensions::AddRow(const std::string& name) {
    IElementFactory& inner = Factory().GetRow(name);
    Factory().Add(inner.Content());
    return inner;
}

// The target need not belong to this factory, whose own content is not touched.
LabelPtr ElementFactoryExtensions::AddLabelTo(const std::string& text, panels::Element& target) {
    return target.Add(Factory().GetLabel(text));
}

ButtonPtr ElementFactoryExtensions::AddButtonTo(const std::string& text, Action callback, panels::Element& target) {
    return target.Add(Factory().GetButton(text, std::move(callback)));
}

std::shared_ptr<IProgressBar> ElementFactoryExtensions::AddProgressBarTo(const std::string& text,
                                                                         panels::Element& target) {
    return AddedTo(target, Factory().GetProgressBar(text));
}

std::shared_ptr<ILogFoldout> ElementFactoryExtensions::AddLogFoldoutTo(const std::string& text,
                                                                       panels::Element& target) {
    return AddedTo(target, Factory().GetLogFoldout(text));
}

// Runs the action at an interval given in milliseconds, on a schedule that belongs to the content
// element. With onlyWhenExpanded, a tick that finds the branch collapsed is skipped and not made
// up for: at 500 ms, two collapsed seconds lose about four runs, and the next tick after expanding
// runs the action once.
void ElementFactoryExtensions::ExecuteEvery(Action toExecute, int intervalMs, bool onlyWhenExpanded) {
    // The lambda holds an engine::Ref in place of a bare this, and tests it on each tick before
    // using the factory; if it is empty, nothing runs, whatever onlyWhenExpanded says. The action
    // is copied in, so it must not rely on references to the caller's locals.
    Factory().Content()->ScheduleEvery(intervalMs, [=, factory = engine::Ref(&Factory())] {
        if (factory && (!onlyWhenExpanded || factory->IsBranchExpanded())) toExecute();
    });
}

}  // namespace Velmora::TesterGUI
