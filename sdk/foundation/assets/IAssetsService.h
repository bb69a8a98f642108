#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sdk/foundation/assets/requests/IAssetFileDownloadRequest.h"
#include "sdk/foundation/assets/requests/IAssetRequest.h"
#include "sdk/foundation/core/ICoreService.h"

namespace Velmora::Assets {

// Names a configured resource, "flags", or one variant of it, ResourceName("flags", "de").
struct ResourceName {
    ResourceName(std::string resource) : resourceIdentifier(std::move(resource)) {}
    ResourceName(const char* resource) : resourceIdentifier(resource) {}
    ResourceName(std::string resource, std::string variant)
        : resourceIdentifier(std::move(resource)), variantIdentifier(std::move(variant)) {}

    std::string resourceIdentifier;
    std::optional<std::string> variantIdentifier;
};

// Delivers files from the package, the cache or a server, whichever is the first to hold a recent enough version.
// A name that the configuration lacks throws ArgumentException; a failed download or load only ends its request.
// Callbacks run on the main thread, inside the call when there is nothing to wait for, and may be empty.
class IAssetsService : public virtual ICoreService {
public:
    using ProgressCallback = IAssetFileDownloadRequest::ProgressCallback;
    using DownloadCallback = IAssetFileDownloadRequest::Callback;
    using TextureHandler = ITextureRequest::Handler;
    using BundleHandler = IBundleRequest::Handler;

    static void Describe(engine::TypeBuilder<IAssetsService>& type);

    // The variants to choose from when a name gives none
    virtual void AddDefaultVariant(std::string variantIdentifier) = 0;
    virtual const std::vector<std::string>& GetDefaultVariants() const = 0;

    // Configured resources
    virtual bool IsResourceUpToDate(const ResourceName& name) const = 0;
    virtual std::string GetCachedResourcePath(const ResourceName& name) const = 0;
    virtual void DeleteCachedResource(const ResourceName& name) = 0;
    virtual void DownloadResource(const ResourceName& name, ProgressCallback progressChangedTo = {},
                                  DownloadCallback succeeded = {}, DownloadCallback failed = {}) = 0;
    virtual std::shared_ptr<ITextureRequest> LoadTexture(const ResourceName& name, TextureHandler ended = {},
                                                         TextureHandler progressUpdated = {}) = 0;
    virtual std::shared_ptr<IBundleRequest> LoadBundle(const ResourceName& name, BundleHandler ended = {},
                                                       BundleHandler progressUpdated = {}) = 0;

    // A variant has at most one download at a time.
    bool IsDownloadingResource(const ResourceName& name) const { return GetCurrentDownloadRequest(name) != nullptr; }
    virtual std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(const ResourceName& name) const = 0;
    virtual void CancelDownload(const ResourceName& name) = 0;

    // Temporary resources: known only by address, and swept once they have gone unused for some days
    virtual bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t resourceVersion) const = 0;
    virtual std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const = 0;
    virtual void DeleteTemporaryResource(const std::string& url) = 0;
    virtual void DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                           ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                           DownloadCallback failed) = 0;
    virtual std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, std::uint32_t resourceVersion,
                                                                  TextureLoadArgs args = {}, TextureHandler ended = {},
                                                                  TextureHandler progressUpdated = {}) = 0;
    virtual std::shared_ptr<IBundleRequest> LoadTemporaryBundle(const std::string& url, std::uint32_t resourceVersion,
                                                                BundleHandler ended = {},
                                                                BundleHandler progressUpdated = {}) = 0;

    [[deprecated("Use IsResourceUpToDate.")]] bool IsBundleUpToDate(const ResourceName& name) const {
        return IsResourceUpToDate(name);
    }
    [[deprecated("Use DeleteCachedResource.")]] void DeleteCachedBundle(const ResourceName& name) {
        DeleteCachedResource(name);
    }
    [[deprecated("Use DownloadResource.")]] void DownloadBundle(const ResourceName& name,
                                                                ProgressCallback progressChangedTo = {},
                                                                DownloadCallback succeeded = {},
                                                                DownloadCallback failed = {}) {
        DownloadResource(name, std::move(progressChangedTo), std::move(succeeded), std::move(failed));
    }
};

}  // namespace Velmora::Assets
