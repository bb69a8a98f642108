/*
 * Checks that failed writes leave the old file, that paths are compared by meaning, that the log
 * and device id survive a restart, and that damaged gzip data is refused.
 */
#include "engine/os/Files.h"

#include "engine/os/Device.h"
#include "engine/os/Gzip.h"
#include "engine/os/LogFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace engine {
namespace {

using FilesTest = EngineTest;

TEST_F(FilesTest, AFailedWriteLeavesTheOldContentsAndNoDraft) {
    const Path file = Paths::Files() / "a" / "b.txt";
    Files::Write(file, "old");
    EXPECT_THROW((FullDisk(), Files::Write(file, "new")), FileError);
    EXPECT_EQ(Files::Read(file), "old");
    // The full listing would show a leftover draft beside b.txt. The plain one stays empty because
    // it neither descends into "a" nor lists folders.
    EXPECT_THAT(Files::List(Paths::Files(), Files::Depth::All), testing::ElementsAre(file));
    EXPECT_THAT(Files::List(Paths::Files()), testing::IsEmpty());
}

TEST_F(FilesTest, IsInsideSeesThroughDotsAndSharedPrefixes) {
    EXPECT_TRUE(Files::IsInside("/a/b/../b/c", "/a/b/"));
    // "/a/b/../c" comes to "/a/c", and "/a/bc" shares letters with "/a/b" but no folder.
    for (const char* path : {"/a/b/../c", "/a/bc", "/etc", "b"}) EXPECT_FALSE(Files::IsInside(path, "/a/b")) << path;
}

TEST_F(FilesTest, TheLastRunsLogAndTheDeviceIdAreKept) {
    LogFile::Open();
    Console::Log("first run");
    const std::string id = Device::UniqueId();
    RestartProcess();
    LogFile::Open();
    EXPECT_EQ(Files::Read(Home() / "log.previous.txt"), "2030-01-01 12:00:00.000 info: first run\n");
    EXPECT_EQ(Files::Read(Home() / "device-id"), id);
}

TEST(Gzip, RefusesCutOffAndOversizedData) {
    const std::string text(100'000, 'x');
    const std::string packed = Gzip::Compress(text);
    EXPECT_EQ(Gzip::Decompress(packed), text);
    // Gzip ends with a checksum and length, so losing one byte is an error even if the text itself
    // was complete.
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 1)), FormatError);
    EXPECT_THROW(Gzip::Decompress(packed, 1000), FormatError);
    EXPECT_THROW(Gzip::Decompress(""), FormatError);
}

}  // namespace
}  // namespace engine
