/*
 * Declares the service that delivers configured and temporary assets. Calls by name are first
 * resolved to a Target, while calls by url go straight to the cache and the loader. Both kinds
 * read their settings from one config node, which is held only between initialization and
 * deinitialization.
 */
#pragma once

#include "sdk/foundation/assets/AssetsConfigNode.h"
#include "sdk/foundation/assets/IAssetsService.h"
#include "sdk/foundation/core/CoreService.h"

namespace Velmora::Assets {

// Serves what the "CoreAssets" node lists. It sweeps the cache as it starts, and cancels its downloads as it ends.
class AssetsService : public CoreService, public IAssetsService {
public:
    static void Describe(engine::TypeBuilder<AssetsService>& type);

    void AddDefaultVariant(std::string variantIdentifier) override;
    // Refers to the live list: later additions show through it, and iterators into it may not
    // survive AddDefaultVariant.
    const std::vector<std::string>& GetDefaultVariants() const override { return defaultVariants_; }

    bool IsResourceUpToDate(const ResourceName& name) const override;
    std::string GetCachedResourcePath(const ResourceName& name) const override;
    void DeleteCachedResource(const ResourceName& name) override;
    void DownloadResource(const ResourceName& name, ProgressCallback progressChangedTo, DownloadCallback succeeded,
                          DownloadCallback failed) override;
    std::shared_ptr<ITextureRequest> LoadTexture(const ResourceName& name, TextureHandler ended,
                                                 TextureHandler progressUpdated) override;
    std::shared_ptr<IBundleRequest> LoadBundle(const ResourceName& name, BundleHandler ended,
                                               BundleHandler progressUpdated) override;
    std::shared_ptr<IAssetRequest> GetCurrentDownloadRequest(const ResourceName& name) const override;
    // Without an active download this only logs a warning.
    void CancelDownload(const ResourceName& name) override;

    bool IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t resourceVersion) const override;
    // Counts as a use of the file although it is const, and so postpones its removal.
    std::optional<std::string> GetCachedTemporaryResourcePath(const std::string& url) const override;
    void DeleteTemporaryResource(const std::string& url) override;
    void DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                   ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                   DownloadCallback failed) override;
    std::shared_ptr<ITextureRequest> LoadTemporaryTexture(const std::string& url, std::uint32_t resourceVersion,
                                                          TextureLoadArgs args, TextureHandler ended,
                                                          TextureHandler progressUpdated) override;
    std::shared_ptr<IBundleRequest> LoadTemporaryBundle(const std::string& url, std::uint32_t resourceVersion,
                                                        BundleHandler ended, BundleHandler progressUpdated) override;

private:
    // Only private members use it, so its definition stays in the source file.
    struct Target;

    void OnInitialize() override;
    void OnDeinitialize() override;

    // Throws InvalidOperationException while there is no config node, so calls that need the
    // configuration fail clearly before initialization and after deinitialization.
    AssetsConfigNode& Settings() const;
    // Throws ArgumentException if the resource or the variant is not configured.
    Target Resolve(const ResourceName& name) const;
    // Const applies to the service only: the request changes, and cached files may be moved.
    void LoadResource(const std::shared_ptr<AssetRequest>& request, const Target& target) const;
    void LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request, const std::string& url,
                               std::uint32_t version) const;

    void ClearCache() const;
    void RemoveUndefinedResources() const;
    void RemoveUnusedTemporaryFiles() const;
    void CancelAllDownloads() const;

    // Null outside the service's active period; read it through Settings(), which checks for that.
    std::shared_ptr<AssetsConfigNode> configNode_;
    // Used when a name gives no variant. Their order has no effect on the choice, which follows
    // the resource's own list.
    std::vector<std::string> defaultVariants_;
};

}  // namespace Velmora::Assets
