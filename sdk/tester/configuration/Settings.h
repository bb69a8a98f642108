#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/foundation/testerui/ScreenCorner.h"

namespace engine {
class Type;
template <class T>
class TypeBuilder;
}  // namespace engine

// The sections of the overlay's configuration node.
namespace Velmora::TesterGUI {

enum class FillContentMoment { OnFoldoutFirstExpanded, OnTesterGUIOpened };

struct GeneralConfiguration {
    static void Describe(engine::TypeBuilder<GeneralConfiguration>& type);

    bool showOnStartup = false;
    // No gesture and no opening at the start. The remote switch overrides it.
    bool disableTesterGUI = false;
    bool rememberStateBetweenSessions = true;
    FillContentMoment fillContentMoment = FillContentMoment::OnFoldoutFirstExpanded;
    bool useFirebaseRemoteConfig = true;
};

struct LauncherConfiguration {
    static void Describe(engine::TypeBuilder<LauncherConfiguration>& type);

    // The corners that one drag must visit.
    std::vector<ScreenCorner> sequence{ScreenCorner::TopLeft, ScreenCorner::TopRight, ScreenCorner::BottomRight,
                                       ScreenCorner::BottomLeft, ScreenCorner::TopLeft};
    // As a fraction of the screen's width and of its height.
    float cornerSize = 0.2f;
    bool allowClosingWithBack = true;
};

struct DisplayConfiguration {
    static void Describe(engine::TypeBuilder<DisplayConfiguration>& type);

    float sortingOrder = 100;
    std::string panelSettingsFileName = "TesterGUI_PanelSettings";
    std::string uxmlFileName = "TesterGUI_Layout";
    bool showAutoScrollOnMain = true;
    float backgroundOpacity = 0.7f;
};

// The colour of console lines that hold a text.
struct ColorFilterConfiguration {
    static void Describe(engine::TypeBuilder<ColorFilterConfiguration>& type);

    std::string filterString = "SorvikSelector";
    engine::Color color{0, 1, 0, 1};
    // Set from the console's panel, never by the configuration.
    bool enabled = true;
};

struct ConsoleConfiguration {
    static void Describe(engine::TypeBuilder<ConsoleConfiguration>& type);

    bool showConsole = true;
    int bufferLength = 3000;
    int bufferRemoveChunk = 100;
    // Negative: lines are never trimmed.
    int maxMessageLen = 300;
    std::vector<ColorFilterConfiguration> colorFilters{{"SorvikSelector", {0.2f, 0.7f, 0.2f, 1}, false},
                                                       {"Advertisements", {0.6f, 0.4f, 0.8f, 1}, false},
                                                       {"Engine", {0.8f, 0.2f, 0.7f, 1}, false},
                                                       {"CrossPromotion", {0.6f, 0.4f, 0.4f, 1}, false},
                                                       {"the", {0.6f, 0.7f, 0.4f, 1}, false}};
    std::vector<std::string> predefinedFilters{"SorvikSelector", "Advertisements", "CrossPromotion", "Engine", "error"};
};

// Fractions of the screen, from its top left corner.
struct NormalizedRect {
    static void Describe(engine::TypeBuilder<NormalizedRect>& type);

    float x = 0, y = 0, width = 0, height = 0;
};

struct FPSCounterSettings {
    static void Describe(engine::TypeBuilder<FPSCounterSettings>& type);

    // Measures from the start, and not only once the overlay has been opened.
    bool captureInTheBackground = true;
    // The frames that are kept, one to a column of the graph; at least 16.
    int sampleCount = 240;
    int textureHeight = 40;
    engine::Color plotColor{0, 1, 0, 1};
    engine::Color guidesColor{0.2f, 0.7f, 0.7f, 0.5f};
    engine::Color bgColor{0.12f, 0.4f, 0.3f, 0.6f};
    engine::Color bgColorAlt{0.4f, 0.5f, 0.5f, 0.6f};
    engine::Color markerColor{0.9f, 0.2f, 0.2f, 1};
    NormalizedRect initialRectNormalized{0.01f, 0.01f, 0.98f, 0.2f};
    int fontSize = 20;
    float opacity = 0.6f;
    float textureRefreshInterval = 0.1f;
};

struct FoldoutVisibilityPreference {
    static void Describe(engine::TypeBuilder<FoldoutVisibilityPreference>& type);

    // The panel's class, without its namespace.
    std::string foldoutName;
    bool enabled = false;
    // Only the tools that write the configuration read these.
    std::string foldoutType;
    bool enabledByDefault = false;
};

// Which panels are shown.
struct FoldoutVisibility {
    static void Describe(engine::TypeBuilder<FoldoutVisibility>& type);

    bool ShouldDisplayFoldout(const engine::Type& panel) const;
    static bool GetDefaultEnabledStatus(const engine::Type& panel);

    std::vector<FoldoutVisibilityPreference> foldoutStatus;
};

}  // namespace Velmora::TesterGUI
