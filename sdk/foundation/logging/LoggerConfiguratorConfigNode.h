#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/foundation/logging/LoggerOutput.h"

namespace Velmora::FilteredLoggerConfigurator::Configuration {

// What one kind of build logs, and where to.
struct BuildFilterSettings {
    static void Describe(engine::TypeBuilder<BuildFilterSettings>& type);

    // Null if there is no such class.
    const engine::Type* OutputProviderType() const;
    void SetOutputProviderType(const engine::Type& type) { outputType = type.FullName(); }

    FilteredLogger::Severity typeFilter = FilteredLogger::kEverySeverity;
    bool autogenerateCategories = true;
    std::string outputType = "Velmora.FilteredLogger.Output.EngineConsoleOutput";
};

// How the authoring tools show a BuildFilterSettings field.
struct BuildFilterSettingsDrawerAttribute {
    std::string DisplayedName;
    bool DisabledAutogenerateCategories = false;
};

struct CategoryGroup {
    static void Describe(engine::TypeBuilder<CategoryGroup>& type);

    CategoryGroup() = default;
    explicit CategoryGroup(std::string name, bool disableCategoriesChanges = false)
        : name(std::move(name)), disableNameChanges(true), disableCategoriesChanges(disableCategoriesChanges) {}

    std::string name = "New Group";
    FilteredLogger::CategoryList categories;
    bool disableNameChanges = false;
    bool disableCategoriesChanges = false;
};

// The content of the "logger" node. Only the release settings are ever in force; the others are carried along.
class LoggerSettings : public FilteredLogger::ILoggerOutputConfig {
public:
    static void Describe(engine::TypeBuilder<LoggerSettings>& type);

    const BuildFilterSettings& CurrentBuildFilterSettings() const { return releaseBuildFilterSettings; }
    // Gathered once: a patch can change a category, but not add one.
    FilteredLogger::CategoryList Categories() override;
    FilteredLogger::Severity TypeFilter() const override { return CurrentBuildFilterSettings().typeFilter; }
    const engine::Type* OutputProviderType() const override {
        return CurrentBuildFilterSettings().OutputProviderType();
    }
    bool DisableBuiltInOutput() const override { return true; }

    BuildFilterSettings releaseBuildFilterSettings{FilteredLogger::Severity::Warning | FilteredLogger::Severity::Error,
                                                   false};
    BuildFilterSettings devBuildFilterSettings;
    BuildFilterSettings editorFilterSettings;
    CategoryGroup predefinedCategories{"Predefined Categories"};
    FilteredLogger::CategoryList customCategories;
    std::vector<CategoryGroup> groupedCategories;

private:
    std::optional<FilteredLogger::CategoryList> allCategories_;
};

class LoggerConfiguratorConfigNode : public Config::ConfigNode, public LoggerSettings {
public:
    static constexpr std::string_view ConfigKey = "logger";
    static constexpr std::string_view DefaultNodeFileName = "Logger Config Node";
    static void Describe(engine::TypeBuilder<LoggerConfiguratorConfigNode>& type);

    std::string Key() const override { return std::string(ConfigKey); }
};

// The node's earlier form, which old configurations may still hold.
class LoggerConfiguratorLegacyJsonConfigNode : public Config::JsonConfigNode, public LoggerSettings {
public:
    static void Describe(engine::TypeBuilder<LoggerConfiguratorLegacyJsonConfigNode>& type);

    LoggerConfiguratorLegacyJsonConfigNode() { predefinedCategories.disableCategoriesChanges = true; }
};

}  // namespace Velmora::FilteredLoggerConfigurator::Configuration
