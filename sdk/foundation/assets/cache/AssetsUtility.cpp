/*
 * Turns configured resource names and addresses into relative file paths. Paths from the
 * configuration pass through Confined, which throws before a caller can use them. Temporary files
 * are named from the last part of their address and a hash of the whole, and their final extension
 * comes from the record that Cache keeps.
 */
#include "sdk/foundation/assets/cache/AssetsUtility.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "sdk/foundation/assets/cache/Cache.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Assets {
namespace {

using Utility::FileUtility;

std::string Confined(std::string path) {
    const bool climbs = std::ranges::count(engine::Split(path, '/'), "..") > 0;
    // A ".." is refused as a whole segment, even where the path would come back inside: "a/../b"
    // throws, "a..b" passes.
    if (climbs || path.starts_with('/') || path.find('\0') != path.npos) {
        throw ArgumentException(engine::Format("The resource path \"{0}\" leads outside its folder.", path));
    }
    return path;
}

// Part of the names of files that players already have, so it must never change.
std::int32_t HashOfUrl(std::string_view url) {
    std::uint32_t halves[] = {5381, 5381};
    const std::u16string units = engine::ToUtf16(url);
    // Even and odd UTF-16 units feed separate halves, and the string's terminating zero ends the
    // loop. For "a" the halves become 177604 and 5381, which gives 372029373.
    for (std::size_t i = 0; units[i] != 0; ++i) halves[i % 2] = halves[i % 2] * 33 ^ units[i];
    const std::uint32_t hash = halves[0] + halves[1] * 1566083941;
    return static_cast<std::int32_t>(static_cast<std::int32_t>(hash) < 0 ? -hash : hash);
}

}  // namespace

std::string AssetsUtility::GetFilePathInCache(std::string_view relativePath) {
    return Confined(FileUtility::CombinePath({ResourcesRelativePath, engine::TrimStart(relativePath, "/")}));
}

std::string AssetsUtility::GetVariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant) {
    if (variant.identifier.empty()) return GetFilePathInCache(resource.identifier);
    return GetFilePathInCache(FileUtility::CombinePath({resource.identifier, variant.identifier}));
}

std::string AssetsUtility::GetPackagePath(const AssetsResourceVariant& variant) {
    return Confined(variant.streamingAssetsPath);
}

std::string AssetsUtility::CombineUri(std::string_view baseUri, std::string_view relativeUri) {
    if (baseUri.empty()) throw ArgumentException("Server url cannot be empty.");
    return engine::TrimEnd(baseUri, "/") + "/" + engine::TrimStart(relativeUri, "/");
}

std::string AssetsUtility::GetTemporaryBasePathForUrl(std::string_view url) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole address is the name.
    // "x/pic.png" gives "Temp/pic_" and the hash.
    const std::string_view fileName = url.substr(url.rfind('/') + 1);
    return engine::Format("{0}/{1}_{2}", TemporaryFilesRelativePath, fileName.substr(0, fileName.rfind('.')),
                          HashOfUrl(url));
}

std::string AssetsUtility::GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata) {
    const std::string base = GetTemporaryBasePathForUrl(url);
    // Cleared first, so that a failed read leaves the caller no stale record and the path gets no
    // extension.
    metadata.reset();
    try {
        metadata = Cache::ReadFileMeta(base + Cache::MetaExtension, Cache::CacheTargetDirectory);
    } catch (const IOException& error) {
        const bool denied = error.Code() == IOErrorCode::AccessDenied;
        Log::WarningFormat("{0}: {1} for url `{2}` during cache retrieval.",
                           denied ? "UnauthorizedAccessException" : "IOException", error.what(), url);
    }
    return metadata ? base + metadata->fileExtension : base;
}

}  // namespace Velmora::Assets
