/*
 * Wraps stdio, POSIX calls and std::filesystem so that a failed operation surfaces as FileError
 * with the path and the system's reason. Append writes to the file in place, while Write goes
 * through a draft and a rename. Move falls back on Read and Write where a rename cannot cross file
 * systems.
 */
#include "engine/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Call this straight after the failure, before another call can change errno.
[[noreturn]] void ThrowLastError(const char* what, const Path& path) {
    const std::error_code reason(errno, std::generic_category());
    throw FileError(what, path, reason);
}

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Stream Open(const Path& file, const char* mode) {
    Stream stream(std::fopen(file.c_str(), mode), std::fclose);
    if (!stream) ThrowLastError("cannot open", file);
    return stream;
}

void CreateParent(const Path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

void Put(const Path& file, const char* mode, std::string_view bytes) {
    CreateParent(file);
    const Stream stream = Open(file, mode);
    // The bytes count as one item, so fwrite gives 1 or 0. Empty input would also give 0, and must
    // not pass for a failure.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1;
    // The flush brings out errors such as a full disk, which would otherwise show up at the close,
    // where the result is dropped.
    if (!written || std::fflush(stream.get()) != 0) ThrowLastError("cannot write", file);
}

struct stat Status(const Path& file) {
    struct stat status{};
    if (stat(file.c_str(), &status) != 0) ThrowLastError("cannot examine", file);
    return status;
}

DateTime ToDate(timespec time) {
    // A tick is 100 ns, so 250 ns become 2 ticks and the rest is cut off.
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100);
}

}  // namespace

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool Files::FolderExists(const Path& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::optional<std::string> Files::TryRead(const Path& file) {
    // The file can still vanish or prove unreadable after this test, hence the catch below.
    if (!Exists(file)) return std::nullopt;
    try {
        return Read(file);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool Files::IsInside(const Path& path, const Path& folder) {
    // Compares the paths as text and follows no symbolic links. Against "/a", "/a/b/../c" gives
    // "c" and passes, while "/a/../x" gives "../x" and fails.
    const Path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

std::string Files::Read(const Path& file) {
    // The "e" in the modes closes the descriptor on exec, so that child programs do not inherit
    // it.
    const Stream stream = Open(file, "rbe");
    std::string bytes;
    char block[1 << 14];
    while (const size_t count = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, count);
    if (std::ferror(stream.get())) ThrowLastError("cannot read", file);
    return bytes;
}

void Files::Write(const Path& file, std::string_view bytes) {
    // The draft lies in the target's own folder because a rename cannot cross file systems, and
    // the thread id keeps concurrent writers off each other's draft.
    const Path draft = file.parent_path() / fmt::format(".draft-{}", gettid());
    try {
        Put(draft, "wbe", bytes);
        fs::rename(draft, file);
    } catch (const FileError& error) {
        // Whichever step failed, the draft goes, and the new error names the file that the caller
        // asked for.
        unlink(draft.c_str());
        throw FileError("cannot write", file, error.code());
    }
}

void Files::Append(const Path& file, std::string_view bytes) {
    Put(file, "abe", bytes);
}

void Files::Copy(const Path& from, const Path& to) {
    CreateParent(to);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void Files::Move(const Path& from, const Path& to) {
    CreateParent(to);
    std::error_code error;
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        Write(to, Read(from));
        // The source goes last, so a failed copy leaves it in place.
        fs::remove(from);
    } else if (error) {
        throw FileError("cannot move", from, to, error);
    }
}

void Files::Delete(const Path& fileOrFolder) {
    fs::remove_all(fileOrFolder);
}
void Files::CreateFolder(const Path& folder) {
    fs::create_directories(folder);
}

std::vector<Path> Files::List(const Path& folder, Depth depth) {
    std::vector<Path> files;
    if (!FolderExists(folder)) return files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // This holds for the current entry alone, so it is repeated for each one.
        if (depth == Depth::Top) entry.disable_recursion_pending();
        if (Exists(entry->path())) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

std::int64_t Files::Size(const Path& file) {
    return Status(file).st_size;
}
DateTime Files::AccessTime(const Path& file) {
    return ToDate(Status(file).st_atim);
}

void Files::SetAccessTime(const Path& file, DateTime utc) {
    // UTIME_OMIT leaves the write time as it was.
    const timespec accessAndWrite[] = {{utc.UnixSeconds(), 0}, {0, UTIME_OMIT}};
    if (utimensat(AT_FDCWD, file.c_str(), accessAndWrite, 0) != 0) ThrowLastError("cannot set the time of", file);
}

}  // namespace engine
