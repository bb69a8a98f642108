/*
 * Binds the overlay's settings to the SDK's configuration and answers whether the overlay opens at
 * the start. The saved visibility comes from the preferences, and the remote switch can overwrite
 * disableTesterGUI in memory. ShouldShowOnStart reads that field, so UpdateRemoteConfigAsync must
 * have finished before it for the remote value to count.
 */
#include "sdk/tester/configuration/TesterGUIConfigNode.h"

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/json/JsonAttributes.h"

namespace Velmora::TesterGUI {

void TesterGUIConfigNode::Describe(engine::TypeBuilder<TesterGUIConfigNode>& type) {
    type.Name("Velmora.TesterGUI.Configuration.TesterGUIConfigNode")
        .Base<ConfigNode>()
        .Field("generalConfiguration", &TesterGUIConfigNode::generalConfiguration)
        .Field("launcherConfiguration", &TesterGUIConfigNode::launcherConfiguration)
        .Field("displayConfiguration", &TesterGUIConfigNode::displayConfiguration,
               Serialization::Json::FormerlySerializedAsAttribute{"display"})
        .Field("console", &TesterGUIConfigNode::console)
        .Field("fpsCounterSettings", &TesterGUIConfigNode::fpsCounterSettings)
        .Field("enabledStatusConfiguration", &TesterGUIConfigNode::enabledStatusConfiguration)
        .Field("installerUrl", &TesterGUIConfigNode::installerUrl);
}

std::shared_ptr<TesterGUIConfigNode> TesterGUIConfigNode::Current() {
    // Without a configuration or a node in it, each call makes a new node with default settings,
    // so changes to one are not seen by the next caller.
    const auto node = Core::Config() ? Core::Config()->GetConfigNode<TesterGUIConfigNode>(NodeKey) : nullptr;
    return node ? node : std::make_shared<TesterGUIConfigNode>();
}

bool TesterGUIConfigNode::SavedState() const {
    return generalConfiguration.rememberStateBetweenSessions && engine::Prefs::GetInt(VisibilityPrefsKey) == 1;
}

bool TesterGUIConfigNode::ShouldShowOnStart() const {
    // disableTesterGUI beats both reasons to open.
    return !generalConfiguration.disableTesterGUI && (generalConfiguration.showOnStartup || SavedState());
}

engine::Task<RemoteFlagState> TesterGUIConfigNode::UpdateRemoteConfigAsync() {
    if (!generalConfiguration.useFirebaseRemoteConfig) co_return RemoteFlagState::Unspecified;
    const RemoteFlagState state = co_await firebaseChecker_.CheckIfRemoteDisabled();
    // Unspecified keeps the configured value. Enabled clears the field even if the configuration
    // had set it to true.
    if (state != RemoteFlagState::Unspecified)
        generalConfiguration.disableTesterGUI = state == RemoteFlagState::Disabled;
    co_return state;
}

}  // namespace Velmora::TesterGUI
