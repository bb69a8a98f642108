/*
 * Gives a tester panel's factory its Add methods, which join the two steps of building a widget
 * and placing it. IElementFactory derives from the class here, and the class reaches back through
 * Factory for the build methods declared there, so the two depend on each other. The plain Add
 * methods place the widget in the factory's own content, while those ending in To place it in an
 * element the caller names. The returned pointer or reference lets the caller go on changing what
 * is already in place.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/foundation/testerui/Elements.h"

namespace Velmora::TesterGUI {

// Only declared here, because its own header includes this one to derive from the class below.
class IElementFactory;

using LabelPtr = std::shared_ptr<panels::Label>;
using ButtonPtr = std::shared_ptr<panels::Button>;
using TogglePtr = std::shared_ptr<panels::Toggle>;
using TextFieldPtr = std::shared_ptr<panels::TextField>;
using SliderPtr = std::shared_ptr<panels::Slider>;
using DropdownPtr = std::shared_ptr<panels::DropdownField>;
using FoldoutPtr = std::shared_ptr<panels::Foldout>;

using BoolCallback = std::function<void(bool)>;
using FloatCallback = std::function<void(float)>;
using TextCallback = std::function<void(const std::string&)>;
using Choices = std::vector<std::string>;

// The shortcuts that every IElementFactory has: each builds with the factory's Get of the same name, and adds the
// result.
class ElementFactoryExtensions {
public:
    LabelPtr AddLabel(const std::string& label);
    ButtonPtr AddButton(const std::string& label, Action callback);
    TogglePtr AddToggle(const std::string& label, BoolCallback callback, bool defaultValue = false);
    // Both arguments are required, so a call that gives only a callback goes to the overload
    // above.
    TogglePtr AddToggle(const std::string& label, bool defaultValue, BoolCallback callback);
    TextFieldPtr AddTextField(const std::string& label, const std::string& initialValue = {},
                              TextCallback onChanged = {});
    SliderPtr AddSlider(const std::string& label);
    SliderPtr AddSlider(const std::string& label, float defaultValue, FloatCallback callback);
    SliderPtr AddSlider(const std::string& label, float low, float high, float defaultValue,
                        FloatCallback callback = {});
    // The callback must not be empty, and the index counts from 0.
    DropdownPtr AddDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                 int defaultValueIndex = 0);
    DropdownPtr AddDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                 const std::string& defaultValue);

    FoldoutPtr AddSubFoldout(const std::string& name);
    FoldoutPtr AddConfirmation(const std::string& foldoutName, Action confirmed);
    panels::ElementPtr AddValueLabel(const std::string& label, const std::optional<std::string>& value,
                                     bool copyable = false);
    panels::ElementPtr AddCopiableValue(const std::string& label, const std::optional<std::string>& value);
    panels::ElementPtr AddRoundedBox();
    std::shared_ptr<IBoolStatusDisplay> AddBoolStatus(const std::string& name, bool value = false);
    std::shared_ptr<IProgressBar> AddProgressBar(const std::string& name);
    std::shared_ptr<ILogFoldout> AddLogFoldout(const std::string& name);
    // The new factory lasts until the overlay is closed, so the caller must neither delete it nor
    // keep the reference beyond that.
    IElementFactory& AddSubFactory(const std::string& name);
    IElementFactory& AddRow(const std::string& name = {});

    // These add to the target instead.
    LabelPtr AddLabelTo(const std::string& text, panels::Element& target);
    ButtonPtr AddButtonTo(const std::string& text, Action callback, panels::Element& target);
    std::shared_ptr<IProgressBar> AddProgressBarTo(const std::string& text, panels::Element& target);
    std::shared_ptr<ILogFoldout> AddLogFoldoutTo(const std::string& text, panels::Element& target);

    // Runs in this frame and then at every interval, for as long as the factory's content is in the open overlay.
    void ExecuteEvery(Action toExecute, int intervalMs, bool onlyWhenExpanded = false);

private:
    // The constructor is private, so a class other than IElementFactory cannot build on this one,
    // and Factory can count on the whole object being an IElementFactory.
    friend IElementFactory;
    ElementFactoryExtensions() = default;

    IElementFactory& Factory();
    template <class T>
    T Added(T element);
};

}  // namespace Velmora::TesterGUI
