/*
 * Binds the fields of the configuration sections to the names under which they are serialized, and
 * decides which panels are shown. Each Describe lists one struct's fields for the type builder;
 * sections that hold other structs, such as the colour filters of the console or the rectangle of
 * the FPS counter, rely on those structs' own Describe. The names are part of the saved format, so
 * renaming one needs the old name kept as an attribute. FoldoutVisibility also has the lookup that
 * turns its list into a yes or no for a panel.
 */
#include "sdk/tester/configuration/Settings.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/json/JsonAttributes.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// A field that is left out here keeps its default from the header, whatever the configuration
// says.
void GeneralConfiguration::Describe(engine::TypeBuilder<GeneralConfiguration>& type) {
    type.Field("showOnStartup", &GeneralConfiguration::showOnStartup)
        .Field("disableTesterGUI", &GeneralConfiguration::disableTesterGUI)
        .Field("rememberStateBetweenSessions", &GeneralConfiguration::rememberStateBetweenSessions)
        .Field("fillContentMoment", &GeneralConfiguration::fillContentMoment)
        .Field("useFirebaseRemoteConfig", &GeneralConfiguration::useFirebaseRemoteConfig);
}

// The attribute lets a configuration that still says "CornerSize" fill cornerSize; without it the
// corner would fall back to 0.2.
void LauncherConfiguration::Describe(engine::TypeBuilder<LauncherConfiguration>& type) {
    type.Field("sequence", &LauncherConfiguration::sequence)
        .Field("cornerSize", &LauncherConfiguration::cornerSize,
               Serialization::Json::FormerlySerializedAsAttribute{"CornerSize"})
        .Field("allowClosingWithBack", &LauncherConfiguration::allowClosingWithBack);
}

void DisplayConfiguration::Describe(engine::TypeBuilder<DisplayConfiguration>& type) {
    type.Field("sortingOrder", &DisplayConfiguration::sortingOrder)
        .Field("panelSettingsFileName", &DisplayConfiguration::panelSettingsFileName)
        .Field("uxmlFileName", &DisplayConfiguration::uxmlFileName)
        .Field("showAutoScrollOnMain", &DisplayConfiguration::showAutoScrollOnMain)
        .Field("backgroundOpacity", &DisplayConfiguration::backgroundOpacity);
}

// `enabled` is left out on purpose of the binding: it is state of the console's panel, so it is
// neither read from nor written to the configuration. The misspelt "filtrString" is an old saved
// name and must stay as it is.
void ColorFilterConfiguration::Describe(engine::TypeBuilder<ColorFilterConfiguration>& type) {
    type.Field("filterString", &ColorFilterConfiguration::filterString,
               Serialization::Json::FormerlySerializedAsAttribute{"filtrString"})
        .Field("color", &ColorFilterConfiguration::color);
}

// bufferRemoveChunk also answers to its former name, "bufferOverhand".
void ConsoleConfiguration::Describe(engine::TypeBuilder<ConsoleConfiguration>& type) {
    type.Field("showConsole", &ConsoleConfiguration::showConsole)
        .Field("bufferLength", &ConsoleConfiguration::bufferLength)
        .Field("bufferRemoveChunk", &ConsoleConfiguration::bufferRemoveChunk,
               Serialization::Json::FormerlySerializedAsAttribute{"bufferOverhand"})
        .Field("maxMessageLen", &ConsoleConfiguration::maxMessageLen)
        .Field("colorFilters", &ConsoleConfiguration::colorFilters)
        .Field("predefinedFilters", &ConsoleConfiguration::predefinedFilters);
}

void NormalizedRect::Describe(engine::TypeBuilder<NormalizedRect>& type) {
    type.Field("x", &NormalizedRect::x)
        .Field("y", &NormalizedRect::y)
        .Field("width", &NormalizedRect::width)
        .Field("height", &NormalizedRect::height);
}

void FPSCounterSettings::Describe(engine::TypeBuilder<FPSCounterSettings>& type) {
    type.Field("captureInTheBackground", &FPSCounterSettings::captureInTheBackground)
        .Field("sampleCount", &FPSCounterSettings::sampleCount)
        .Field("textureHeight", &FPSCounterSettings::textureHeight)
        .Field("plotColor", &FPSCounterSettings::plotColor)
        .Field("guidesColor", &FPSCounterSettings::guidesColor)
        .Field("bgColor", &FPSCounterSettings::bgColor)
        .Field("bgColorAlt", &FPSCounterSettings::bgColorAlt)
        .Field("markerColor", &FPSCounterSettings::markerColor)
        .Field("initialRectNormalized", &FPSCounterSettings::initialRectNormalized)
        .Field("fontSize", &FPSCounterSettings::fontSize)
        .Field("opacity", &FPSCounterSettings::opacity)
        .Field("textureRefreshInterval", &FPSCounterSettings::textureRefreshInterval);
}

// foldoutType and enabledByDefault are bound so that they survive loading and saving; the lookup
// below uses only foldoutName and enabled.
void FoldoutVisibilityPreference::Describe(engine::TypeBuilder<FoldoutVisibilityPreference>& type) {
    type.Field("foldoutName", &FoldoutVisibilityPreference::foldoutName)
        .Field("enabled", &FoldoutVisibilityPreference::enabled)
        .Field("foldoutType", &FoldoutVisibilityPreference::foldoutType)
        .Field("enabledByDefault", &FoldoutVisibilityPreference::enabledByDefault);
}

void FoldoutVisibility::Describe(engine::TypeBuilder<FoldoutVisibility>& type) {
    type.Field("foldoutStatus", &FoldoutVisibility::foldoutStatus);
}

// An entry in the list beats the panel's attribute, and the first entry with the name wins. With
// {"ConsoleFoldout", false} in the list the console panel is hidden; without an entry its class
// decides. Names are compared exactly, so after renaming a panel class its old entry no longer
// matches.
bool FoldoutVisibility::ShouldDisplayFoldout(const engine::Type& panel) const {
    const auto found = std::ranges::find(foldoutStatus, panel.Name(), &FoldoutVisibilityPreference::foldoutName);
    return found != foldoutStatus.end() ? found->enabled : GetDefaultEnabledStatus(panel);
}

// A panel without the attribute is shown; only an attribute with enabledByDefault false hides it.
bool FoldoutVisibility::GetDefaultEnabledStatus(const engine::Type& panel) {
    const auto* attribute = panel.AllAttributes().Find<DefaultVisibilityAttribute>();
    return !attribute || attribute->enabledByDefault;
}

}  // namespace Velmora::TesterGUI
