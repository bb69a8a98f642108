/*
 * Checks how the core picks services from the registered classes, starts them in order of
 * dependency, stops them in reverse and reports the result. The test services and the fixture's
 * event handlers write to one shared trace, so a single list shows how starts, stops and outcomes
 * follow each other. Classes and configuration are set up before StartSdk, because the start is
 * what reads them. Services that keep their callbacks let a test hold the start or stop at a
 * chosen point. The last tests cover the service base classes, the exception policy, the semaphore
 * and the platform file.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Static.h"
#include "engine/os/Files.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/CoreService.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/core/IRemoteConfigHandler.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/host/InputService.h"
#include "sdk/foundation/host/Platform.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/utility/Semaphore.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora::CoreTests {

using engine::TypeBuilder;
using testing::ElementsAre;

engine::Static<std::vector<std::string>> trace;

// Notes the start and the stop as two-character strings, such as "+P" and "-P".
template <char Letter>
class Traced : public CoreService {
    void OnInitialize() override { trace->push_back({'+', Letter}); }
    void OnDeinitialize() override { trace->push_back({'-', Letter}); }
};

// The attribute makes this interface the identity of a service: classes that implement it compete
// for one place, and others can require it without naming a class.
struct IProvider : virtual ICoreService {
    static void Describe(TypeBuilder<IProvider>& type) {
        type.Base<ICoreService>().Attribute(Initialization::ServiceIdentifyingTypeAttribute{});
    }
};

struct Provider : Traced<'P'>, IProvider {
    static void Describe(TypeBuilder<Provider>& type) { type.Base<CoreService, IProvider>(); }
};
// Provides IProvider a second time by inheritance, which is enough for a conflict when both
// classes are registered.
struct Rival : Provider {};

// Needs a provider and starts after it. The second name belongs to no registered class and must
// not hinder the start.
struct Consumer : Traced<'C'> {
    static void Describe(TypeBuilder<Consumer>& type) {
        type.Base<CoreService>()
            .Attribute(RequiredServices<IProvider>())
            .Attribute(InitializeAfterServices<IProvider>({"Not.Installed"}));
    }
};

// Closes a circle: it requires Consumer, which in turn requires an IProvider such as this one.
struct CircularProvider : Provider {
    static void Describe(TypeBuilder<CircularProvider>& type) {
        type.Base<Provider>().Attribute(RequiredServices<Consumer>());
    }
};

// Finishes neither its start nor its stop by itself. It keeps the callbacks, and the test calls
// them when the core should go on.
struct SlowProvider : AsyncCoreService, IProvider {
    static void Describe(TypeBuilder<SlowProvider>& type) { type.Base<AsyncCoreService, IProvider>(); }
    void OnInitialize(ResultCallback done) override { started = done; }
    void OnDeinitialize(Action done) override { stopped = done; }
    ResultCallback started;
    Action stopped;
};

// Throws instead of calling back, so the core has to notice the failure without any answer.
struct BrokenProvider : SlowProvider {
    void OnInitialize(ResultCallback) override { throw std::runtime_error("no luck"); }
};

struct EssentialProvider : BrokenProvider {
    static void Describe(TypeBuilder<EssentialProvider>& type) {
        type.Base<BrokenProvider>().Attribute(Initialization::kEssentialService);
    }
};

// Fails its first start.
struct Fickle : CoreService {
    void OnInitialize() override {
        if (++starts == 1) throw std::runtime_error("not yet");
    }
    void OnDeinitialize() override {}
    int starts = 0;
};

// Holds back the arrival of the remote configuration until the test calls the stored action. Its
// end is reported at once, so stopping never waits for it.
struct SlowHandler : Initialization::IRemoteConfigHandler {
    static void Describe(TypeBuilder<SlowHandler>& type) { type.Base<IRemoteConfigHandler>(); }
    bool IsAwaitable() const override { return true; }
    void Initialize(Action done) override { arrived = done; }
    void Deinitialize(Action done) override { done(); }
    Action arrived;
};

struct OwnInput : Input::InputService {};

// A scene component whose two entries frame the automatic start of the SDK in the trace.
struct Witness : engine::Component {
    void OnCreate() override { trace->push_back("create"); }
    void OnStart() override { trace->push_back("start"); }
};

class CoreTest : public SdkTest {
protected:
    // Subscribes before any start, so that an outcome reported during StartSdk is noted too.
    CoreTest() {
        Core::InitializationSucceeded().Add([] { trace->push_back("succeeded"); });
        Core::InitializationFailed().Add([] { trace->push_back("failed"); });
    }
};

TEST_F(CoreTest, StartsByItselfInOrderStopsInReverseAndStartsAgain) {
    Configure(
        R"({"servicesFacade":{"remoteConfigHandlerTypeName":"Velmora.Initialization.PluginsRemoteConfigHandler"}})");
    Register<Consumer, Provider, Witness>();
    StartSdk("<Witness name='Witness'/>");
    // Consumer was registered first but starts second, since the order follows the requirements.
    // The whole start lies between the creation and the first start of the scene's own component.
    EXPECT_THAT(*trace, ElementsAre("create", "+P", "+C", "succeeded", "start"));
    EXPECT_TRUE(Core::EngineHost() && Core::Activity() && Core::Input() && Core::Assets() &&
                Core::LoggerConfigurator());
    EXPECT_TRUE(Core::RemoteConfigHandler() && !Core::Data() && !Core::Input()->EventSystem());
    EXPECT_EQ(Platform::CurrentPlatformName(), "Linux");

    trace->clear();
    // A weak pointer, so that the test does not itself keep the service alive and can see whether
    // the core let go of it.
    const std::weak_ptr<IProvider> provider = Core::GetService<IProvider>();
    const auto owned = Core::Scene()->AddChild("Owned");
    Core::Deinitialize([] { trace->push_back("stopped"); });
    // The step lets the destroyed scene nodes disappear before they are looked for.
    Step();
    EXPECT_TRUE(provider.expired() && !owned && !Core::EngineHost() && !engine::Scene::FindActive("EngineHost"));

    Core::Initialize();
    // Stopping reverses the order of the start, and the callback comes after the last service. The
    // second start then runs like the first.
    EXPECT_THAT(*trace, ElementsAre("-C", "-P", "stopped", "+P", "+C", "succeeded"));
    EXPECT_THAT(Logged(engine::LogKind::Error), ElementsAre());
    EXPECT_THAT(Logged(engine::LogKind::Warning), ElementsAre());
}

TEST_F(CoreTest, WaitsForAnAsynchronousServiceBothWays) {
    Register<Consumer, SlowProvider>();
    StartSdk();
    // A call during a running start must not run its callback, neither now nor when the start
    // ends.
    Core::Initialize([](bool) { FAIL(); });
    Step();
    // The consumer already exists but has not been started, because its provider has not reported
    // yet.
    EXPECT_TRUE(Core::IsInitializing() && Core::GetService<Consumer>() && trace->empty());

    const auto slow = Core::GetService<SlowProvider>();
    slow->started(true);
    Step();
    Core::Deinitialize();
    Step();
    // The consumer has stopped, and the core now waits for the provider's own callback.
    EXPECT_TRUE(Core::IsDeinitializing());
    slow->stopped();
    Step();
    EXPECT_FALSE(Core::IsDeinitializing() || Core::IsInitialized());
    EXPECT_THAT(*trace, ElementsAre("+C", "succeeded", "-C"));
}

// The log names the required interface, not a class. A failed start also leaves neither the
// initializing state nor the engine host behind.
TEST_F(CoreTest, AMissingRequirementFailsTheStart) {
    Register<Consumer>();
    StartSdk();
    EXPECT_THAT(*trace, ElementsAre("failed"));
    EXPECT_TRUE(WasLogged("\nMissing required services: 'Velmora.CoreTests.IProvider'.\n"));
    EXPECT_FALSE(Core::IsInitializing() || Core::EngineHost());
}

TEST_F(CoreTest, ARequirementProvidedTwiceFailsTheStart) {
    Register<Consumer, Provider, Rival>();
    StartSdk();
    // No service has left an entry, so the conflict is found before the first one starts.
    EXPECT_THAT(*trace, ElementsAre("failed"));
    EXPECT_TRUE(WasLogged("IProvider': 'Velmora.CoreTests.Provider', 'Velmora.CoreTests.Rival', "));
}

// The exception escapes from the start instead of being turned into a failure, so the state stays
// at initializing.
TEST_F(CoreTest, ACycleThrowsAndLeavesItInitializing) {
    Register<Consumer, CircularProvider>();
    StartSdk();
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("Cyclic dependency found on item 'Consumer - ")));
    EXPECT_TRUE(Core::IsInitializing());
}

// The provider is present but broken, and that satisfies the requirement: the consumer starts and
// the core reports success. The reason appears only in the log.
TEST_F(CoreTest, AServiceThatThrowsCountsAsFailed) {
    Register<Consumer, BrokenProvider>();
    StartSdk();
    EXPECT_THAT(*trace, ElementsAre("+C", "succeeded"));
    EXPECT_TRUE(WasLogged("no luck"));
}

TEST_F(CoreTest, AnEssentialServiceFailsTheStartUnlessItIsListedAsIgnored) {
    Register<Consumer, EssentialProvider>();
    StartSdk();
    EXPECT_THAT(*trace, ElementsAre("failed"));

    RestartProcess();
    // Names the class itself, not its interface, as the one whose failure may be ignored.
    Configure(R"({"servicesFacade": {"ignoredInitializationFailureTypes": ["Velmora.CoreTests.EssentialProvider"]}})");
    StartSdk();
    EXPECT_TRUE(Core::IsInitialized());
}

TEST_F(CoreTest, TheConfigurationChoosesTheStartTheHandlerAndTheClasses) {
    Register<SlowHandler, OwnInput>();
    // The switch is given as the text "False" and has to work like a boolean.
    Configure(R"({"inputConfig": {"createEventSystem": true},
                  "servicesFacade": {"initializeCoreAutomatically": "False", "waitForRemoteConfig": true,
                                     "remoteConfigHandlerTypeName": "Velmora.CoreTests.SlowHandler",
                                     "servicesConfig": {"inputServiceType": "Velmora.CoreTests.OwnInput"}}})");
    StartSdk();
    EXPECT_FALSE(Core::IsInitializing() || Core::IsInitialized());
    Core::Initialize();
    // No service exists while the remote configuration is awaited, since it may still change which
    // classes are chosen.
    EXPECT_TRUE(Core::Services().empty());

    const Action arrived = static_cast<SlowHandler&>(*Core::RemoteConfigHandler()).arrived;
    arrived();
    // A second arrival must not start the core again; "succeeded" appears once.
    arrived();
    EXPECT_THAT(*trace, ElementsAre("succeeded"));
    EXPECT_TRUE(Core::GetService<OwnInput>() && Core::Input()->EventSystem());
}

TEST_F(CoreTest, AStoredPatchThatMisshapesTheClassNamesLeavesTheDefaults) {
    for (const char* facade : {"null", R"({"servicesConfig": null})", R"({"servicesConfig": {"dataServiceType": {}}})",
                               R"({"servicesConfig": {"assetsServiceType": null}})"}) {
        // Written straight to the stored file, as if kept from an earlier run. Each case puts null
        // or an object where a section or a class name belongs, and the default classes must still
        // be used.
        engine::Files::Write(engine::Paths::Files() / "lastPatch.json",
                             std::string(R"({"servicesFacade": )") + facade + "}");
        RestartProcess();
        StartSdk();
        EXPECT_TRUE(Core::IsInitialized() && Core::Assets()) << facade;
    }
}

TEST_F(CoreTest, TheExceptionPolicyFollowsPatches) {
    int suppressed = 0;
    Exceptions::WouldThrow().Add([&](const std::exception&) { ++suppressed; });
    // Nothing is thrown before the SDK has started; the event reports the exception instead. After
    // the start it is thrown, until the patch switches that off. The count of 2 stands for "early"
    // and "late".
    Exceptions::Throw(ArgumentException("early"));
    StartSdk();
    EXPECT_THROW(Exceptions::Throw(ArgumentException("thrown")), ArgumentException);
    Config::ConfigTools::ApplyPatch(R"({"diagnostics": {"throwExceptions": false}})", false);
    Exceptions::Throw(ArgumentException("late"));
    EXPECT_EQ(suppressed, 2);
    EXPECT_TRUE(WasLogged("Exception has not been thrown! late"));
}

// Uses the services without the core. A start that threw may be repeated, but a successful one may
// not: of three calls only two reach OnInitialize.
TEST_F(CoreTest, TheServiceBasesOnlyWarnOfRepeatedCallsAndStillReleaseWhoWaits) {
    Fickle fickle;
    EXPECT_THROW(fickle.Initialize(), std::runtime_error);
    EXPECT_FALSE(fickle.IsInitialized());
    fickle.Initialize();
    fickle.Initialize();
    EXPECT_TRUE(fickle.IsInitialized() && fickle.starts == 2);
    EXPECT_TRUE(WasLogged("Cannot initialize service of type 'Velmora.CoreTests.Fickle'. It's already initialized."));
    fickle.Deinitialize();
    fickle.Deinitialize();
    EXPECT_TRUE(WasLogged("Cannot deinitialize service of type 'Velmora.CoreTests.Fickle'. It is not initialized."));

    SlowProvider slow;
    int deinitialized = 0;
    slow.Deinitialized.Add([&] { ++deinitialized; });
    // This service was never started, yet the event is still sent, so whoever waits for the end is
    // not left waiting.
    slow.Deinitialize();
    EXPECT_EQ(deinitialized, 1);
    EXPECT_TRUE(WasLogged("Cannot deinitialize service of type 'Velmora.CoreTests.SlowProvider'. It is not"));
    slow.Initialize();
    slow.started(false);
    EXPECT_FALSE(slow.IsInitialized());
}

TEST_F(CoreTest, OnlyTheTextTrueThrowsAndASemaphoreNeverGoesBelowZero) {
    // Case does not matter, but other words for yes do not count, and a missing entry means that
    // exceptions are thrown. That case must stay last, because the semaphore check below relies on
    // its policy.
    const std::pair<std::string, bool> policies[] = {
        {R"({"throwExceptions":"True"})", true}, {R"({"throwExceptions":"TRUE"})", true},
        {R"({"throwExceptions":"yes"})", false}, {R"({"throwExceptions":"1"})", false},
        {R"({"other":"false"})", true},
    };
    for (const auto& [diagnostics, throws] : policies) {
        Exceptions::Initialize(Json::GetPropertyTreeFromJson(diagnostics));
        // The lambda is called on the spot and turns "did it throw" into a value that can be
        // compared.
        EXPECT_EQ(throws, [] {
            try {
                Exceptions::Throw(Exception("probe"));
                return false;
            } catch (const Exception&) {
                return true;
            }
        }()) << diagnostics;
    }

    Semaphore semaphore;
    std::vector<std::string> heard;
    semaphore.Locked.Add([&] { heard.push_back("locked"); });
    semaphore.Unlocked.Add([&] { heard.push_back("unlocked"); });
    // The value runs 1, 2, 1, 0. Only leaving zero and returning to it are announced, so four
    // calls give two events.
    for (const auto step : {&Semaphore::Raise, &Semaphore::Raise, &Semaphore::Release, &Semaphore::Release})
        (semaphore.*step)();
    EXPECT_THAT(heard, ElementsAre("locked", "unlocked"));
    // Thrown under the policy of the last case, and only logged under the other.
    EXPECT_THROW(semaphore.Release(), Exception);
    Exceptions::Initialize(Json::GetPropertyTreeFromJson(R"({"throwExceptions":"false"})"));
    semaphore.Release();
    // The refused release leaves the value at 0 and sends no further event.
    EXPECT_TRUE(semaphore.IsUnlocked() && semaphore.Value() == 0);
    EXPECT_THAT(heard, ElementsAre("locked", "unlocked"));
    EXPECT_TRUE(WasLogged("Exception has not been thrown! Semaphore exception: Value is 0 when trying to release"));
}

TEST_F(CoreTest, ThePlatformFileNamesTheBuildsPlatform) {
    // The file holds a number as text, and space around it is ignored. The unnamed 6 is kept as
    // the current platform but shown as "Unknown", whereas text that is no number becomes
    // Platform::Unknown itself.
    const std::tuple<std::string, int, std::string> files[] = {
        {"3", Platform::Android, "Android"},
        {"6", 6, "Unknown"},
        {"abc", Platform::Unknown, "Unknown"},
        {" 12\n", Platform::Switch, "Nintendo Switch"},
    };
    for (const auto& [text, platform, name] : files) {
        engine::Resources::AddFile(std::string(Platform::PlatformFileResourcePath) + ".txt", text);
        // Has to follow each new file, so that the checks see its content and not the platform
        // read before.
        Platform::ReloadCurrentPlatformFile();
        EXPECT_EQ(Platform::Current(), platform) << text;
        EXPECT_EQ(Platform::CurrentPlatformName(), name) << text;
    }
    EXPECT_EQ(Platform::GetPlatformName(Platform::MissingPlatformFile), "Unknown");
    EXPECT_EQ(Platform::GetPlatformName(18), "Unknown");
}

}  // namespace Velmora::CoreTests
