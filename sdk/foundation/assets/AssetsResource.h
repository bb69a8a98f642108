#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora::Assets {

class AssetRequest;

struct AssetsServerConfig {
    static void Describe(engine::TypeBuilder<AssetsServerConfig>& type);

    std::string url;
};

// One form of a resource, such as one language or quality, and the places it can come from.
struct AssetsResourceVariant {
    static void Describe(engine::TypeBuilder<AssetsResourceVariant>& type);

    bool HasUsablePackageCopy() const {
        return !streamingAssetsPath.empty() && versionInStreamingAssets >= requiredVersion;
    }
    bool IsDownloading() const { return DownloadRequest != nullptr; }

    std::string identifier;    // empty for the default variant
    std::string resourceName;  // the name of its bundle, which may be in memory already
    std::uint32_t requiredVersion = 0;
    std::string serverRelativePath;
    AssetsServerConfig customServerConfig;  // used when its url is not empty
    std::string streamingAssetsPath;        // of the copy in the package, if there is one
    std::uint32_t versionInStreamingAssets = 0;

    std::shared_ptr<AssetRequest> DownloadRequest;  // while it is being downloaded
};

// A configured file. Asking for a variant that it lacks throws ArgumentException.
struct AssetsResource {
    using VariantPtr = std::shared_ptr<AssetsResourceVariant>;
    static void Describe(engine::TypeBuilder<AssetsResource>& type);

    bool HasVariants() const { return !variants.empty(); }
    std::vector<VariantPtr> GetVariants() const;  // the default variant when there are no others
    VariantPtr GetVariant(std::span<const std::string> defaultVariants) const;
    VariantPtr GetVariant(const std::string& variantIdentifier) const;

    std::string identifier;
    VariantPtr defaultVariant = std::make_shared<AssetsResourceVariant>();
    std::vector<VariantPtr> variants;
};

}  // namespace Velmora::Assets
