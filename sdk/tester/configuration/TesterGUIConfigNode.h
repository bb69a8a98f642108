#pragma once

#include <memory>

#include "sdk/foundation/config/ConfigNode.h"
#include "sdk/tester/configuration/FirebaseRemoteEnableCheck.h"
#include "sdk/tester/configuration/Settings.h"

namespace Velmora::TesterGUI {

// The overlay's settings.
class TesterGUIConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* NodeKey = "TesterGUIConfigNode";
    static constexpr const char* VisibilityPrefsKey = "TesterGUIVisibilityKey";
    static constexpr const char* DefaultNodeFileName = "Tester GUI Config Node";

    static void Describe(engine::TypeBuilder<TesterGUIConfigNode>& type);
    // The one in the SDK's configuration.
    static std::shared_ptr<TesterGUIConfigNode> Current();

    std::string Key() const override { return NodeKey; }

    // Whether the overlay was open at the end of the last run, and that is to be remembered.
    bool SavedState() const;
    bool ShouldShowOnStart() const;
    // Lets the remote switch, if it says anything, set `disableTesterGUI`.
    engine::Task<RemoteFlagState> UpdateRemoteConfigAsync();

    GeneralConfiguration generalConfiguration;
    LauncherConfiguration launcherConfiguration;
    DisplayConfiguration displayConfiguration;
    ConsoleConfiguration console;
    FPSCounterSettings fpsCounterSettings;
    FoldoutVisibility enabledStatusConfiguration;
    // Where "Check online for updates" asks.
    std::string installerUrl;

private:
    FirebaseRemoteEnableCheck firebaseChecker_;
};

}  // namespace Velmora::TesterGUI
