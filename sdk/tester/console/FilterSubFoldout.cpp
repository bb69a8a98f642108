/*
 * Builds groups of filter toggles and reports which strings are active. The base class makes the
 * group's switch and one toggle for each option its subclass supplies; the subclasses then add
 * their own controls to the same content. Changes raise onChanged, after which a listener can ask
 * for CurrentFilter. The colour group also writes its ticks into the shared configuration, where
 * the row colouring reads them.
 */
#include "sdk/tester/console/FilterSubFoldout.h"

#include "sdk/tester/configuration/PrefsParam.h"

namespace Velmora::TesterGUI {
namespace {

constexpr bool kDefaultFilterValue = true;
constexpr const char* kCustomFilterKey = "Custom Filter";

}  // namespace

// Call this once per object, because createdToggles_ is appended to and not cleared. The object
// must already be owned by a shared_ptr, or shared_from_this throws.
panels::ElementPtr FilterSubFoldout::GetVisualElement() {
    const auto tell = [self = shared_from_this()](bool) { self->onChanged(); };
    content_ = factory_.GetSubFoldout(Name());
    enableToggle_ = content_->Add(factory_.GetToggle("Enabled", false, tell));
    content_->Add(factory_.GetLabel("Filters:"));
    for (const std::string& option : GetFilterOptions()) {
        // The group name is part of the key, so the same string in two groups is saved separately:
        // "error" among the colours is stored under "errorCustom colors".
        createdToggles_.push_back(
            content_->Add(factory_.GetToggle(option, option + Name(), tell, kDefaultFilterValue)));
        FollowSwitch(createdToggles_.back());
    }
    return content_;
}

// Needs enableToggle_ to exist. The state is set once by hand, as the subscription only reports
// later changes of the switch.
void FilterSubFoldout::FollowSwitch(const panels::ElementPtr& control) {
    control->SetEnabled(IsEnabled());
    enableToggle_->changed.Add(control.get(), &panels::Element::SetEnabled);
}

std::vector<std::string> FilterSubFoldout::CurrentFilter() const {
    std::vector<std::string> active;
    for (const TogglePtr& toggle : createdToggles_) {
        if (IsEnabled() && toggle->Value()) active.push_back(toggle->Text());
    }
    return active;
}

panels::ElementPtr StringFilter::GetVisualElement() {
    // The base must run first: it creates content_ and the switch that the controls below are
    // attached to.
    FilterSubFoldout::GetVisualElement();
    content_->SetText(label_);
    useCustom_ = content_->Add(GetToggleFor("Use Custom Filter"));
    useCustom_->style.offset.left = 4;
    useCustom_->style.margin.right = 6;
    useCustom_->changed.Add(this, [this](bool) { onChanged(); });
    // The saved text comes back, but the toggle above starts off, so a restored string filters
    // nothing until the tester ticks it or edits the text.
    custom_ = content_->Add(factory_.GetTextField("Custom:", StringParam(kCustomFilterKey).Value()));
    custom_->changed.Add(this, [this](const std::string& text) {
        // Typing ticks the toggle and emptying the field unticks it. It is set without notifying
        // so that one edit raises onChanged once and not twice.
        useCustom_->SetValueWithoutNotify(!text.empty());
        onChanged();
        StringParam(kCustomFilterKey).SetValue(text);
    });
    FollowSwitch(useCustom_);
    FollowSwitch(custom_);
    return content_;
}

std::vector<std::string> StringFilter::CurrentFilter() const {
    std::vector<std::string> active = FilterSubFoldout::CurrentFilter();
    // A custom string equal to a ticked option is not added again, so the result holds it once.
    if (IsEnabled() && useCustom_->Value() && !custom_->Value().empty() &&
        std::ranges::count(active, custom_->Value()) == 0) {
        active.push_back(custom_->Value());
    }
    return active;
}

std::vector<std::string> StringFilter::GetFilterOptions() const {
    std::vector<std::string> options = config_.settings.predefinedFilters;
    // Works on a copy, so the configured list keeps its blank entries.
    std::erase(options, "");
    return options;
}

panels::ElementPtr ColorSubFilter::GetVisualElement() {
    FilterSubFoldout::GetVisualElement();
    if (createdToggles_.empty()) {
        content_->Add(factory_.GetLabel("No color filtering presets found."));
        content_->Add(factory_.GetLabel("Please add color filters in config node"));
        // With no presets there is nothing to switch on, so only the two hints remain visible.
        enableToggle_->SetDisplayed(false);
    }
    for (std::size_t i = 0; i < createdToggles_.size(); ++i) {
        // Toggle i belongs to preset i only because GetFilterOptions returns one string per preset
        // in the same order.
        ColorFilterConfiguration& preset = config_.settings.colorFilters[i];
        panels::Toggle& toggle = *createdToggles_[i];
        const panels::ElementPtr swatch = toggle.Add<panels::Element>();
        swatch->style.Parse("position: absolute; width: 10; top: 1; bottom: 1; left: 2; border-radius: 3");
        swatch->style.backgroundColor = preset.color;
        toggle.LabelElement()->style.margin.left = 20;
        // Copies the restored tick into the preset, as the handler below runs only on a change.
        // That handler refers to the preset inside the vector, so colorFilters must not be resized
        // or replaced while the toggles live.
        preset.enabled = toggle.Value();
        toggle.changed.Add([&preset](bool on) { preset.enabled = on; });
    }
    return content_;
}

std::vector<std::string> ColorSubFilter::GetFilterOptions() const {
    std::vector<std::string> options;
    // Blank strings are kept here, unlike in the text filter, because dropping one would shift
    // every later toggle to the wrong preset.
    for (const ColorFilterConfiguration& preset : config_.settings.colorFilters) options.push_back(preset.filterString);
    return options;
}

}  // namespace Velmora::TesterGUI
