/*
 * Checks which log lines reach the output as configurations are loaded, patched, removed or
 * broken. A line is judged by its severity, its priority and a category derived from the function
 * that logs it, so the helper functions sit in namespaces that the configured categories name.
 * When no configuration turns it off, a built-in output takes over and shows infos that are
 * otherwise hidden, and several tests use this difference to tell the two apart.
 */
#include "sdk/foundation/logging/Log.h"

#include <thread>

#include "engine/assets/Resources.h"
#include "engine/async/Task.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/LoggerConfiguratorService.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora {
namespace Advertisements {
namespace {

// Logs under the category "Velmora.Advertisements.Talker.Talk". Neither the template argument nor
// the lambda may show up in that name.
template <class T>
struct Talker {
    static void Talk() {
        [] { Log::Warning("from a lambda"); }();
        // The 1 here and the 2 below are priorities, which a category's minimumPriority is
        // compared with.
        Log::Info("unimportant", 1);
        Log::InfoFormat(2, "important {0}", FilteredLogger::Severity::Error);
    }
};

// The body runs although the caller drops the returned task.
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
    // With no arguments the text is not treated as a format, and its braces stay.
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
    // The argument's own brackets and parentheses make the function's name harder to take apart.
    Advertisements::Talker<std::function<void(int)>>::Talk();
    Advertisements::TalkLater();
    Privacy::Talk();
    // "private" is missing because Privacy matches just the broad "Velmora" entry, whose filter of
    // 4 lets no warning through.
    EXPECT_THAT(Logged(LogKind::Warning), ElementsAre("from a lambda", "from a coroutine"));

    // The key "2" is an index from zero and picks the third category. Its new minimum of 2 drops
    // "unimportant" in the second round.
    ConfigTools::ApplyPatch(R"({"logger": {"customCategories": {"2": {"minimumPriority": 2}}}})", false);
    Advertisements::Talker<int>::Talk();
    EXPECT_THAT(Logged(LogKind::Info), ElementsAre("unimportant", "important Error", "important Error"));
}

TEST_F(LogTest, AConfigThatLogsWhileLoadingStillReachesTheLogger) {
    // The bad value makes the parser log a warning while the configuration is still being loaded,
    // so the logger is called in the middle of its own setup. The later patch must still reach it.
    engine::Resources::AddFile("Core/config.json",
                               R"({"odd": tru, "logger": {"releaseBuildFilterSettings": {"typeFilter": 6}}})");
    ConfigTools::ApplyPatch(kShowInfo, false);
    EXPECT_TRUE(WasLogged("The value tru"));
    EXPECT_TRUE(Log::CanDisplayLog(FilteredLogger::Severity::Info));
}

TEST_F(LogTest, ABrokenConfigLeavesTheBuiltInOutput) {
    engine::Resources::AddFile("Core/config.json", R"({"logger": )");
    EXPECT_THROW(ConfigTools::LoadConfig(), Exception);
    // This info is shown because the failed load leaves the built-in output in charge.
    Log::Info("still here");
    EXPECT_TRUE(WasLogged("Corrupted config file. Check config.json."));
    EXPECT_TRUE(WasLogged("still here"));
}

// Everything to the engine's console, beside whatever else is configured.
struct Twice : FilteredLogger::ILoggerOutputConfig {
    FilteredLogger::CategoryList Categories() override {
        // The first entry lets only errors through, the second everything. If the second counted,
        // a warning would be printed by this configuration as well.
        const auto entry = [](FilteredLogger::Severity filter) {
            return std::make_shared<FilteredLogger::Config::CategoryConfig>("Velmora", filter);
        };
        return {entry(FilteredLogger::Severity::Error), entry(FilteredLogger::kEverySeverity)};
    }
    FilteredLogger::Severity TypeFilter() const override { return FilteredLogger::kEverySeverity; }
    const engine::Type* OutputProviderType() const override { return nullptr; }
    bool DisableBuiltInOutput() const override { return false; }
};

TEST_F(LogTest, TheBuiltInOutputStandsInWhileNoConfigTurnsItOff) {
    Log::Info("hidden");
    const auto node = FilteredLoggerConfigurator::LoggerConfiguratorOutputLoader::LoggerOutputConfig();
    ASSERT_TRUE(node);
    // With its last configuration gone the logger falls back to the built-in output, so "shown"
    // appears. Adding the node again hides infos, and adding it twice just warns.
    Log::RemoveConfig(node);
    Log::Info("shown");
    Log::AddConfig(node);
    Log::AddConfig(node);
    Log::Info("hidden again");
    EXPECT_THAT(Logged(LogKind::Info), ElementsAre("shown"));
    EXPECT_THAT(Logged(LogKind::Warning), ElementsAre("You are trying to load already loaded config."));

    // Of two entries for one category the first decides, as the warning says.
    Log::SetAutogenerateCategories(true);
    Log::AddConfig(std::make_shared<Twice>());
    Log::Warning("once");
    EXPECT_TRUE(WasLogged("' contains duplicate categories:\nVelmora\nFirst found category will be used"));
    // The one copy comes from the node; the first entry of Twice holds back its own.
    EXPECT_EQ(std::ranges::count(Logged(LogKind::Warning), "once"), 1);
}

TEST_F(LogTest, AWorkerNeverSeesTheLoggerHalfReconfigured) {
    // The logger must exist before the worker starts, so that the worker meets one being
    // reconfigured and not one being created.
    ASSERT_TRUE(Log::IsCreated());
    {
        // The thread is asked to stop and joined at the closing brace, so the check below sees all
        // that it logged.
        const std::jthread worker([](std::stop_token stop) {
            while (!stop.stop_requested()) Log::Info("leaked");
        });
        // A moment without a configuration would bring in the built-in output, which shows infos,
        // and "leaked" would get through.
        for (int i = 0; i < 200; ++i) ConfigTools::ApplyPatch(R"({"logger": {"useThisConfig": true}})", false);
    }
    EXPECT_FALSE(WasLogged("leaked"));
}

}  // namespace
}  // namespace Velmora
