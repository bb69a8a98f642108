/*
 * Turns a resource name into one configured variant and serves it from the package, the disk cache
 * or a server, in that order; a bundle already in memory comes before all three. A variant's
 * DownloadRequest marks a download under way and is checked before another one is started.
 * Temporary resources bypass the configured list: they are found by url and kept for a limited
 * time after their last use. OnInitialize has to run first, because it fetches the config node
 * that the other steps read. It also sweeps the cache, and OnDeinitialize cancels the tracked
 * downloads before it lets the node go.
 */
#include "sdk/foundation/assets/AssetsService.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/assets/cache/AssetsUtility.h"
#include "sdk/foundation/assets/cache/Cache.h"
#include "sdk/foundation/assets/requests/AssetFileDownloadRequest.h"
#include "sdk/foundation/assets/requests/AssetsResourcesLoader.h"
#include "sdk/foundation/config/Config.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Assets {
namespace {

using ProgressCallback = IAssetsService::ProgressCallback;
using DownloadCallback = IAssetsService::DownloadCallback;
using Loader = AssetsResourcesLoader;

// Reports a request that needed no download, or was refused one.
void ReportAtOnce(IAssetFileDownloadRequest& request, const ProgressCallback& progressChangedTo,
                  const DownloadCallback& callback) {
    // Progress goes to 1 for a refusal too, so the progress callback runs before the final one in
    // either case.
    if (progressChangedTo) progressChangedTo(1);
    if (callback) callback(request);
}

// Marks the variant as downloading, with a request that follows the download.
void Track(const std::shared_ptr<AssetFileDownloadRequest>& download, const AssetsResource::VariantPtr& variant) {
    variant->DownloadRequest = std::make_shared<AssetRequest>();
    variant->DownloadRequest->SetState(AssetRequestState::Downloading);
    variant->DownloadRequest->FileDownloadRequest = download;

    Web::FileDownloadRequest& file = download->FileDownload();
    file.DownloadProgressChangedTo.Add(variant->DownloadRequest, &AssetRequest::SetProgress);
    const auto finish = [&variant = *variant, &file] {
        // Clears the variant's pointer before Finish(), so code that runs on completion already
        // sees the variant as free. The local copy keeps the request alive until the handler is
        // done.
        const std::shared_ptr<AssetRequest> tracking = std::exchange(variant.DownloadRequest, nullptr);
        tracking->Error = file.Error();
        tracking->StatusCode = AnalyzeFileDownloaderStatusCode(file.StatusCode());
        tracking->Finish(tracking->StatusCode == AssetsRequestStatusCode::Success);
    };
    // One handler serves both events, since the result is read from the file's status code and not
    // from which event was raised.
    file.Succeded.Add(variant, finish);
    file.Failed.Add(variant, finish);
}

// The data file of a temporary resource that is recent enough, which now counts as used.
std::optional<std::string> UseTemporaryFile(const std::string& url, std::uint32_t version) {
    bool isUpToDate = false;
    std::optional<std::string> path = Cache::GetCachedFilePathForUrl(url, version, isUpToDate);
    if (!isUpToDate) return std::nullopt;
    // Noted only after the version check, so asking for a newer version does not prolong the life
    // of an outdated file. The sweep in RemoveUnusedTemporaryFiles goes by this access time.
    Cache::NoteAccess(*path);
    return path;
}

// Takes the pointer by value, so the request outlives a cancel that ends the download and thereby
// clears the variant's own pointer.
void CancelIfDownloading(const std::shared_ptr<AssetRequest> request) {
    if (request && request->State() == AssetRequestState::Downloading) request->CancelDownload();
}

}  // namespace

// One variant of one resource.
struct AssetsService::Target {
    std::string CachePath() const { return AssetsUtility::GetVariantCachePath(*resource, *variant); }
    bool IsCached() const { return Cache::IsCachedVersionUpToDate(CachePath(), variant->requiredVersion); }
    // A package copy is enough by itself: with requiredVersion 3 and version 3 or 4 in the
    // package, the result is true even if the cache is empty.
    bool IsUpToDate() const { return variant->HasUsablePackageCopy() || IsCached(); }

    // For the log: the resource's name in quotes, and the variant's if it has one.
    std::string ToString() const {
        return engine::Format(variant->identifier.empty() ? "\"{0}\"" : "\"{0}\" variant \"{1}\"", resource->identifier,
                              variant->identifier);
    }

    // Files used to be cached under their path on the server.
    void MoveFromFormerPath() const {
        const std::string former = AssetsUtility::GetFilePathInCache(variant->serverRelativePath);
        // Nothing moves when both paths are the same, or when the file at the former path does not
        // satisfy requiredVersion and would have to be downloaded again anyway.
        if (former == CachePath() || !Cache::IsCachedVersionUpToDate(former, variant->requiredVersion)) return;
        Log::InfoFormat("Moving resource {0} to the new path...", ToString());
        Cache::MoveFile(former, CachePath());
    }

    // Shared ownership keeps the resource and the variant alive for as long as the target is in
    // use. The server is a copy, already chosen between the variant's own and the shared one.
    std::shared_ptr<AssetsResource> resource;
    AssetsResource::VariantPtr variant;
    AssetsServerConfig server;
};

void IAssetsService::Describe(engine::TypeBuilder<IAssetsService>& type) {
    type.Base<ICoreService>()
        .Attribute(Initialization::ServiceIdentifyingTypeAttribute{})
        .Attribute(ServiceTypeKeyAttribute::Slot("assetsServiceType", "Velmora.Assets.AssetsService"));
}

void AssetsService::Describe(engine::TypeBuilder<AssetsService>& type) {
    type.Base<CoreService, IAssetsService>().Attribute(RequiredServices<Engine::IEngineHostService>());
}

void AssetsService::AddDefaultVariant(std::string variantIdentifier) {
    // Duplicates are not filtered out. OnInitialize empties the list, so identifiers added before
    // it are lost.
    defaultVariants_.push_back(std::move(variantIdentifier));
}

bool AssetsService::IsResourceUpToDate(const ResourceName& name) const {
    return Resolve(name).IsUpToDate();
}

std::string AssetsService::GetCachedResourcePath(const ResourceName& name) const {
    // No check is made here that the file exists. IsResourceUpToDate does not settle it either, as
    // it is also true when only the package copy is recent enough.
    return Cache::FullPath(Cache::DataFileOf(Resolve(name).CachePath()));
}

void AssetsService::DeleteCachedResource(const ResourceName& name) {
    Cache::DeleteFile(Resolve(name).CachePath(), true);
}

void AssetsService::DownloadResource(const ResourceName& name, ProgressCallback progressChangedTo,
                                     DownloadCallback succeeded, DownloadCallback failed) {
    const Target target = Resolve(name);
    const std::string url = AssetsUtility::CombineUri(target.server.url, target.variant->serverRelativePath);
    // The move can bring a recent enough file to the current path, which is why the state is read
    // again on the next line instead of being kept from this test.
    if (!target.IsUpToDate()) target.MoveFromFormerPath();

    const bool isUpToDate = target.IsUpToDate();
    const auto download = std::make_shared<AssetFileDownloadRequest>(
        url, isUpToDate ? Cache::DataFileOf(target.CachePath()) : target.CachePath(), target.variant->requiredVersion,
        Settings().timeout);
    // Being up to date takes precedence over a download under way. If only the latter holds,
    // isUpToDate is false, so the new request is finalized as unsuccessful and the failed callback
    // runs.
    if (isUpToDate || target.variant->IsDownloading()) {
        download->Finalize(isUpToDate);
        return ReportAtOnce(*download, progressChangedTo, isUpToDate ? succeeded : failed);
    }
    // Tracking comes before the start, so its handlers are in place even if the download ends
    // inside StartDownload, and a second call in the meantime is refused above.
    Track(download, target.variant);
    Log::InfoFormat("Downloading resource {0} from remote server...", target.ToString());
    download->StartDownload(std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTexture(const ResourceName& name, TextureHandler ended,
                                                            TextureHandler progressUpdated) {
    const auto request = std::make_shared<TextureRequest>(std::move(ended), std::move(progressUpdated));
    LoadResource(request, Resolve(name));
    return request;
}

std::shared_ptr<IBundleRequest> AssetsService::LoadBundle(const ResourceName& name, BundleHandler ended,
                                                          BundleHandler progressUpdated) {
    const auto request = std::make_shared<BundleRequest>(std::move(ended), std::move(progressUpdated));
    // An unknown name throws here, before any handler has been called.
    const Target target = Resolve(name);
    const std::string& bundleName = target.variant->resourceName;
    // A variant with an empty resourceName is never looked up in memory. A bundle that is found is
    // used without comparing versions.
    if (!bundleName.empty()) request->Bundle = engine::AssetBundle::FindLoaded(bundleName);
    if (request->Bundle) {
        Log::InfoFormat("Loading asset bundle \"{0}\" from memory...", bundleName);
        // Bundle is already set at this point, so whoever is told of the end can read it.
        request->Finish(true);
    } else {
        LoadResource(request, target);
    }
    return request;
}

std::shared_ptr<IAssetRequest> AssetsService::GetCurrentDownloadRequest(const ResourceName& name) const {
    return Resolve(name).variant->DownloadRequest;
}

void AssetsService::CancelDownload(const ResourceName& name) {
    const Target target = Resolve(name);
    if (!target.variant->IsDownloading()) {
        // Only a warning, with no early return: CancelIfDownloading does nothing for a null
        // request.
        Log::WarningFormat("There is no asset download request being active for the resource: {0}{1}.",
                           name.resourceIdentifier,
                           name.variantIdentifier ? " with variant " + *name.variantIdentifier : "");
    }
    CancelIfDownloading(target.variant->DownloadRequest);
}

bool AssetsService::IsTemporaryResourceUpToDate(const std::string& url, std::uint32_t resourceVersion) const {
    bool isUpToDate = false;
    // Only the flag matters, so the returned path is dropped. Access is not noted, so merely
    // asking does not postpone the removal of the file.
    Cache::GetCachedFilePathForUrl(url, resourceVersion, isUpToDate);
    return isUpToDate;
}

std::optional<std::string> AssetsService::GetCachedTemporaryResourcePath(const std::string& url) const {
    std::optional<AssetMetadata> record;
    const std::string path = AssetsUtility::GetTemporaryCachePathForUrl(url, record);
    // No version is asked for, so a copy of any version will do; without a record for the url
    // there is nothing to return.
    if (!record) return std::nullopt;
    Cache::NoteAccess(path);
    return Cache::FullPath(path);
}

void AssetsService::DeleteTemporaryResource(const std::string& url) {
    Cache::DeleteFile(AssetsUtility::GetTemporaryBasePathForUrl(url), true);
}

void AssetsService::DownloadTemporaryResource(const std::string& url, std::uint32_t resourceVersion,
                                              ProgressCallback progressChangedTo, DownloadCallback succeeded,
                                              DownloadCallback failed) {
    // A null character is refused along with an empty url, because C-style string handling would
    // stop at it and see a shorter address.
    if (url.empty() || url.find('\0') != url.npos) {
        if (url.empty()) {
            Log::ErrorFormat("Invalid url `{0}`.", url);
        } else {
            Log::WarningFormat("Cache processing failed `{0}`. This will result in a failed request.", url);
        }
        // This request lives on the stack and is passed by reference, so a callback must not hold
        // on to it after returning.
        FailedProcessingAssetFileDownloadRequest refused(url);
        return ReportAtOnce(refused, progressChangedTo, failed);
    }
    const std::optional<std::string> cached = UseTemporaryFile(url, resourceVersion);
    // With a hit, the request points at the cached file; otherwise it gets the base path for this
    // url, where the download belongs.
    const auto download = std::make_shared<AssetFileDownloadRequest>(
        url, cached.value_or(AssetsUtility::GetTemporaryBasePathForUrl(url)), resourceVersion, Settings().timeout);
    if (cached) {
        download->Finalize(true);
        return ReportAtOnce(*download, progressChangedTo, succeeded);
    }
    Log::InfoFormat("Downloading resource \"{0}\" from remote server...", url);
    download->StartDownload(std::move(progressChangedTo), std::move(succeeded), std::move(failed));
}

std::shared_ptr<ITextureRequest> AssetsService::LoadTemporaryTexture(const std::string& url,
                                                                     std::uint32_t resourceVersion,
                                                                     TextureLoadArgs args, TextureHandler ended,
                                                                     TextureHandler progressUpdated) {
    const auto request = std::make_shared<TextureRequest>(std::move(ended), std::move(progressUpdated));
    // Has to be set before loading starts, because a cached file may be loaded within the call
    // below.
    request->TextureLoadArgs = args;
    LoadTemporaryResource(request, url, resourceVersion);
    return request;
}

std::shared_ptr<IBundleRequest> AssetsService::LoadTemporaryBundle(const std::string& url,
                                                                   std::uint32_t resourceVersion, BundleHandler ended,
                                                                   BundleHandler progressUpdated) {
    const auto request = std::make_shared<BundleRequest>(std::move(ended), std::move(progressUpdated));
    LoadTemporaryResource(request, url, resourceVersion);
    return request;
}

void AssetsService::OnInitialize() {
    // The node comes first, since ClearCache reads the resource list and the retention time from
    // it.
    configNode_ = Core::Config()->GetConfigNode<AssetsConfigNode>(AssetsConfigNode::ConfigKey);
    defaultVariants_.clear();
    ClearCache();
}

void AssetsService::OnDeinitialize() {
    defaultVariants_.clear();
    // Must come before the node is dropped: it walks the configured resources through Settings(),
    // which throws once configNode_ is null.
    CancelAllDownloads();
    configNode_ = nullptr;
}

AssetsConfigNode& AssetsService::Settings() const {
    if (!configNode_) throw InvalidOperationException("The assets service is not initialized.");
    return *configNode_;
}

AssetsService::Target AssetsService::Resolve(const ResourceName& name) const {
    const auto resource = Settings().FindResource(name.resourceIdentifier);
    // A variant name that is given but empty still counts as a name and is looked up as such; the
    // defaults apply only when there is none. Neither pointer in the result is null, as both
    // lookups throw instead.
    const auto variant =
        name.variantIdentifier ? resource->GetVariant(*name.variantIdentifier) : resource->GetVariant(defaultVariants_);
    return {resource, variant, Settings().GetServerConfig(*variant)};
}

void AssetsService::LoadResource(const std::shared_ptr<AssetRequest>& request, const Target& target) const {
    const AssetsResourceVariant& variant = *target.variant;
    if (variant.HasUsablePackageCopy()) {
        // With requiredVersion 3, a packaged version 4 is used with this warning, 3 is used
        // silently, and 2 never gets here but falls through to the cache.
        if (variant.requiredVersion < variant.versionInStreamingAssets) {
            Log::WarningFormat(
                "Resource {0} version in streaming assets is higher than required. It can cause unexpected error in "
                "future updates.",
                target.ToString());
        }
        Log::InfoFormat("Loading resource {0} from streaming assets...", target.ToString());
        return Loader::LoadResourceFromFile(request, AssetsUtility::GetPackagePath(variant),
                                            Utility::TargetDirectory::StreamingAssets);
    }

    // Done before the cache test, so that a recent enough file at the former path is found there
    // and not downloaded again.
    target.MoveFromFormerPath();
    if (target.IsCached()) {
        Log::InfoFormat("Loading resource {0} from local cache...", target.ToString());
        const std::string file = Cache::DataFileOf(target.CachePath());
        Cache::NoteAccess(file);
        Loader::LoadResourceFromFile(request, file, Cache::CacheTargetDirectory);
    } else if (variant.IsDownloading()) {
        // The request fails at once and does not join the download under way. This is tested after
        // the package and the cache, so a copy that is already good enough is still served.
        request->Fail(AssetsRequestStatusCode::AlreadyDownloading,
                      "Another request is already downloading the resource variant. Check if any request is "
                      "downloading the variant before starting the download. ");
    } else {
        Log::InfoFormat("Downloading resource {0} from remote server...", target.ToString());
        Loader::DownloadResourceFromRemoteAndLoad(request, target.server, *target.resource, target.variant,
                                                  Settings().timeout);
    }
}

void AssetsService::LoadTemporaryResource(const std::shared_ptr<AssetRequest>& request, const std::string& url,
                                          std::uint32_t version) const {
    // A hit also counts as a use of the file; an outdated copy counts as a miss and leads to a
    // download.
    if (const std::optional<std::string> cached = UseTemporaryFile(url, version)) {
        Log::InfoFormat("Will load resource '{0}' from local cache under path '{1}'.", url, *cached);
        return Loader::LoadResourceFromFile(request, *cached, Cache::CacheTargetDirectory);
    }
    Log::InfoFormat("Will download resource '{0}' from remote server.", url);
    Loader::DownloadResourceFromRemoteAndLoad(request, AssetsUtility::GetTemporaryBasePathForUrl(url), url, version,
                                              Settings().timeout);
}

void AssetsService::ClearCache() const {
    RemoveUndefinedResources();
    RemoveUnusedTemporaryFiles();
}

// Lists the cached files, strikes out those that a configured variant still maps to, and deletes
// the rest. Versions are not compared, so an outdated file of a configured variant stays.
void AssetsService::RemoveUndefinedResources() const {
    std::optional<std::vector<std::string>> files = Cache::GetFilesInDirectory(AssetsUtility::ResourcesRelativePath);
    if (!files) return;
    for (const auto& resource : Settings().resources) {
        if (!resource) continue;
        for (const auto& variant : resource->GetVariants()) {
            // Caught for each variant separately, so one path that cannot be built is logged and
            // the sweep goes on. Otherwise the exception would leave OnInitialize.
            try {
                std::erase(*files, Cache::DataFileOf(AssetsUtility::GetVariantCachePath(*resource, *variant)));
            } catch (const ArgumentException& unsafePath) {
                Log::Warning(unsafePath.what());
            }
        }
    }
    for (const std::string& file : *files) {
        Log::InfoFormat("Removed undefined assets resource from the cache: {0}", file);
        Cache::DeleteFile(file, true);
    }
}

void AssetsService::RemoveUnusedTemporaryFiles() const {
    const std::optional<std::vector<std::string>> files =
        Cache::GetFilesInDirectory(AssetsUtility::TemporaryFilesRelativePath);
    if (!files) return;
    for (const std::string& file : *files) {
        const engine::TimeSpan unused = engine::Clock::UtcNow() - Cache::GetLastAccessTimeToFile(file);
        // With the default retention of 7 days, a file last used 7 days ago or less stays and one
        // unused for 8 days is deleted.
        if (unused <= Settings().TemporaryResourcesRetentionTimeSpan()) continue;
        Log::InfoFormat("Removed unused assets temporary file from the cache: {0}", file);
        Cache::DeleteFile(file, false);
    }
}

void AssetsService::CancelAllDownloads() const {
    for (const auto& resource : Settings().resources) {
        if (!resource) continue;
        // Goes through all the variants and not just the preferred ones, because a download may
        // have been started with an explicit variant name. Downloads by url belong to no variant
        // and are not covered.
        for (const auto& variant : resource->GetVariants()) CancelIfDownloading(variant->DownloadRequest);
    }
}

}  // namespace Velmora::Assets
