#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "sdk/foundation/core/Core.h"
#include "tests/game/GameTest.h"

namespace {

using SdkStartTest = GameTest;

TEST_F(SdkStartTest, TheSdkIsRunningBeforeTheFirstFrameOfTheGame) {
    int starts = 0;
    Core::InitializationSucceeded().Add([&] { ++starts; });
    Start();

    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Core::EngineHost() && Core::Activity() && Core::Input() && Core::Assets() && !Core::Data());
    EXPECT_EQ(engine::Scene::FindAll<engine::EventSystem>().size(), 1u);
    EXPECT_THAT(Logged(engine::LogKind::Error), testing::IsEmpty());
}

}  // namespace
