/*
 * Keeps a tester's choices in the engine's preferences as text, through two templates and a
 * toggle. PrefsParam reads the store once, in its constructor, and then answers from lastValue_;
 * PrefsParamPrefs holds only a default and reads the store at each Value(). Their key prefixes
 * differ, so the same name in both gives two separate entries. Both write through Write, which
 * saves at once.
 */
#include "sdk/tester/configuration/PrefsParam.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/logging/Log.h"

using engine::Prefs;

namespace Velmora::TesterGUI {
namespace {

template <class T>
T Read(const std::string& key) {
    const std::string text = Prefs::GetString(key);
    if constexpr (std::is_same_v<T, bool>)
        return engine::ParseBool(text);
    else if constexpr (std::is_same_v<T, float>)
        return engine::ParseFloat(text);
    else
        return text;
}

void Write(const std::string& key, const auto& value) {
    Prefs::SetString(key, engine::ToText(value));
    Prefs::Save();
}

}  // namespace

template <class T>
PrefsParam<T>::PrefsParam(const std::string& key, T defaultValue)
    : key_("TesterGuiPrefs_" + key), lastValue_(std::move(defaultValue)) {
    // Read throws before the assignment takes place, so lastValue_ still holds the default after a
    // failed parse.
    try {
        if (HasValue()) lastValue_ = Read<T>(key_);
    } catch (const engine::FormatError& error) {
        Log::Error(
            engine::Format("[TesterGUI:PrefsParam] Failed to parse stored value for key {0}={1} with exception "
                           "'{2}'. This issue should be transient - will dissapear when new values are serialized",
                           key_, Prefs::GetString(key_), error.what()));
    }
}

template <class T>
void PrefsParam<T>::SetValue(const T& value) {
    // Setting a value equal to the default writes nothing, so HasValue() can stay false
    // afterwards.
    if (value == lastValue_) return;
    // Saved before the handlers run, so that they already see the new Value().
    SaveValue(value);
    onChanged();
}

template <class T>
bool PrefsParam<T>::HasValue() const {
    return Prefs::HasKey(key_);
}

template <class T>
void PrefsParam<T>::SaveValue(const T& newValue) {
    lastValue_ = newValue;
    Write(key_, newValue);
}

template <class T>
PrefsParamPrefs<T>::PrefsParamPrefs(const std::string& key, T defaultValue)
    : key_("PrefsParam_" + key), defaultValue_(std::move(defaultValue)) {}

template <class T>
T PrefsParamPrefs<T>::Value() const {
    const T value = HasValue() ? Read<T>(key_) : defaultValue_;
    engine::Console::Log(engine::Format("returning Value {0}", value));
    return value;
}

template <class T>
void PrefsParamPrefs<T>::SetValue(const T& value) {
    engine::Console::Log(engine::Format("Writing {0} = {1}", key_, value));
    Write(key_, value);
    onChanged();
}

template <class T>
bool PrefsParamPrefs<T>::HasValue() const {
    return Prefs::HasKey(key_);
}

// The template bodies exist only in this source file, so a further T needs its own line here or it
// will not link.
template class PrefsParam<bool>;
template class PrefsParam<float>;
template class PrefsParam<std::string>;
template class PrefsParamPrefs<bool>;
template class PrefsParamPrefs<float>;
template class PrefsParamPrefs<std::string>;

PrefsToggle::PrefsToggle(const std::string& name, bool defaultValue) : Toggle(name), param_(name, defaultValue) {
    // The stored state is put in before the handler is attached and without notifying, so that
    // building the toggle saves nothing. The name is label and key in one: renaming a toggle loses
    // its saved state.
    SetValueWithoutNotify(param_.Value());
    changed.Add([this](bool value) { param_.SetValue(value); });
}

}  // namespace Velmora::TesterGUI
