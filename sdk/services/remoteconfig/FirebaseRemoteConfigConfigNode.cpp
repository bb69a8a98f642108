#include "sdk/services/remoteconfig/FirebaseRemoteConfigConfigNode.h"

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Firebase {

using engine::Prefs;

void OverrideKeyValuePair::Describe(engine::TypeBuilder<OverrideKeyValuePair>& type) {
    type.Field("key", &OverrideKeyValuePair::key)
        .Field("value", &OverrideKeyValuePair::value)
        .Field("enabled", &OverrideKeyValuePair::enabled);
}

void FirebaseRemoteConfigConfigNode::Describe(engine::TypeBuilder<FirebaseRemoteConfigConfigNode>& type) {
    using Node = FirebaseRemoteConfigConfigNode;
    type.Base<ConfigNode>()
        .Field("delayFetchUntilConsent", &Node::delayFetchUntilConsent)
        .Field("remoteConfigEditorMode", &Node::remoteConfigEditorMode)
        .Field("appId", &Node::appId)
        .Field("apiKey", &Node::apiKey)
        .Field("projectId", &Node::projectId)
        .Field("coreDiffKey", &Node::coreDiffKey)
        .Field("useOverrideValues", &Node::useOverrideValues)
        .Field("overrideValues", &Node::overrideValues);
}

std::shared_ptr<FirebaseRemoteConfigConfigNode> FirebaseRemoteConfigConfigNode::Current() {
    return Core::Config()->GetConfigNode<FirebaseRemoteConfigConfigNode>(ConfigKey);
}

bool FirebaseRemoteConfigConfigNode::UseOverrideValues() const {
    return useOverrideValues && Prefs::GetInt(ValueOverrideEnablePrefsKey, -1) == 1;
}

void FirebaseRemoteConfigConfigNode::SetUseOverrideValues(bool use) {
    Prefs::SetBool(ValueOverrideEnablePrefsKey, use);
    Log::InfoFormat("[FirebaseRemoteConfig] remembering override flag {0}", use);
    Prefs::Save();
}

}  // namespace Velmora::Firebase
