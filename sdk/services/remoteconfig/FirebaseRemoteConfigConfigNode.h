#pragma once

#include "sdk/foundation/config/ConfigNode.h"

namespace Velmora::Firebase {

enum class RemoteConfigEditorMode { Disabled, UseAndroidConfiguration, UseWebglConfiguration, UseIosConfiguration };

// A local value that is laid over the fetched one.
struct OverrideKeyValuePair {
    static void Describe(engine::TypeBuilder<OverrideKeyValuePair>& type);
    bool Enabled() const { return enabled && !key.empty(); }
    std::string ToString() const { return key + ": " + value + (Enabled() ? "" : " (Disabled)"); }

    std::string key;
    std::string value;
    bool enabled = true;
};

class FirebaseRemoteConfigConfigNode : public Config::ConfigNode {
public:
    static constexpr const char* ConfigKey = "core_firebaseRemoteConfig";
    static constexpr const char* DefaultConfigName = "Firebase Remote Config Config Node";
    static constexpr const char* ValueOverrideEnablePrefsKey = "firebaseRemoteConfig_override_enable";

    static void Describe(engine::TypeBuilder<FirebaseRemoteConfigConfigNode>& type);
    static std::shared_ptr<FirebaseRemoteConfigConfigNode> Current();
    std::string Key() const override { return ConfigKey; }

    // Overrides need both the field below and a tester's switch, which is kept in the preferences.
    bool UseOverrideValues() const;
    void SetUseOverrideValues(bool use);

    bool delayFetchUntilConsent = false;
    std::string coreDiffKey = "CORE_CONFIG_DIFF";
    bool useOverrideValues = true;
    std::vector<OverrideKeyValuePair> overrideValues;

    // For the authoring tools and other platforms
    RemoteConfigEditorMode remoteConfigEditorMode = RemoteConfigEditorMode::Disabled;
    std::string appId;
    std::string apiKey;
    std::string projectId;
};

}  // namespace Velmora::Firebase
