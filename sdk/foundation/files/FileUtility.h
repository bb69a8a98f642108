#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/foundation/files/IOException.h"

namespace Velmora::Utility {

// The root of a relative path. Global takes the path as it is; StreamingAssets is the game's package, and read-only.
enum class TargetDirectory { Global, DataPath, PersistentDataPath, Cache, StreamingAssets };

// The SDK's way to files. Bytes are held in a std::string, and text is UTF-8.
//
// An expected failure (no such file, access denied, a full disk) passes in silence: the call has no effect, and a read
// gives nothing. Any other throws IOException.
class FileUtility {
public:
    static constexpr std::string_view FileProtocol = "file://";
    static constexpr std::string_view DirectorySeparatorString = "/";

    // Paths
    static std::string GetGlobalPathToFile(std::string_view relativeFilePath, TargetDirectory targetDirectory);
    static std::string CombinePath(std::initializer_list<std::string_view> parts);
    static std::string FixPathFileProtocol(std::string_view filePath);

    // Reading. In the package an empty file counts as missing, and every line of a text ends in one line feed.
    static bool FileExists(std::string_view relativePath, TargetDirectory targetDirectory);
    static bool DirectoryExists(std::string_view relativeDirectory, TargetDirectory targetDirectory);
    static std::optional<std::string> ReadTextFile(std::string_view relativePath, TargetDirectory targetDirectory);
    static std::optional<std::string> ReadBinaryFile(std::string_view relativePath, TargetDirectory targetDirectory);

    // Writing makes the directories on the way.
    static void WriteBinaryFile(std::string_view relativePath, std::string_view data, TargetDirectory targetDirectory);
    static void WriteTextFile(std::string_view relativePath, std::string_view data, TargetDirectory targetDirectory) {
        WriteBinaryFile(relativePath, data, targetDirectory);
    }
    // The callback runs on the worker, and only once the data is on disk.
    static void WriteBinaryFileAsync(std::string_view relativePath, std::string data, TargetDirectory targetDirectory,
                                     std::function<void()> callback = {});
    static void WriteTextFileAsync(std::string_view relativePath, std::string data, TargetDirectory targetDirectory,
                                   std::function<void()> callback = {}) {
        WriteBinaryFileAsync(relativePath, std::move(data), targetDirectory, std::move(callback));
    }

    // Arranging. MoveFile never overwrites.
    static void DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory);
    static void MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                         TargetDirectory targetDirectory);
    static void CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory);
    static void DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory);

    // Errors. HandleIoException throws one that is not expected, and gives false for the rest.
    static bool HandleIoException(const IOException& error);
    static constexpr int GetHResultFromErrorCode(int code) { return code | kFileFacility; }
    static constexpr int GetErrorCodeFromHresult(int hResult) { return hResult ^ kFileFacility; }

private:
    static constexpr int kFileFacility = static_cast<int>(0x80070000);
};

}  // namespace Velmora::Utility
