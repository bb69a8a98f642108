#pragma once

#include <map>
#include <stdexcept>

#include "engine/os/Paths.h"
#include "engine/prefs/PrefValue.h"

// The save's form on disk: an SQLite file with the one table prefs(key, value).
namespace engine::SaveDatabase {

using Values = std::map<std::string, PrefValue>;

struct Error : std::runtime_error {
    Error(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}
    bool damaged;  // the file's contents are at fault, not the disk
};

// Each throws Error or FileError, and then has changed nothing.
Values Read(const Path& file);
void Update(const Path& file, const Values& changes);  // an empty value deletes its key
void Replace(const Path& file, const Values& values);

}  // namespace engine::SaveDatabase
