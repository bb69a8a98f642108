#include "desktop/services/RemoteConfigStandIn.h"
#include "engine/prefs/Prefs.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/services/configurator/WebConfiguratorConfigNode.h"
#include "sdk/services/remoteconfig/FirebaseRemoteConfigConfigNode.h"
#include "sdk/services/remoteconfig/IFirebaseRemoteConfigService.h"
#include "tests/sdk/services/ServicesTest.h"

using namespace Velmora::Firebase;
using testing::ElementsAre;
using Velmora::WebConfigurator::RemoteDiffConfigNode;

namespace {

class RemoteConfigTest : public ServicesTest {
protected:
    static auto Remote() { return Core::GetService<IFirebaseRemoteConfigService>(); }
    static void ServeDiff() { SetRemoteValues(R"("CORE_CONFIG_DIFF": {"diffInfo": {"groupName": "b"}})"); }
};

TEST_F(RemoteConfigTest, TheDiffReachesTheLiveNodeAndOutlastsAFailedFetch) {
    // Opens the saved preferences, again after the restart too, since the second run gets its diff
    // from them.
    engine::Prefs::Open();
    ServeDiff();
    StartSdk();
    // The node is fetched once and read twice, which shows that the diff changes the existing
    // object instead of replacing it.
    const auto node = RemoteDiffConfigNode::Current();
    EXPECT_EQ(node->groupName, "");
    Wait(0.5);
    EXPECT_EQ(node->groupName, "b");
    EXPECT_EQ(Calls("remote fetch").size(), 1u);

    RestartProcess();
    engine::Prefs::Open();
    // This run downloads nothing, so group "b" can come just from what the first run saved.
    Answer(R"({"remoteConfig": {"fails": true}})");
    StartAndSettle();
    EXPECT_TRUE(WasLogged("Downloading Firebase Remote Config failed."));
    EXPECT_EQ(RemoteDiffConfigNode::Current()->groupName, "b");
}

TEST_F(RemoteConfigTest, AStartThatWaitsBeginsWithTheDiffApplied) {
    Configure(R"({"servicesFacade": {"waitForRemoteConfig": true}})");
    ServeDiff();
    std::string groupAtStart;
    // Added before the start, so it records the group at the very moment initialization succeeds
    // and not some time afterwards.
    Core::InitializationSucceeded().Add([&] { groupAtStart = RemoteDiffConfigNode::Current()->groupName; });
    StartSdk();
    EXPECT_FALSE(Core::IsInitialized());
    Wait(1);
    EXPECT_EQ(groupAtStart, "b");
    EXPECT_TRUE(Attribution()->IsAttributionProviderStarted());
}

TEST_F(RemoteConfigTest, AnEmptyFetchFailsAndKeepsTheValues) {
    StartAndSettle();
    // A fetch that brings no values gives null to its caller, and the earlier values stay in use.
    Answer(R"({"remoteConfig": {"values": 0}})");
    EXPECT_EQ(Await(Remote()->FetchRemoteConfigAsync()), nullptr);
    EXPECT_TRUE(Remote()->RemoteConfig()->contains("CORE_CONFIG_DIFF"));
}

TEST_F(RemoteConfigTest, UpdatesChangeTheValuesThatCallersKeep) {
    SetRemoteValues(R"("old": "1")");
    StartAndSettle();
    // The caller shares the map with the service, so a later push shows up in it without another
    // fetch.
    const RemoteValues kept = Await(Remote()->FetchRemoteConfigAsync());
    std::vector<std::string> changed;
    Remote()->RemoteConfigUpdated.Add([&](const auto&, const auto& keys) { changed = keys; });
    desktop::RemoteConfigStandIn::Push({{"new", "true"}}, {"old"});
    Step(3);

    // Removed keys are reported together with the added ones.
    EXPECT_THAT(changed, ElementsAre("new", "old"));
    EXPECT_TRUE(IsRemoteFlagOn(kept, "new"));
    EXPECT_FALSE(kept->contains("old"));
}

TEST_F(RemoteConfigTest, OverridesNeedTheTestersSwitch) {
    Configure(
        R"({"core_firebaseRemoteConfig": {"overrideValues": [{"key": "a", "value": "local"}, {"key": "b", "value": "local", "enabled": false}]}})");
    SetRemoteValues(R"("a": "remote", "b": "remote")");
    StartAndSettle();
    EXPECT_EQ(FindRemoteValue(Remote()->RemoteConfig(), "a"), "remote");

    // The override for "a" was configured from the start but takes effect after this switch and
    // another fetch. The entry for "b" is disabled on its own and stays remote.
    FirebaseRemoteConfigConfigNode::Current()->SetUseOverrideValues(true);
    const RemoteValues values = Await(Remote()->FetchRemoteConfigAsync());
    EXPECT_EQ(FindRemoteValue(values, "a"), "local");
    EXPECT_EQ(FindRemoteValue(values, "b"), "remote");
}

TEST_F(RemoteConfigTest, QuittingCancelsAFetchWithoutItsCallbacks) {
    StartAndSettle();
    int callbacks = 0;
    Remote()->FetchRemoteConfig([&](const auto&) { ++callbacks; }, [&] { ++callbacks; });
    const auto waiter = Remote()->FetchRemoteConfigAsync();
    // Both forms of the fetch are pending here. Quitting completes the task with null, so a waiter
    // is not left hanging, but runs neither the success nor the failure callback.
    Core::EngineHost()->ApplicationQuit();
    Step(5);
    EXPECT_EQ(waiter.Result(), nullptr);
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
