/*
 * Reads, writes, moves and deletes files below a chosen root directory. Each operation joins its
 * relative path to the root, makes its checks and then runs the engine call inside Attempt, which
 * turns expected file errors into a quiet false and lets the others out as IOException. Streaming
 * assets are read-only here: every changing method refuses them with a logged error. The methods
 * share no state, and only WriteBinaryFileAsync leaves the calling thread.
 */
#include "sdk/foundation/files/FileUtility.h"

#include "engine/async/ThreadPool.h"
#include "engine/core/Strings.h"
#include "engine/os/Files.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/utility/Application.h"

namespace Velmora::Utility {
namespace {

using engine::Files;
using engine::Path;

std::string RootOf(TargetDirectory targetDirectory) {
    switch (targetDirectory) {
        // Global adds no root, so the caller's path is used as given.
        case TargetDirectory::Global: return {};
        case TargetDirectory::DataPath: return Engine::Application::DataPath();
        case TargetDirectory::PersistentDataPath: return Engine::Application::PersistentDataPath();
        case TargetDirectory::Cache: return Engine::Application::TemporaryCachePath();
        case TargetDirectory::StreamingAssets: return Engine::Application::StreamingAssetsPath();
    }
    // Reached only by a value that is no enumerator. With no default case, the compiler can warn
    // when a new enumerator is not handled.
    throw std::out_of_range("targetDirectory");
}

Path FullPath(std::string_view relativePath, TargetDirectory targetDirectory) {
    return Path(RootOf(targetDirectory)) / relativePath;
}

// Tells whether the operation succeeded.
bool Attempt(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const engine::FileError& error) {
        // Returns false for an expected error and throws for any other. Exceptions that are not a
        // FileError pass through Attempt untouched.
        return FileUtility::HandleIoException(IOException(error));
    }
}

bool MayModify(TargetDirectory targetDirectory) {
    if (targetDirectory != TargetDirectory::StreamingAssets) return true;
    Log::Error("You can't modify Streaming Assets in runtime!");
    return false;
}

bool HasParent(const Path& file) {
    // A bare "a.txt" has no parent, and a root such as "/" has no relative part, so both are
    // refused.
    if (file.has_parent_path() && file.has_relative_path()) return true;
    Log::Error("Can't get parent directory of target path " + file.string());
    return false;
}

bool MayWrite(const Path& file, TargetDirectory targetDirectory) {
    // Other targets still need a parent directory, because the asynchronous write creates that
    // folder first.
    if (targetDirectory != TargetDirectory::StreamingAssets) return HasParent(file);
    Log::Error("You can't write to Streaming assets in runtime!");
    return false;
}

}  // namespace

std::string FileUtility::GetGlobalPathToFile(std::string_view relativeFilePath, TargetDirectory targetDirectory) {
    return FullPath(relativeFilePath, targetDirectory);
}

std::string FileUtility::CombinePath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (const std::string_view& part : parts) {
        path += part;
        // The address test finds the last part, which gets no separator; it works only while part
        // is a reference into the list. With "/" as separator, "a/", "b" and "c" give "a/b/c".
        if (&part + 1 != parts.end() && !part.ends_with(DirectorySeparatorString)) path += DirectorySeparatorString;
    }
    return path;
}

std::string FileUtility::FixPathFileProtocol(std::string_view filePath) {
    // A path that already names a protocol is kept, so applying this twice does no harm.
    return engine::Contains(filePath, "://") ? std::string(filePath) : CombinePath({FileProtocol, filePath});
}

bool FileUtility::FileExists(std::string_view relativePath, TargetDirectory targetDirectory) {
    const Path file = FullPath(relativePath, targetDirectory);
    // An empty file in streaming assets counts as absent, so reading it gives no value rather than
    // an empty text.
    return Files::Exists(file) && (targetDirectory != TargetDirectory::StreamingAssets || Files::Size(file) > 0);
}

bool FileUtility::DirectoryExists(std::string_view relativeDirectory, TargetDirectory targetDirectory) {
    return Files::FolderExists(FullPath(relativeDirectory, targetDirectory));
}

std::optional<std::string> FileUtility::ReadTextFile(std::string_view relativePath, TargetDirectory targetDirectory) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = ReadBinaryFile(relativePath, targetDirectory);
    if (text && targetDirectory == TargetDirectory::StreamingAssets) {
        // The pair must be replaced first, or "\r\n" would become two line ends. Together with the
        // next line, "a\r\nb" gives "a\nb\n".
        text = engine::Replace(engine::Replace(*text, "\r\n", "\n"), "\r", "\n");
        if (!text->ends_with('\n')) *text += '\n';
    } else if (text && text->starts_with(kByteOrderMark)) {
        // Outside streaming assets the mark's three bytes are dropped and the line ends stay as
        // they are.
        text->erase(0, kByteOrderMark.size());
    }
    return text;
}

std::optional<std::string> FileUtility::ReadBinaryFile(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (!FileExists(relativePath, targetDirectory)) return std::nullopt;
    std::optional<std::string> bytes;
    // If the read fails with an expected error, bytes stays unset and the caller gets no value,
    // just as for a missing file.
    Attempt([&] { bytes = Files::Read(FullPath(relativePath, targetDirectory)); });
    return bytes;
}

void FileUtility::WriteBinaryFile(std::string_view relativePath, std::string_view data,
                                  TargetDirectory targetDirectory) {
    const Path file = FullPath(relativePath, targetDirectory);
    if (MayWrite(file, targetDirectory)) Attempt([&] { Files::Write(file, data); });
}

void FileUtility::WriteBinaryFileAsync(std::string_view relativePath, std::string data, TargetDirectory targetDirectory,
                                       std::function<void()> callback) {
    const Path file = FullPath(relativePath, targetDirectory);
    // The checks and the folder creation run on the calling thread; if one fails, nothing is
    // posted and the callback is never called.
    if (!MayWrite(file, targetDirectory) || !Attempt([&] { Files::CreateFolder(file.parent_path()); })) return;
    // The task owns its path, data and callback, because the caller's string view may be gone by
    // the time it runs.
    engine::ThreadPool::Post([file, data = std::move(data), callback = std::move(callback)] {
        // The callback runs on the pool's thread, and only after a successful write.
        if (Attempt([&] { Files::Write(file, data); }) && callback) callback();
    });
}

void FileUtility::DeleteFile(std::string_view relativePath, TargetDirectory targetDirectory) {
    // Deleting a file that does not exist is no error and logs nothing.
    if (!MayModify(targetDirectory) || !FileExists(relativePath, targetDirectory)) return;
    Attempt([&] { Files::Delete(FullPath(relativePath, targetDirectory)); });
}

void FileUtility::MoveFile(std::string_view oldRelativePath, std::string_view newRelativePath,
                           TargetDirectory targetDirectory) {
    if (!MayModify(targetDirectory) || !FileExists(oldRelativePath, targetDirectory)) return;
    const Path destination = FullPath(newRelativePath, targetDirectory);
    // A move never replaces an existing file; the caller has to delete the destination first. A
    // missing source has already ended the call silently.
    if (Files::Exists(destination)) {
        Log::Error("Cannot move file to the occupied path.");
    } else if (HasParent(destination)) {
        Attempt([&] { Files::Move(FullPath(oldRelativePath, targetDirectory), destination); });
    }
}

void FileUtility::CreateDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
    if (MayModify(targetDirectory)) Attempt([&] { Files::CreateFolder(FullPath(relativePath, targetDirectory)); });
}

void FileUtility::DeleteDirectory(std::string_view relativePath, TargetDirectory targetDirectory) {
    // A missing directory ends the call quietly, as with files.
    if (!MayModify(targetDirectory) || !DirectoryExists(relativePath, targetDirectory)) return;
    Attempt([&] { Files::Delete(FullPath(relativePath, targetDirectory)); });
}

bool FileUtility::HandleIoException(const IOException& error) {
    using enum IOErrorCode;
    constexpr IOErrorCode kExpected[] = {None,        FileNotFound,     DirectoryNotFound, AccessDenied,
                                         OutOfMemory, SharingViolation, HandleDiskFull,    DiskFull};
    // Codes outside the list reach the caller as an exception. For the listed ones the false
    // becomes Attempt's result, so a full disk makes a write fail without a throw or a log entry.
    if (std::ranges::find(kExpected, error.Code()) == std::end(kExpected)) throw error;
    return false;
}

}  // namespace Velmora::Utility
