#include "sdk/foundation/logging/Log.h"

#include <thread>

#include "engine/assets/Resources.h"
#include "engine/async/Task.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/Exceptions.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora {
namespace Advertisements {
namespace {

template <class T>
struct Talker {
    static void Talk() {
        [] { Log::Warning("from a lambda"); }();
        Log::Info("unimportant", 1);
        Log::InfoFormat(2, "important {0}", FilteredLogger::Severity::Error);
    }
};

engine::Task<void> TalkLater() {
    Log::Warning("from a coroutine");
    co_return;
}

}  // namespace
}  // namespace Advertisements

namespace Privacy {
namespace {
void Talk() {
    Log::Warning("private");
}
}  // namespace
}  // namespace Privacy

namespace {

using Config::ConfigTools;
using engine::LogKind;
using testing::ElementsAre;

using LogTest = SdkTest;

constexpr std::string_view kShowInfo = R"({"logger": {"releaseBuildFilterSettings": {"typeFilter": 7}}})";

TEST_F(LogTest, InfoIsNotEvenFormattedUntilAPatchShowsIt) {
    int built = 0;
    const auto builder = [&] { return ++built; };
    Log::InfoFormat("line {0}", builder);
    Log::WarningFormat("{braces} stay");
    EXPECT_EQ(built, 0);
    EXPECT_THAT(Logged(LogKind::Warning), ElementsAre("{braces} stay"));

    ConfigTools::ApplyPatch(kShowInfo, false);
    Log::InfoFormat("line {0}", builder);
    EXPECT_THAT(Logged(LogKind::Info), ElementsAre("line 1"));
}

TEST_F(LogTest, TheMostSpecificCategoryDecides) {
    engine::Resources::AddFile("Core/config.json", R"({"logger": {
        "releaseBuildFilterSettings": {"typeFilter": 7, "autogenerateCategories": true},
        "customCategories": [{"category": "Velmora", "logTypeFilter": 4}, {"category": "Velmora.Advertisements", "logTypeFilter": 7},
                             {"category": "Velmora.Advertisements.Talker.Talk", "logTypeFilter": 7}]}})");
    Advertisements::Talker<std::function<void(int)>>::Talk();
    Advertisements::TalkLater();
    Privacy::Talk();
    EXPECT_THAT(Logged(LogKind::Warning), ElementsAre("from a lambda", "from a coroutine"));

    ConfigTools::ApplyPatch(R"({"logger": {"customCategories": {"2": {"minimumPriority": 2}}}})", false);
    Advertisements::Talker<int>::Talk();
    EXPECT_THAT(Logged(LogKind::Info), ElementsAre("unimportant", "important Error", "important Error"));
}

TEST_F(LogTest, AConfigThatLogsWhileLoadingStillReachesTheLogger) {
    engine::Resources::AddFile("Core/config.json",
                               R"({"odd": tru, "logger": {"releaseBuildFilterSettings": {"typeFilter": 6}}})");
    ConfigTools::ApplyPatch(kShowInfo, false);
    EXPECT_TRUE(WasLogged("The value tru"));
    EXPECT_TRUE(Log::CanDisplayLog(FilteredLogger::Severity::Info));
}

TEST_F(LogTest, ABrokenConfigLeavesTheBuiltInOutput) {
    engine::Resources::AddFile("Core/config.json", R"({"logger": )");
    EXPECT_THROW(ConfigTools::LoadConfig(), Exception);
    Log::Info("still here");
    EXPECT_TRUE(WasLogged("Corrupted config file. Check config.json."));
    EXPECT_TRUE(WasLogged("still here"));
}

TEST_F(LogTest, AWorkerNeverSeesTheLoggerHalfReconfigured) {
    ASSERT_TRUE(Log::IsCreated());
    {
        const std::jthread worker([](std::stop_token stop) {
            while (!stop.stop_requested()) Log::Info("leaked");
        });
        for (int i = 0; i < 200; ++i) ConfigTools::ApplyPatch(R"({"logger": {"useThisConfig": true}})", false);
    }
    EXPECT_FALSE(WasLogged("leaked"));
}

}  // namespace
}  // namespace Velmora
