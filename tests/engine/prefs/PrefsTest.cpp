/*
 * Tests saved preferences from typed variables down to the file on disk. Saved values read and
 * write through Prefs by key, and RestartProcess followed by Prefs::Open stands for quitting and
 * starting the game again. The later tests damage the file, fill the disk, open the save twice or
 * kill a child process in the middle of writing, then check both the values and the notice that
 * tells the player.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/os/Files.h"
#include "engine/prefs/SaveFile.h"
#include "engine/prefs/Saved.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct PrefsTest : EngineTest {
    void Reopen() {
        RestartProcess();
        Prefs::Open();
    }

    Path file = Home() / "prefs.db";
};

TEST_F(PrefsTest, SavedValuesBehaveLikeVariables) {
    Saved<float> energy{"Energy", 5, AtLeast(0.f)};
    EXPECT_EQ(energy * 2, 10);
    // Reading a default does not store it.
    EXPECT_FALSE(Prefs::HasKey("Energy"));
    energy -= 8;
    // 5 - 8 is -3, which the rule raises to 0 before it is stored. GetInt finds a float under the
    // key and gives its fallback instead of converting.
    EXPECT_EQ(Prefs::GetFloat("Energy", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Energy", -1), -1);

    // Each call makes a new object, so the count has to live under the key. Water goes from 1 to
    // 2, Land copies the 2, and Water ends at 7.
    const auto count = [](std::string name) { return Saved<int>(name + "Count", 1); };
    count("Water")++;
    count("Land") = count("Water");
    count("Water") += 5;
    EXPECT_EQ(Format("{0} {1:00}", count("Water"), count("Land")), "7 02");

    Saved<DateTime> closed{"Closed"};
    closed = Clock::Now();
    Wait(2);
    EXPECT_EQ((Clock::Now() - closed).Seconds(), 2);
    EXPECT_TRUE(closed < Clock::Now());

    Prefs::DeleteAll();
    // The variable falls back to its default at once, so it keeps no stale value of its own.
    EXPECT_EQ(energy, 5);
}

TEST_F(PrefsTest, ADamagedNumberIsReplacedByItsDefault) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // "sound" says whether the stored number is kept. NaN and infinity count as damaged even
    // without bounds, while -1e30 is fine there.
    const struct {
        float stored;
        bool bounded, sound;
    } floats[] = {
        {2.5f, true, true},    {0, true, true},           {1e6f, true, true},   {-1, true, false},
        {1e7f, true, false},   {kNaN, true, false},       {kNaN, false, false}, {kInfinity, false, false},
        {-1e30f, false, true}, {-kInfinity, true, false},
    };
    for (const auto& [stored, bounded, sound] : floats) {
        Prefs::SetFloat("Factor", stored);
        const Saved<float> factor{"Factor", 1, bounded ? Saved<float>::Rule(Between(0.f, 1e6f)) : nullptr};
        EXPECT_EQ(factor.Get(), sound ? stored : 1) << stored;
        EXPECT_EQ(Prefs::GetFloat("Factor", -1), sound ? stored : 1) << stored;
    }
    EXPECT_TRUE(WasLogged("The saved Factor was damaged (inf)"));
    // A default outside the bounds is not written, so that the next read does not find it damaged again.
    Prefs::SetFloat("Elapsed", -3);
    const Saved<float> elapsed{"Elapsed", 0, AtLeast(1.f)};
    EXPECT_EQ(elapsed, 0);
    EXPECT_FALSE(Prefs::HasKey("Elapsed"));

    // A damaged number gives the default 3 as it is, neither raised to 0 nor multiplied. The step
    // after the bounds applies to writes: 2 is stored as 20 and read back as 20.
    Saved<int> gems{"Gems", 3, AtLeast(0).Then([](int count) { return count * 10; })};
    for (const int stored : {-1, std::numeric_limits<int>::min()}) {
        Prefs::SetInt("Gems", stored);
        EXPECT_EQ(gems, 3) << stored;
        EXPECT_EQ(Prefs::GetInt("Gems", -1), 3);
    }
    gems = -4;
    EXPECT_EQ(gems, 0);
    gems = 2;
    EXPECT_EQ(gems, 20);

    // A write keeps within the bounds whatever it is given, so that no balance becomes infinite.
    Saved<float> balance{"Balance", 5, Between(0.f, 1e30f)};
    for (const float written : {kNaN, -kInfinity}) {
        // A bad write goes to the lower bound, unlike a damaged stored number, which would give
        // the default 5.
        balance = written;
        EXPECT_EQ(balance, 0);
    }
    balance = 1e30f;
    // The product exceeds the largest float and becomes infinity, which the upper bound brings
    // back to 1e30.
    balance *= 1e30f;
    EXPECT_EQ(balance, 1e30f);
}

TEST_F(PrefsTest, EveryKindOfValueOutlivesARestart) {
    // These variables are made before the save is opened and outlive two restarts, so they must
    // look up the current save on each read.
    Saved<std::vector<int>> list{"List"};
    Saved<std::string> text{"Text"};
    Saved<bool> flag{"Flag"};
    Prefs::Open();
    list = {3, -1};
    // Text that looks like a number has to come back as text, just as the whole float 2 below has
    // to stay a float.
    text = "12";
    flag = true;
    Prefs::SetFloat("Whole", 2);
    Prefs::SetFloat("Huge", 3.4e38f);
    Prefs::SetInt("Gone", 1);
    Reopen();
    // The key has already reached the disk, so the deletion must reach it too.
    Prefs::DeleteKey("Gone");
    Prefs::Save();
    Reopen();

    EXPECT_THAT(Prefs::Keys(), ElementsAre("Flag", "Huge", "List", "Text", "Whole"));
    EXPECT_EQ(Prefs::GetString("List"), "3,-1");
    EXPECT_THAT(list.Get(), ElementsAre(3, -1));
    EXPECT_TRUE(text == "12");
    EXPECT_TRUE(flag);
    EXPECT_EQ(Prefs::GetFloat("Whole"), 2);
    EXPECT_EQ(Prefs::GetFloat("Huge"), 3.4e38f);
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
}

TEST_F(PrefsTest, ADamagedSaveIsSetAsideAndTheCopyRestored) {
    Prefs::Open();
    Prefs::SetInt("Gems", 7);
    Reopen();
    RestartProcess();
    // The bytes are read after the restart, with no save open that could still change them.
    const std::string sound = Files::Read(file);

    int number = 0;
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2), std::string()}) {
        Files::Write(file, damaged);
        Prefs::Open();
        EXPECT_EQ(Prefs::TakeNotice(), SaveNotice::Restored);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("Gems"), 7);
        EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
        // Each damaged file is kept under the next number, so an earlier one is not overwritten.
        // The notice has gone by the second opening, as the restored save is whole.
        EXPECT_EQ(Files::Read(Home() / Format("prefs.damaged-{0}.db", ++number)), damaged);
        RestartProcess();
    }
}

TEST_F(PrefsTest, ADamagedSaveWithoutACopyStartsAfresh) {
    Files::Write(file, "not a database");
    Prefs::Open();
    EXPECT_EQ(Prefs::TakeNotice(), SaveNotice::Lost);
    Prefs::SetInt("Gems", 1);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Gems"), 1);
}

TEST_F(PrefsTest, ASaveDamagedInMidGameIsWrittenAgainWhole) {
    Prefs::Open();
    Prefs::SetInt("Old", 1);
    Prefs::Flush();
    // The file is ruined while open, after "Old" was flushed to it. The next write has to bring
    // back "Old" as well as "New".
    Files::Write(file, std::string(5000, 'x'));
    Prefs::SetInt("New", 2);
    Reopen();
    EXPECT_THAT(Prefs::Keys(), ElementsAre("New", "Old"));
}

TEST_F(PrefsTest, SavingResumesByItselfAfterAFullDisk) {
    Prefs::Open();
    Prefs::Flush();
    Console::SetEchoThreshold(LogKind::Exception);
    {
        const FullDisk full;
        Prefs::SetInt("Gems", 3);
        Prefs::Flush();
        // A second failure in a row must not raise a second notice.
        Prefs::Flush();
    }
    EXPECT_EQ(Prefs::TakeNotice(), SaveNotice::DiskFailing);
    EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
    // Nothing is set after the disk has room again, so passing frames alone must lead to the
    // retry.
    ASSERT_TRUE(StepUntil([] { return Prefs::TakeNotice() == SaveNotice::DiskRecovered; }));
    EXPECT_EQ(SaveDatabase::Read(file).at("Gems"), PrefValue(3));
}

TEST_F(PrefsTest, ASecondGameOnTheSameSaveIsRefused) {
    SaveFile::Values values;
    // This object holds the save for as long as it lives, which makes the opening below the second
    // one.
    const SaveFile first(Home(), values);
    EXPECT_THROW(Prefs::Open(), SaveInUseError);
}

// Each frame wipes the save and writes its number back under many keys; any mixture of frames would show.
[[noreturn]] void PlayUntilKilled(int keys, bool hurry, std::atomic<int>& framesPlayed) {
    Prefs::Open();
    for (int frame = 1;; ++frame) {
        Prefs::DeleteAll();
        // Saving between the wipe and the new numbers invites a half-written frame, which must not
        // be what a later start finds.
        if (hurry) Prefs::Save();
        for (int key = 0; key < keys; ++key) Prefs::SetInt(ToText(key), frame);
        EngineTest::Step();
        // The first frame is on disk before it is counted, so whoever sees a count above 0 can
        // rely on a saved frame.
        if (frame == 1) Prefs::Flush();
        framesPlayed = frame;
    }
}

TEST_F(PrefsTest, AKillLeavesAWholeAndRecentFrame) {
    using std::chrono::milliseconds;
    constexpr int kKeys = 300;
    // Memory is private to each process after a fork, so the counter needs a shared mapping for
    // the parent to see it move.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& framesPlayed = *new (shared) std::atomic<int>;

    for (const int lifetime : {3, 11, 29, 47, 83, 2000}) {
        // The parent lets go of the save before forking, so that the child can open it.
        RestartProcess();
        framesPlayed = 0;
        const bool hurry = lifetime < 2000;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) PlayUntilKilled(kKeys, hurry, framesPlayed);
        EXPECT_TRUE(StepUntil([&] { return framesPlayed > 1; }));
        const int earlierFrame = framesPlayed;
        std::this_thread::sleep_for(milliseconds(lifetime));
        kill(game, SIGKILL);
        // The kill takes effect in its own time. Waiting makes sure the child is gone, and its
        // hold on the save with it, before the parent opens it.
        waitpid(game, nullptr, 0);

        Prefs::Open();
        EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
        const int savedFrame = Prefs::GetInt("0");
        // The short lives ask for any whole frame. After 2000 ms the save must have caught up with
        // the frame counted before the sleep.
        EXPECT_GE(savedFrame, hurry ? 1 : earlierFrame);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Prefs::GetInt(ToText(key)), savedFrame);
    }
    munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace engine
