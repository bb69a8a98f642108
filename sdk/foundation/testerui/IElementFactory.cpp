/*
 * Turns the convenience forms of the Get methods into calls of the virtual ones that a concrete
 * factory implements.
 */
#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {

TogglePtr IElementFactory::GetToggle(const std::string& label, bool defaultValue, BoolCallback callback) {
    return GetToggle(label, std::move(callback), defaultValue);
}

// The bounds start as 0 to 1 and stretch to take in the default: 5 gives 0 to 5, and -2 gives -2
// to 1.
SliderPtr IElementFactory::GetSlider(const std::string& label, float defaultValue, FloatCallback callback) {
    return GetSlider(label, std::min(defaultValue, 0.f), std::max(defaultValue, 1.f), defaultValue,
                     std::move(callback));
}

DropdownPtr IElementFactory::GetDropdownField(const std::string& label, TextCallback callback, Choices choices,
                                              const std::string& defaultValue) {
    const auto found = std::ranges::find(choices, defaultValue);
    // Worked out before the choices are moved from, which would make the iterators useless. Of
    // equal choices the first is taken.
    const int index = found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
    return GetDropdownField(label, std::move(callback), std::move(choices), index);
}

panels::ElementPtr IElementFactory::GetCopiableValue(const std::string& label,
                                                     const std::optional<std::string>& value) {
    return GetValueLabel(label, value, true);
}

}  // namespace Velmora::TesterGUI
