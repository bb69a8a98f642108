#pragma once

#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/panels/Fields.h"

namespace Velmora::TesterGUI {

// A tester's choice, kept in the preferences as text. T is bool, float or std::string.
template <class T>
class PrefsParam {
public:
    // A stored text that cannot be read is logged, and the default is used.
    explicit PrefsParam(const std::string& key, T defaultValue = {});
    virtual ~PrefsParam() = default;

    engine::Delegate<> onChanged;

    const T& Value() const { return lastValue_; }
    // Saves and tells, unless nothing changes.
    void SetValue(const T& value);
    bool HasValue() const;
    virtual void SaveValue(const T& newValue);

private:
    std::string key_;
    T lastValue_;
};

using BoolParam = PrefsParam<bool>;
using FloatParam = PrefsParam<float>;
using StringParam = PrefsParam<std::string>;

// A simpler one under a prefix of its own, which goes to the preferences, and tells the console, at every use.
template <class T>
class PrefsParamPrefs {
public:
    explicit PrefsParamPrefs(const std::string& key, T defaultValue = {});

    engine::Delegate<> onChanged;

    T Value() const;
    void SetValue(const T& value);
    bool HasValue() const;
    bool IsSet() const { return HasValue(); }

private:
    std::string key_;
    T defaultValue_;
};

// A toggle that remembers its state under its own name.
class PrefsToggle : public engine::panels::Toggle {
public:
    PrefsToggle(const std::string& name, bool defaultValue);

private:
    BoolParam param_;
};

}  // namespace Velmora::TesterGUI
