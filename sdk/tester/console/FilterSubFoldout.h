#pragma once

#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/tester/console/ConsoleLineHandler.h"

namespace Velmora::TesterGUI {

// A group of strings to tick, under one switch. The ticks are saved; the switch starts off.
// Make it with std::make_shared: its elements then keep it alive.
class FilterSubFoldout : public IGetVisualElement, public std::enable_shared_from_this<FilterSubFoldout> {
public:
    FilterSubFoldout(IElementFactory& factory, ConsoleLineHandlerConfiguration& config)
        : factory_(factory), config_(config) {}

    // Raised whenever the active strings may have changed.
    engine::Delegate<> onChanged;

    // Builds the group.
    panels::ElementPtr GetVisualElement() override;
    // Empty while the group is off.
    virtual std::vector<std::string> CurrentFilter() const;

protected:
    virtual std::string Name() const = 0;
    virtual std::vector<std::string> GetFilterOptions() const = 0;

    bool IsEnabled() const { return enableToggle_ && enableToggle_->Value(); }
    // The control can be used only while the group is on.
    void FollowSwitch(const panels::ElementPtr& control);

    IElementFactory& factory_;
    ConsoleLineHandlerConfiguration& config_;
    FoldoutPtr content_;
    TogglePtr enableToggle_;
    std::vector<TogglePtr> createdToggles_;
};

// The text filter: the configured strings, and one that the tester types.
class StringFilter : public FilterSubFoldout {
public:
    StringFilter(IElementFactory& factory, ConsoleLineHandlerConfiguration& config, std::string label)
        : FilterSubFoldout(factory, config), label_(std::move(label)) {}

    panels::ElementPtr GetVisualElement() override;
    std::vector<std::string> CurrentFilter() const override;

private:
    std::string Name() const override { return "Preconfigured Filters"; }
    std::vector<std::string> GetFilterOptions() const override;
    TogglePtr GetToggleFor(const std::string& item) { return factory_.GetToggle(item, false, {}); }

    std::string label_;
    TogglePtr useCustom_;
    TextFieldPtr custom_;
};

// The colour presets, each of which is enabled while it is ticked.
class ColorSubFilter : public FilterSubFoldout {
public:
    using FilterSubFoldout::FilterSubFoldout;

    panels::ElementPtr GetVisualElement() override;

private:
    std::string Name() const override { return "Custom colors"; }
    std::vector<std::string> GetFilterOptions() const override;
};

// A group with nothing in it yet.
class CustomStringSubFilter : public FilterSubFoldout {
public:
    using FilterSubFoldout::FilterSubFoldout;

    panels::ElementPtr GetVisualElement() override { return factory_.GetSubFoldout(Name()); }

private:
    std::string Name() const override { return "Custom"; }
    std::vector<std::string> GetFilterOptions() const override { return {}; }
};

}  // namespace Velmora::TesterGUI
