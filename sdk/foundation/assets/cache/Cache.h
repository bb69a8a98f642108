#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "sdk/foundation/assets/cache/AssetMetadata.h"
#include "sdk/foundation/files/FileUtility.h"

namespace Velmora::Assets {

// Downloaded files and their records. The entry at a base path B is the meta file B.meta and the data file B, or B
// with the extension that the record names. Paths are relative to the cache's root. An entry whose record is damaged is
// deleted when it is met, and counts as not cached.
class Cache {
public:
    using TargetDirectory = Utility::TargetDirectory;
    static constexpr TargetDirectory CacheTargetDirectory = TargetDirectory::PersistentDataPath;
    static constexpr const char* MetaExtension = ".meta";

    static std::string FullPath(std::string_view path);
    static std::string ExtensionFor(const std::optional<std::string>& mimeType);

    // Looking up by base path
    static bool ContainsFile(const std::string& path);
    static bool IsCachedVersionUpToDate(const std::string& path, std::uint32_t requiredVersion);
    static std::string DataFileOf(const std::string& path);  // the path itself when there is no record
    // The data file of a temporary resource, also when it is outdated.
    static std::optional<std::string> GetCachedFilePathForUrl(const std::string& remoteUrl, std::uint32_t version,
                                                              bool& isUpToDate);
    // The data files of all entries in and below a directory; nothing if they cannot be listed.
    static std::optional<std::vector<std::string>> GetFilesInDirectory(const std::string& relativePathToSearch);

    // Records. ReadFileMeta and CreateFileMeta throw IOException where LoadFileMeta logs it.
    static std::optional<AssetMetadata> LoadFileMeta(const std::string& fileMetaPath,
                                                     TargetDirectory targetDirectory = CacheTargetDirectory);
    static std::optional<AssetMetadata> ReadFileMeta(const std::string& fileMetaPath, TargetDirectory targetDirectory);
    static void CreateFileMeta(const std::string& path, std::uint32_t version, std::optional<std::string> mimeType,
                               std::string fileExtension);

    // Changing. Each replaces an entry that is in its way.
    // Makes an entry of the file just downloaded to `path`, and gives its data file. Throws as CreateFileMeta does.
    static std::string AdoptFile(const std::string& path, std::uint32_t version, std::optional<std::string> mimeType);
    static void MoveFile(const std::string& oldPath, const std::string& newPath,
                         TargetDirectory targetDirectory = CacheTargetDirectory);
    static void DeleteFile(const std::string& path, bool deleteEmptyParentDirectories);  // by base path or data file

    // When a data file was last used, in UTC. Many disks keep no such time, so whoever serves a file notes it.
    static engine::DateTime GetLastAccessTimeToFile(const std::string& path,
                                                    TargetDirectory targetDirectory = CacheTargetDirectory);
    static void NoteAccess(const std::string& path);
};

}  // namespace Velmora::Assets
