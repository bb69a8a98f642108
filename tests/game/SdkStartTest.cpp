/*
 * Checks that the SDK core is up as soon as the game has started, and that it can be shut down and
 * started again while the game runs, with all services back and no error logged.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "tests/game/GameTest.h"

namespace {

using SdkStartTest = GameTest;

TEST_F(SdkStartTest, TheSdkIsRunningBeforeTheFirstFrameOfTheGame) {
    int starts = 0;
    // Added before Start, or the event would already be over.
    Core::InitializationSucceeded().Add([&] { ++starts; });
    Start();

    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Core::EngineHost() && Core::Activity() && Core::Input() && Core::Assets() && !Core::Data());
    EXPECT_EQ(engine::Scene::FindAll<engine::EventSystem>().size(), 1u);
    EXPECT_THAT(Logged(engine::LogKind::Error), testing::IsEmpty());
}

TEST_F(SdkStartTest, EveryServiceStopsAndStartsAgainUnderTheRunningGame) {
    SkipTutorial();
    WaitFor("Hud/Sun");
    const std::size_t services = Core::Services().size();

    // The new start is made from the callback of the shutdown, so the two do not overlap.
    Core::Deinitialize([] { Core::Initialize(); });
    Wait(3);

    EXPECT_TRUE(Core::IsInitialized());
    EXPECT_EQ(Core::Services().size(), services);
    for (const auto& shared : Core::Services()) {
        // Through a reference, typeid gives the service's actual class for the message.
        const Velmora::ICoreService& service = *shared;
        EXPECT_TRUE(service.IsInitialized()) << Velmora::DottedName(typeid(service));
    }
    EXPECT_THAT(Logged(engine::LogKind::Error), testing::IsEmpty());
}

}  // namespace
