#pragma once

#include <string_view>

#include "sdk/foundation/assets/AssetsResource.h"
#include "sdk/foundation/assets/cache/AssetMetadata.h"

namespace Velmora::Assets {

// The names of cached files, relative to the cache's root, and of their sources. The configuration can be patched from
// outside, so a path that would leave its folder throws ArgumentException.
class AssetsUtility {
public:
    static constexpr const char* ResourcesRelativePath = "AssetBundles";
    static constexpr const char* TemporaryFilesRelativePath = "Temp";

    // Configured resources
    static std::string GetFilePathInCache(std::string_view relativePath);
    static std::string GetVariantCachePath(const AssetsResource& resource, const AssetsResourceVariant& variant);
    static std::string GetPackagePath(const AssetsResourceVariant& variant);
    static std::string CombineUri(std::string_view baseUri, std::string_view relativeUri);  // throws for an empty base

    // Temporary resources. The first is where a download goes; the second adds the extension of the file that is there.
    static std::string GetTemporaryBasePathForUrl(std::string_view url);
    static std::string GetTemporaryCachePathForUrl(std::string_view url, std::optional<AssetMetadata>& metadata);
};

}  // namespace Velmora::Assets
