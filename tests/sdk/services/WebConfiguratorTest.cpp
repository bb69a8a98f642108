#include <atomic>
#include <thread>

#include "engine/input/InputFeed.h"
#include "engine/os/Device.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/services/configurator/WebConfiguratorService.h"
#include "sdk/services/configurator/tools/DiffDownloadDurationTestHandler.h"
#include "sdk/services/configurator/tools/SecretTestMenu.h"
#include "sdk/services/configurator/tools/TrackEventsBehaviour.h"
#include "sdk/services/configurator/tools/UploadConfigDiffService.h"
#include "tests/sdk/services/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Velmora::WebConfigurator;
using engine::JsonValue;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kByName = "/api/v1/runtime/get-diff-by-name";
constexpr const char* kExperiment =
    R"({"diffInfo": {"experimentUuid": "e/1", "experimentDiffShortId": "s", "diffUuid": "d1"}})";

class WebConfiguratorTest : public ServicesTest {
protected:
    WebConfiguratorTest() {
        // Members are built before the constructor's body runs, so the server can already give its
        // address here.
        Configure(R"({"ConfigServiceConfigNode": {"webRequestConfiguration": {"requestUrl": ")" +
                  server.Url("/api/v1/") + "\"}}}");
    }
    void UseHandler(const std::string& name = "WebConfiguratorRemoteConfigHandler") {
        Configure(R"({"servicesFacade": {"remoteConfigHandlerTypeName": "Velmora.WebConfigurator.)" + name + "\"}}");
    }
    static auto Service() { return Core::GetService<WebConfiguratorService>(); }
    // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. The applied flag
    // also turns true when the download failed, so it does not prove that a new diff arrived.
    void StartUntilApplied() {
        StartSdk();
        ASSERT_TRUE(StepUntil([] { return Service()->HasAppliedConfigDiff(); }));
        Wait(0.5);
    }
    // The index counts from zero over the requests the server has received. EXPECT_TRUE is used
    // because ASSERT_TRUE returns without a value, which does not compile in a function with a
    // result.
    LoopbackServer::Request AwaitRequest(std::size_t index) {
        EXPECT_TRUE(StepUntil([&] { return server.Requests().size() > index; }));
        return server.Requests().at(index);
    }

    LoopbackServer server;
};

TEST_F(WebConfiguratorTest, TheDiffIsAskedForAfterConsentAndNamedToAttribution) {
    UseHandler();
    // The answer begins with a UTF-8 byte order mark, which has to be skipped before the JSON can
    // be parsed.
    server.On(kByName, {.body = std::string("\xEF\xBB\xBF") + kExperiment});
    StartSdk();
    EXPECT_TRUE(Service()->IsDownloadingConfigDiff());
    const auto request = AwaitRequest(0);
    EXPECT_TRUE(Consent()->DidAskForConsent(Velmora::Privacy::ConsentType::Legal));

    const JsonValue body = JsonValue::Parse(request.body);
    EXPECT_EQ(request.method, "POST");
    // Comparing the raw text also fixes the order of the leading fields, which the parsed body
    // would not show.
    EXPECT_THAT(request.body, testing::StartsWith(R"({"applicationId":"globaris","platformId":"linux","version":)"));
    EXPECT_TRUE(body["hasConsent"].AsBool());
    EXPECT_TRUE(body["parameters"]["new-user"].AsBool());
    // Unlike new-user, which is a JSON boolean, this parameter travels as the string "false".
    EXPECT_EQ(body["parameters"]["tester-mode"].AsString(), "false");

    ASSERT_TRUE(StepUntil([] { return Attribution()->IsAttributionProviderStarted(); }));
    // The suffix carries experimentDiffShortId, "s" here. ElementsAre with one matcher also
    // demands that the call was made exactly once.
    EXPECT_THAT(Calls("attribution setAdditionalData"), ElementsAre(testing::EndsWith(" di=s")));
    EXPECT_THAT(Calls("analytics setUserProperty diffUuid="), ElementsAre("d1"));
}

TEST_F(WebConfiguratorTest, AnExperimentThatComesTooLateForAttributionIsCancelled) {
    UseHandler();
    // The handler blocks until the test's own thread sets this flag, so the two run on different
    // threads and the flag must be atomic.
    std::atomic<bool> released = false;
    server.Handle(kByName, [&](const auto&) {
        while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return LoopbackServer::Reply{.body = kExperiment};
    });
    StartSdk();
    // Attribution starts while the reply is still held back, so it does not wait for the diff
    // without limit.
    EXPECT_TRUE(StepUntil([] { return Attribution()->IsAttributionProviderStarted(); }));
    released = true;

    const auto cancel = AwaitRequest(1);
    // The download was request 0, so the cancel is request 1. The slash in "e/1" is escaped as %2F
    // to keep the id within one path segment.
    EXPECT_EQ(cancel.method + " " + cancel.target, "GET /api/v1/runtime/cancel-diff-distribution/e%2F1/d1");
    // Applying counts as finished although the experiment was dropped, which the empty diffUuid
    // shows.
    EXPECT_TRUE(Service()->HasAppliedConfigDiff());
    EXPECT_EQ(RemoteDiffConfigNode::Current()->diffUuid, "");
}

TEST_F(WebConfiguratorTest, AMalformedAnswerLeavesTheLastGoodDiffAndAFailedConsentAskDoesNotBlock) {
    UseHandler();
    server.On(kByName, {.body = R"({"diffInfo": {"diffUuid": "g"}})"});
    StartUntilApplied();

    // The diff "g" from the first run has to outlive the restart, because the second run gets HTML
    // where JSON is expected.
    RestartProcess();
    Answer(R"({"consent": {"answer": "fail"}})");
    server.On(kByName, {.body = "<html>"});
    StartUntilApplied();
    // Applied without being downloaded means that the stored diff was used.
    EXPECT_FALSE(Service()->HasDownloadedConfigDiff());
    EXPECT_THAT(Calls("analytics logEvent groupDiff "), ElementsAre("uuid=g"));
}

TEST_F(WebConfiguratorTest, TheRemoteDiffWinsWhereTheTwoOverlap) {
    UseHandler("WebConfiguratorAndFirebaseRemoteConfigHandler");
    // Only groupName is in both diffs. The web's number 5 gives way to the remote string, while
    // diffUuid, which the remote diff lacks, stays "web".
    server.On(kByName, {.body = R"({"diffInfo": {"diffUuid": "web", "groupName": 5}})"});
    SetRemoteValues(R"("CORE_CONFIG_DIFF": {"diffInfo": {"groupName": "remote"}})");
    StartUntilApplied();
    EXPECT_EQ(RemoteDiffConfigNode::Current()->diffUuid, "web");
    EXPECT_EQ(RemoteDiffConfigNode::Current()->groupName, "remote");
}

TEST_F(WebConfiguratorTest, AClosedGateLeavesTheDownloadPending) {
    UseHandler();
    Configure(R"({"ConfigServiceConfigNode": {"enableFirebaseFallback": true}})");
    // With the fallback enabled, this "0" holds the download back before a request is sent, yet
    // the service still reports that it is downloading.
    SetRemoteValues(R"("ENABLE_TARNWICK_REMOTE_CONFIG": "0")");
    StartAndSettle();
    EXPECT_TRUE(Service()->IsDownloadingConfigDiff());
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebConfiguratorTest, TrackEventsDownloadsByVersionConfigAndReportsTheExperimentAgain) {
    server.On("/api/v1/runtime/get-diff", {.body = kExperiment});
    StartAndSettle();
    // The uuid is stored for this platform and app version before the behaviour exists, because
    // the request body must open with it.
    WebConfiguratorConfigNode::Current()->SetVersionConfigUuid("Linux", engine::AppInfo::Version(), "v1");
    TrackEventsBehaviour behaviour;
    EXPECT_THAT(AwaitRequest(0).body, testing::StartsWith(R"({"versionConfigUuid":"v1",)"));
    // Both reports carry the same d1, so the test waits for a count of two instead of a first
    // appearance.
    EXPECT_TRUE(StepUntil([] { return Calls("analytics setUserProperty diffUuid=d1").size() == 2; }));
}

TEST_F(WebConfiguratorTest, RemoteFlagsUploadThePatchOnceAndAddTheSecretMenu) {
    // The flags are strings, and "true" and "TRUE" both switch their feature on.
    SetRemoteValues(R"("SEND_CONFIG": "true", "ENABLE_SEND_CONFIG_MENU": "TRUE", "CORE_CONFIG_DIFF": {"a": 1})");
    StartAndSettle();
    WebConfiguratorConfigNode::Current()->SetVersionConfigUuid("Linux", engine::AppInfo::Version(), "v1");
    // Two instances are initialised, but together they may cause only one upload and one menu.
    UploadConfig first, second;
    first.Initialize();
    second.Initialize();
    const auto upload = AwaitRequest(0);
    EXPECT_EQ(upload.path, "/api/v1/test/upload-config-diff/v1");
    EXPECT_EQ(JsonValue::Parse(upload.body)["a"].AsInt(), 1);
    // Gives a second upload time to arrive before the count is checked.
    Wait(0.2);
    EXPECT_EQ(server.Requests().size(), 1u);

    const auto menus = engine::Scene::FindAll<SecretTestMenu>();
    ASSERT_EQ(menus.size(), 1u);
    engine::InputFeed::Press(0, {360, 640});
    // Each visit goes from the middle to the corner point, with two steps at each place. The menu
    // must still be hidden when the fifth visit begins and be shown once it ends.
    for (int visit = 0; visit < 5; ++visit) {
        EXPECT_TRUE(menus[0]->IsHidden());
        for (const engine::Vec2 point : {engine::Vec2(360, 640), engine::Vec2(700, 20)}) {
            engine::InputFeed::Move(0, point);
            Step(2);
        }
    }
    EXPECT_FALSE(menus[0]->IsHidden());
}

TEST_F(WebConfiguratorTest, TheTimeStampIsReadMonthFirst) {
    SetRemoteValues(R"("SEND_TIME_DIFF": "true")");
    LoopbackServer::Reply reply;
    // Day and month are both below 13, so either reading would parse. Month first gives 4 March,
    // day first would give 3 April.
    reply.headers.Set("ModificationTimeStamp", "3/4/2030 9:05:07");
    server.On("/diff", reply);
    StartAndSettle();
    const auto request = std::make_shared<Velmora::Web::WebRequest>(server.Url("/diff"));
    DiffDownloadDurationTestHandler handler;
    // The handler receives the request before it is sent, and the steps after the response let it
    // act before the diff is applied.
    handler.TrySendDiffDownloadReport(request);
    request->Send();
    ASSERT_TRUE(StepUntil([&] { return request->HasResponse(); }));
    Step(3);
    Service()->ApplyConfigDiff(kExperiment);

    // Request 0 was the download of /diff, so the report is request 1. Its path ends in d1, the
    // uuid of the diff applied above.
    const auto report = AwaitRequest(1);
    EXPECT_EQ(report.path, "/api/v1/test/upload-time-diff/d1");
    EXPECT_EQ(report.body, R"({"modificationTimeStamp":"2030-03-04T09:05:07"})");
}

}  // namespace
