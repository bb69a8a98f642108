/*
 * Writes, moves, reads and deletes files through the utility and checks which failures it absorbs
 * and which it passes on. Paths are relative to a target directory: the data directory accepts
 * changes, while the package ignores them. Some results are read back with the engine's own file
 * access, so a mistake shared by reading and writing would still show.
 */
#include "sdk/foundation/files/FileUtility.h"

#include "engine/async/MainThread.h"
#include "engine/os/Files.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/FullDisk.h"

namespace Velmora::Utility {
namespace {

using FileUtilityTest = SdkTest;
constexpr TargetDirectory kData = TargetDirectory::PersistentDataPath;

TEST_F(FileUtilityTest, WritesIntoNewDirectoriesAndNeverMovesOntoAFile) {
    StartSdk();
    FileUtility::WriteTextFile("a/one", "1", kData);
    // Set on a worker and polled from the main thread, hence atomic.
    std::atomic<bool> writtenOnWorker = false;
    FileUtility::WriteTextFileAsync("b/two", "2", kData, [&] { writtenOnWorker = !engine::MainThread::IsCurrent(); });
    ASSERT_TRUE(StepUntil([&] { return writtenOnWorker.load(); }));

    // The refused move leaves both files as they were, so "a/one" is still there for the next
    // move.
    FileUtility::MoveFile("a/one", "b/two", kData);
    EXPECT_TRUE(WasLogged("Cannot move file to the occupied path."));
    FileUtility::MoveFile("a/one", "c/three", kData);
    EXPECT_EQ(engine::Files::Read(Home() / "files/b/two") + engine::Files::Read(Home() / "files/c/three"), "21");
    FileUtility::DeleteDirectory("c", kData);
    EXPECT_EQ(FileUtility::ReadTextFile("c/three", kData), std::nullopt);
}

TEST_F(FileUtilityTest, AbsorbsOnlyTheExpectedErrors) {
    FileUtility::WriteTextFile("file", "old", kData);
    // The comma keeps the temporary FullDisk alive until the write has ended. The failed write
    // must leave the old content whole.
    FullDisk(), FileUtility::WriteTextFile("file", "new", kData);
    EXPECT_EQ(FileUtility::ReadTextFile("file", kData), "old");
    // A name of 300 characters exceeds the usual file system limit of 255, an error that is not
    // absorbed.
    EXPECT_THROW(FileUtility::WriteTextFile(std::string(300, 'x'), "", kData), IOException);

    const auto errorFor = [](std::errc reason) { return IOException("", std::make_error_code(reason)); };
    // 112 is the Windows error code for a full disk.
    EXPECT_EQ(FileUtility::GetErrorCodeFromHresult(errorFor(std::errc::no_space_on_device).HResult()), 112);
    EXPECT_FALSE(FileUtility::HandleIoException(errorFor(std::errc::permission_denied)));
    EXPECT_THROW(FileUtility::HandleIoException(errorFor(std::errc::read_only_file_system)), IOException);
}

TEST_F(FileUtilityTest, ThePackageIsReadOnlyAndNormalisesText) {
    constexpr TargetDirectory kPackage = TargetDirectory::StreamingAssets;
    WriteAsset("StreamingAssets/text", "a\r\nb");
    WriteAsset("StreamingAssets/empty", "");
    FileUtility::WriteTextFile("text", "changed", kPackage);
    FileUtility::DeleteFile("text", kPackage);
    // Reading as text turns "\r\n" into "\n" and ends the last line, so "a\r\nb" becomes "a\nb\n".
    // Reading as binary keeps the bytes, but gives no value for an empty file.
    EXPECT_EQ(FileUtility::ReadTextFile("text", kPackage), "a\nb\n");
    EXPECT_EQ(FileUtility::ReadBinaryFile("text", kPackage), "a\r\nb");
    EXPECT_EQ(FileUtility::ReadBinaryFile("empty", kPackage), std::nullopt);
}

TEST_F(FileUtilityTest, JoinsPaths) {
    EXPECT_EQ(FileUtility::CombinePath({"a/", "b", "c"}), "a/b/c");
    EXPECT_EQ(FileUtility::FixPathFileProtocol("/a"), "file:///a");
    EXPECT_EQ(FileUtility::GetGlobalPathToFile("a/b", TargetDirectory::Global), "a/b");
}

}  // namespace
}  // namespace Velmora::Utility
