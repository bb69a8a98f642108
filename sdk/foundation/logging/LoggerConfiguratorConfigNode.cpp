/*
 * Describes the logger's settings to the engine's reflection and works out the two answers that
 * take more than reading a field: the output class and the full category list. Both node classes
 * take their settings fields from LoggerSettings by naming it as a base, so a field added there
 * reaches the current and the legacy form alike. The output class is looked up on every call,
 * while the category list is built on first use and then kept.
 */
#include "sdk/foundation/logging/LoggerConfiguratorConfigNode.h"

#include "sdk/foundation/reflection/ReflectionUtility.h"

namespace Velmora::FilteredLoggerConfigurator::Configuration {

void BuildFilterSettings::Describe(engine::TypeBuilder<BuildFilterSettings>& type) {
    type.Field("outputType", &BuildFilterSettings::outputType)
        .Field("typeFilter", &BuildFilterSettings::typeFilter)
        .Field("autogenerateCategories", &BuildFilterSettings::autogenerateCategories);
}

const engine::Type* BuildFilterSettings::OutputProviderType() const {
    try {
        // The name is stored as text and looked up again on each call, so a changed outputType
        // counts from the next call on. Names a class used to have are accepted too.
        return Utility::ReflectionUtility::GetTypeIncludingFormerNames(outputType);
    } catch (const std::exception&) {
        // A malformed name is just another unknown one, which the logger reports.
        return nullptr;
    }
}

void CategoryGroup::Describe(engine::TypeBuilder<CategoryGroup>& type) {
    type.Field("name", &CategoryGroup::name)
        .Field("categories", &CategoryGroup::categories)
        .Field("disableNameChanges", &CategoryGroup::disableNameChanges)
        .Field("disableCategoriesChanges", &CategoryGroup::disableCategoriesChanges);
}

void LoggerSettings::Describe(engine::TypeBuilder<LoggerSettings>& type) {
    using Drawer = BuildFilterSettingsDrawerAttribute;
    type.Base<ILoggerOutputConfig>()
        .Field("releaseBuildFilterSettings", &LoggerSettings::releaseBuildFilterSettings, Drawer{"Release"})
        .Field("devBuildFilterSettings", &LoggerSettings::devBuildFilterSettings, Drawer{"Development"})
        .Field("editorFilterSettings", &LoggerSettings::editorFilterSettings, Drawer{"Editor"})
        .Field("predefinedCategories", &LoggerSettings::predefinedCategories)
        .Field("customCategories", &LoggerSettings::customCategories)
        .Field("groupedCategories", &LoggerSettings::groupedCategories);
}

FilteredLogger::CategoryList LoggerSettings::Categories() {
    // An empty optional means not gathered yet, which differs from a gathered list with no
    // entries; the latter is not built again.
    if (!allCategories_) {
        // Starts from a copy of the predefined list, then appends the custom and the grouped
        // categories in that order. Only the pointers are copied, so an edit to a CategoryConfig
        // in place shows through this list as well. Duplicates are kept: 2 predefined, 1 custom
        // and two groups of 3 give 9 entries.
        auto& all = allCategories_.emplace(predefinedCategories.categories);
        all.insert(all.end(), customCategories.begin(), customCategories.end());
        for (const CategoryGroup& group : groupedCategories)
            all.insert(all.end(), group.categories.begin(), group.categories.end());
    }
    return *allCategories_;
}

void LoggerConfiguratorConfigNode::Describe(engine::TypeBuilder<LoggerConfiguratorConfigNode>& type) {
    type.Base<LoggerSettings, ConfigNode>();
}

void LoggerConfiguratorLegacyJsonConfigNode::Describe(
    engine::TypeBuilder<LoggerConfiguratorLegacyJsonConfigNode>& type) {
    type.Base<LoggerSettings, JsonConfigNode>();
}

}  // namespace Velmora::FilteredLoggerConfigurator::Configuration
