/*
 * Works out the asset, data and cache folders when the shared Folders is built, and creates the
 * writable ones on each request. The setters overwrite these values, so a path fetched earlier
 * still names the old place.
 */
#include "engine/os/Paths.h"

#include <cstdlib>

#include "engine/core/Static.h"

namespace engine {
namespace {

Path UserFolder(const char* variable, const char* underHome) {
    // A relative or empty value is passed over in favour of the home folder.
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return Path(folder) / "globaris";
    const char* home = std::getenv("HOME");
    return std::filesystem::absolute(home && *home ? home : ".") / underHome / "globaris";
}

Path FindAssets() {
    std::error_code error;
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const Path installed = programFolder.parent_path() / "share" / "globaris";
    const Path beside = programFolder / "assets";
    // For a program in /usr/bin, /usr/share/globaris is used if it exists and /usr/bin/assets does
    // not.
    const bool isInstalled = !std::filesystem::exists(beside, error) && std::filesystem::exists(installed, error);
    return isInstalled ? installed : beside;
}

// A failure is left for the write that follows to report.
Path Created(Path folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

struct Folders {
    Path assets = FindAssets();
    Path data = UserFolder("XDG_DATA_HOME", ".local/share");
    Path cache = UserFolder("XDG_CACHE_HOME", ".cache");
};
Static<Folders> folders;

}  // namespace

Path Paths::Assets() {
    return folders->assets;
}
Path Paths::Data() {
    return Created(folders->data);
}
Path Paths::Files() {
    return Created(folders->data / "files");
}
Path Paths::Cache() {
    return Created(folders->cache);
}

void Paths::SetHome(const Path& home) {
    // Made absolute now, so a later change of working folder cannot move it. The cache path below
    // builds on it.
    folders->data = std::filesystem::absolute(home);
    folders->cache = folders->data / "cache";
}

void Paths::SetAssets(const Path& folder) {
    folders->assets = std::filesystem::absolute(folder);
}

}  // namespace engine
