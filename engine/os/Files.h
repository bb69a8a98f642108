#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/os/Paths.h"

namespace engine {

// A file operation failed; code() holds the system's reason.
using FileError = std::filesystem::filesystem_error;

// Whole files and folders. Contents are bytes in a std::string. Failures throw FileError. Safe on any thread.
class Files {
public:
    // Questions, which never throw
    static bool Exists(const Path& file);  // false for a folder
    static bool FolderExists(const Path& folder);
    static std::optional<std::string> TryRead(const Path& file);
    // Whether `path` is `folder` or below it, once every ".." is resolved.
    static bool IsInside(const Path& path, const Path& folder);

    // Contents. Writing creates the folders on the way.
    static std::string Read(const Path& file);
    static void Write(const Path& file, std::string_view bytes);  // a failure or a kill leaves the old contents whole
    static void Append(const Path& file, std::string_view bytes);

    // Arranging. Copy and Move replace a file at the destination and create the folders on the way.
    static void Copy(const Path& from, const Path& to);
    static void Move(const Path& from, const Path& to);
    static void Delete(const Path& fileOrFolder);  // with all that it holds; nothing there is not an error
    static void CreateFolder(const Path& folder);

    // The files in a folder, sorted; none when there is no such folder.
    enum class Depth { Top, All };
    static std::vector<Path> List(const Path& folder, Depth depth = Depth::Top);

    // Facts. Times are in UTC.
    static std::int64_t Size(const Path& file);
    static DateTime AccessTime(const Path& file);
    static void SetAccessTime(const Path& file, DateTime utc);
};

}  // namespace engine
