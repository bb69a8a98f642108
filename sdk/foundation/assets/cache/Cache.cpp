/*
 * Keeps downloaded files on disk as pairs of a data file and a JSON record. AdoptFile turns a
 * finished download into such a pair: it clears old data, writes the record and then renames the
 * file to the extension that its content type gives. Lookups go the other way, from the base path
 * through ReadFileMeta to the extension and so to the data file. Reading can therefore change the
 * disk, because a record that does not parse takes its entry with it. Nothing is held in memory
 * between calls, so two callers that work on one path meet on the disk.
 */
#include "sdk/foundation/assets/cache/Cache.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/os/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/assets/cache/AssetsUtility.h"
#include "sdk/foundation/json/Json.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Assets {
namespace {

using engine::Files;
using engine::Path;
using Utility::FileUtility;
using Utility::TargetDirectory;

constexpr TargetDirectory kRoot = Cache::CacheTargetDirectory;

// RemoveDamagedEntry also goes through this table, so an extension dropped from it would leave
// such files behind.
constexpr std::pair<std::string_view, const char*> kExtensions[] = {
    {"video/mp4", ".mp4"}, {"text/html", ".html"}, {"image/png", ".png"},
    {"image/gif", ".gif"}, {"image/jpg", ".jpg"},  {"image/jpeg", ".jpg"},
};

std::string BaseOf(std::string_view metaPath) {
    if (metaPath.ends_with(Cache::MetaExtension)) metaPath.remove_suffix(std::string_view(Cache::MetaExtension).size());
    return std::string(metaPath);
}

void Remove(const std::string& path, TargetDirectory root = kRoot) {
    try {
        FileUtility::DeleteFile(path, root);
    } catch (const IOException& error) {
        Log::WarningFormat(
            "Error while deleting file '{0}', because of IO Exception: {1} {2} Please report if this issue persists.",
            path, error.HResult(), error.what());
    }
}

// With its record lost, the data file may bear any of the extensions.
void RemoveDamagedEntry(const std::string& base, TargetDirectory root) {
    Log::WarningFormat("Removed a cached file whose meta file is damaged: {0}", base);
    Remove(base, root);
    for (const auto& [mimeType, extension] : kExtensions) {
        // A name with its own meta file is another entry's base path: when base "a" is damaged, an
        // entry at "a.png" keeps its file.
        if (!FileUtility::FileExists(base + extension + Cache::MetaExtension, root)) Remove(base + extension, root);
    }
    // Last, so that a cleanup cut short finds the damaged record again at the next read.
    Remove(base + Cache::MetaExtension, root);
}

void RemoveEmptyDirectories(Path path) {
    // Starts at the file itself, which is no folder, and climbs: "a/b/c", "a/b", "a". Removing a
    // folder that still holds something sets the error and ends the climb; the empty path ends it
    // before the root.
    for (std::error_code error; path.has_relative_path() && !error; path = path.parent_path()) {
        const Path directory = Cache::FullPath(path.string());
        if (Files::FolderExists(directory)) std::filesystem::remove(directory, error);
    }
}

std::optional<AssetMetadata> ParseRecord(const std::string& text) try {
    const auto record = text.starts_with('{') ? Json::DeserializeFromString<AssetMetadata>(text) : nullptr;
    // A slash in the extension could place the data file in another folder, so such a record
    // counts as damaged.
    if (!record || record->fileExtension.find('/') != std::string::npos) return std::nullopt;
    return *record;
} catch (const std::exception&) {
    return std::nullopt;
}

void WarnOfUnreadableMeta(const IOException& error) {
    if (error.Code() == IOErrorCode::AccessDenied) {
        Log::WarningFormat("Could not read meta file due to: {0}.", error.what());
    } else {
        Log::WarningFormat(
            "Could not read meta file due to unknown IO exception: {0} {1}. Please report if this issue persists.",
            error.HResult(), error.what());
    }
}

}  // namespace

void AssetMetadata::Describe(engine::TypeBuilder<AssetMetadata>& type) {
    type.Field("fileVersion", &AssetMetadata::fileVersion)
        .Field("mimeType", &AssetMetadata::mimeType)
        .Field("fileExtension", &AssetMetadata::fileExtension);
}

std::string Cache::FullPath(std::string_view path) {
    return FileUtility::GetGlobalPathToFile(path, kRoot);
}

std::string Cache::ExtensionFor(const std::optional<std::string>& mimeType) {
    for (const auto& [known, extension] : kExtensions) {
        // Compares the whole text: "image/jpeg" gives ".jpg", while a missing type or one with
        // parameters gives an empty extension.
        if (mimeType == known) return extension;
    }
    return {};
}

bool Cache::ContainsFile(const std::string& path) {
    const std::string dataFile = DataFileOf(path);
    return FileUtility::FileExists(dataFile, kRoot) && FileUtility::FileExists(path + MetaExtension, kRoot);
}

bool Cache::IsCachedVersionUpToDate(const std::string& path, std::uint32_t requiredVersion) {
    if (!ContainsFile(path)) return false;
    const std::optional<AssetMetadata> record = LoadFileMeta(path + MetaExtension);
    // Reached when the meta file exists but cannot be read: DataFileOf then falls back to the bare
    // path, which may exist.
    if (!record) {
        Log::WarningFormat("Checking version of file {0}, but it does not exist!", path);
        return false;
    }
    if (requiredVersion < record->fileVersion) {
        Log::WarningFormat(
            "Cached resource '{0}' version is higher than required. It can cause unexpected error in future updates.",
            path);
    }
    // A newer file still counts as current: version 5 for a required 3 is true, with the warning
    // above, and version 2 is false.
    return record->fileVersion >= requiredVersion;
}

std::string Cache::DataFileOf(const std::string& path) {
    // A missing, damaged or unreadable record adds nothing; "Temp/a" with the extension ".png" on
    // record gives "Temp/a.png".
    return path + LoadFileMeta(path + MetaExtension).value_or(AssetMetadata()).fileExtension;
}

std::optional<std::string> Cache::GetCachedFilePathForUrl(const std::string& remoteUrl, std::uint32_t version,
                                                          bool& isUpToDate) {
    std::optional<AssetMetadata> record;
    std::string path = AssetsUtility::GetTemporaryCachePathForUrl(remoteUrl, record);
    isUpToDate = false;
    // A file without a record may be a download that has not been adopted yet, so it is not given
    // out.
    if (!record || !FileUtility::FileExists(path, kRoot)) return std::nullopt;

    isUpToDate = record->fileVersion >= version;
    if (record->fileVersion > version) {
        Log::WarningFormat(
            "Cached resource for URL '{0}' version is higher than required. It can cause unexpected error in future "
            "updates.",
            remoteUrl);
    }
    return path;
}

std::optional<std::vector<std::string>> Cache::GetFilesInDirectory(const std::string& relativePathToSearch) {
    try {
        std::vector<std::string> dataFiles;
        for (const Path& file : Files::List(FullPath(relativePathToSearch), Files::Depth::All)) {
            const std::string path = file.lexically_relative(FullPath(""));
            if (!path.ends_with(MetaExtension)) continue;
            // Entries are found by their records, and the data file itself is not checked. One
            // record that cannot be read ends the whole listing with nothing, instead of a partial
            // result.
            if (const auto record = ReadFileMeta(path, kRoot))
                dataFiles.push_back(BaseOf(path) + record->fileExtension);
        }
        return dataFiles;
    } catch (const engine::FileError& error) {
        WarnOfUnreadableMeta(IOException(error));
    } catch (const IOException& error) {
        WarnOfUnreadableMeta(error);
    }
    return std::nullopt;
}

std::optional<AssetMetadata> Cache::LoadFileMeta(const std::string& fileMetaPath, TargetDirectory targetDirectory) {
    try {
        return ReadFileMeta(fileMetaPath, targetDirectory);
    } catch (const IOException& error) {
        WarnOfUnreadableMeta(error);
        return std::nullopt;
    }
}

std::optional<AssetMetadata> Cache::ReadFileMeta(const std::string& fileMetaPath, TargetDirectory targetDirectory) {
    const std::optional<std::string> text = FileUtility::ReadTextFile(fileMetaPath, targetDirectory);
    // No text means no record, and nothing is deleted. An IOException passes through as well, so
    // an entry that merely cannot be read now is kept.
    if (!text) return std::nullopt;
    std::optional<AssetMetadata> record = ParseRecord(*text);
    if (!record) RemoveDamagedEntry(BaseOf(fileMetaPath), targetDirectory);
    return record;
}

void Cache::CreateFileMeta(const std::string& path, std::uint32_t version, std::optional<std::string> mimeType,
                           std::string fileExtension) {
    // Looks at the bare path, so AdoptFile has to call this before it renames the file.
    if (!FileUtility::FileExists(path, kRoot)) {
        throw InvalidOperationException(
            engine::Format("Meta file cannot be created for non existing file: \"{0}\".", path));
    }
    // Not through FileUtility, which would pass over a full disk and let the download count as stored.
    try {
        const AssetMetadata record{version, std::move(mimeType), std::move(fileExtension)};
        Files::Write(FullPath(path + MetaExtension), Json::SerializeToString(record));
    } catch (const engine::FileError& error) {
        throw IOException(error);
    }
}

std::string Cache::AdoptFile(const std::string& path, std::uint32_t version, std::optional<std::string> mimeType) {
    const std::string extension = ExtensionFor(mimeType);
    const std::string dataFile = path + extension;
    // Old data goes before the record changes, so that it can never be served as new.
    for (const std::string& old : {DataFileOf(path), dataFile}) {
        // The new download lies at the bare path and must survive this. Over an old ".gif" record,
        // a png download to "Temp/a" removes "Temp/a.gif" and "Temp/a.png".
        if (old != path) Remove(old);
    }
    // Written before the rename: if that fails, the record names a file that is not there, and
    // lookups miss.
    CreateFileMeta(path, version, std::move(mimeType), extension);
    if (dataFile != path) FileUtility::MoveFile(path, dataFile, kRoot);
    if (!FileUtility::FileExists(dataFile, kRoot))
        throw IOException("Cannot rename " + path, IOErrorCode::GeneralFailure);
    NoteAccess(dataFile);
    return dataFile;
}

void Cache::MoveFile(const std::string& oldPath, const std::string& newPath, TargetDirectory targetDirectory) {
    const std::optional<AssetMetadata> record = LoadFileMeta(oldPath + MetaExtension, targetDirectory);
    // With equal paths the steps below would delete the entry they are to move.
    if (oldPath == newPath || !record) return;
    const std::string oldData = oldPath + record->fileExtension;
    const std::string newData = newPath + record->fileExtension;
    if (!FileUtility::FileExists(oldData, targetDirectory)) return;

    if (const auto outdated = LoadFileMeta(newPath + MetaExtension, targetDirectory)) {
        // The data of the entry being replaced can be the very file to move: base "a" with ".png"
        // and base "a.png" without an extension share "a.png".
        if (newPath + outdated->fileExtension != oldData) Remove(newPath + outdated->fileExtension, targetDirectory);
    }
    Remove(newPath + MetaExtension, targetDirectory);
    if (newData != oldData) Remove(newData, targetDirectory);
    // Data goes before its record. Between the two calls the old record lacks its file and the new
    // file lacks a record, so neither is served.
    FileUtility::MoveFile(oldData, newData, targetDirectory);
    FileUtility::MoveFile(oldPath + MetaExtension, newPath + MetaExtension, targetDirectory);
}

void Cache::DeleteFile(const std::string& path, bool deleteEmptyParentDirectories) {
    // For "Temp/a.png" the stem is "Temp/a", the base path if this is a data file.
    const std::string stem = Path(path).replace_extension();
    if (FileUtility::FileExists(path + MetaExtension, kRoot)) {
        Remove(DataFileOf(path));
        Remove(path + MetaExtension);
    } else if (DataFileOf(stem) == path) {
        // The record goes only if it names this very file; for "Temp/a.gif" a record with ".png"
        // stays.
        Remove(stem + MetaExtension);
    }
    Remove(path);
    if (deleteEmptyParentDirectories) RemoveEmptyDirectories(path);
}

engine::DateTime Cache::GetLastAccessTimeToFile(const std::string& path, TargetDirectory targetDirectory) {
    if (!FileUtility::FileExists(path, targetDirectory)) return {};
    return Files::AccessTime(FileUtility::GetGlobalPathToFile(path, targetDirectory));
}

void Cache::NoteAccess(const std::string& path) {
    try {
        Files::SetAccessTime(FullPath(path), engine::Clock::UtcNow());
    } catch (const engine::FileError&) {
        // At worst the file is swept early and fetched again.
    }
}

}  // namespace Velmora::Assets
