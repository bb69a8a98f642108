/*
 * Fills asset requests from files, downloading them first where needed. DownloadAndLoad ties a
 * request to a download and, when the file is stored, passes its cache path to
 * LoadResourceFromFile. That picks the loader by the request's type: bundles, and textures in the
 * StreamingAssets folder, are read on a worker, while other textures are read and decoded within
 * the call. The results end in FinishWith, which stores the loaded object before it finishes the
 * request, so that handlers find it there.
 */
#include "sdk/foundation/assets/requests/AssetsResourcesLoader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/async/ThreadPool.h"
#include "engine/render/Texture.h"
#include "sdk/foundation/assets/cache/AssetsUtility.h"
#include "sdk/foundation/assets/cache/Cache.h"
#include "sdk/foundation/assets/requests/AssetFileDownloadRequest.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/ServiceAttributes.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::Assets {
namespace {

using Request = AssetsResourcesLoader::Request;
using Status = AssetsRequestStatusCode;
using Utility::FileUtility;
using Utility::TargetDirectory;

std::optional<std::string> ReadFile(const std::string& path) try {
    return FileUtility::ReadBinaryFile(path, TargetDirectory::Global);
} catch (const IOException& error) {
    Log::Warning(error.what());
    return std::nullopt;
}

std::shared_ptr<engine::Texture> DecodeTexture(const std::optional<std::string>& bytes, const std::string& path,
                                               const TextureLoadArgs& args) {
    if (!bytes) {
        Log::WarningFormat("Resource \"{0}\" is read as null, please check if file exist.", path);
        return nullptr;
    }
    using enum TextureFormat;
    if (args.Format != Default && args.Format != Rgba32 && args.Format != Rgb24) {
        Log::WarningFormat("Current platform does not support this format {0}. The texture will be decompressed.",
                           args.Format);
    }
    // The first bytes decide, not the file's name: PNG starts with 0x89 and "PNG", JPEG with 0xFF
    // 0xD8. Other content gives null, which FinishWith reports as a failure.
    if (!bytes->starts_with("\x89PNG") && !bytes->starts_with("\xFF\xD8")) return nullptr;
    try {
        // The count only switches mipmaps on or off: 1 gives none, and 4 gives the same as
        // kAllMipLevels.
        const bool mipmaps = args.MipCount == TextureLoadArgs::kAllMipLevels || args.MipCount > 1;
        return std::make_shared<engine::Texture>(engine::Bitmap::Decode(*bytes),
                                                 engine::Texture::Options{.mipmaps = mipmaps});
    } catch (const engine::BitmapError&) {
        return nullptr;  // the request reports it
    }
}

void FinishWith(TextureRequest& request, std::shared_ptr<engine::Texture> texture, const std::string& path) {
    request.LoadedTexture = std::move(texture);
    if (!request.LoadedTexture) {
        return request.Fail(Status::ResourceLoadFailed,
                            "Requested texture cannot be loaded. Make sure it is encoded as jpg or png.");
    }
    Log::InfoFormat("Loaded Texture from path {0}.", path);
    request.StatusCode = Status::Success;
    request.Finish(true);
}

void FinishWith(BundleRequest& request, std::optional<engine::AssetBundle> bundle) {
    request.Bundle = bundle ? engine::AssetBundle::Load(std::move(*bundle)) : nullptr;
    if (!request.Bundle) {
        return request.Fail(Status::ResourceLoadFailed,
                            "Requested asset bundle cannot be loaded. Make sure it has not been loaded already.");
    }
    request.StatusCode = Status::Success;
    request.Finish(true);
}

std::optional<engine::AssetBundle> ReadBundle(const std::string& path) try {
    // A FormatError becomes an empty result here, so that it does not leave the worker and
    // FinishWith can fail the request.
    return engine::AssetBundle::Decode(ReadFile(path).value_or(""));
} catch (const engine::FormatError&) {
    return std::nullopt;  // the request reports it
}

// Runs `read` on a worker and hands its result to `finish`, unless the SDK's end cuts the request off first.
template <class Read, class Finish>
engine::Task<> LoadInBackground(Request request, Read read, Finish finish) {
    // Shared by the listener and the code after the read. Whichever sets it first ends the
    // request, and the other sees true and does nothing, so the request is not finished twice.
    const auto isCutOff = std::make_shared<bool>(false);
    // Refers to the request in this coroutine's frame, so it must not be called once the task is
    // gone.
    const auto cutOff = [&request, &isCutOff = *isCutOff] {
        if (std::exchange(isCutOff, true)) return;
        request->SetProgress(0);
        // No error text is set here, so Finish reports an unknown error, and its End puts the
        // progress at 1 again.
        request->Finish(false);
    };
    // Once the SDK is shutting down, the request fails at once and nothing is read.
    if (Core::IsDeinitializing()) co_return cutOff();

    // The flag lives as long as this task, so the listener drops out with it.
    Core::WillDeinitialize().Add(isCutOff, cutOff);
    auto result = co_await engine::ThreadPool::Run(std::move(read));
    if (!std::exchange(*isCutOff, true)) finish(std::move(result));
}

// `variant` is null for a temporary resource.
void DownloadAndLoad(const Request& request, const std::shared_ptr<AssetFileDownloadRequest>& download,
                     const AssetsResource::VariantPtr& variant) {
    request->SetState(AssetRequestState::Downloading);
    // Set before the start, since CancelDownload and LoadResourceFromFile both look here for the
    // download.
    request->FileDownloadRequest = download;
    if (variant) variant->DownloadRequest = request;
    download->StartDownload([request](float progress) { request->SetProgress(progress); },
                            [request, variant](IAssetFileDownloadRequest& done) {
                                AssetsResourcesLoader::LoadResourceFromFile(request, done.DownloadedFileLocation(),
                                                                            Cache::CacheTargetDirectory);
                                // A texture has finished within the call above, and its handler
                                // may have started a new download of this variant. Clearing that
                                // one would lose track of it, hence the comparison.
                                if (variant && variant->DownloadRequest == request) variant->DownloadRequest = nullptr;
                            },
                            [request, variant](IAssetFileDownloadRequest& failed) {
                                // Cleared before Fail runs the handlers, so a retry started there
                                // is not wiped out.
                                if (variant) variant->DownloadRequest = nullptr;
                                request->Fail(failed.StatusCode(), failed.Error());
                            });
}

}  // namespace

void AssetsResourcesLoader::LoadResourceFromFile(const Request& request, const std::string& relativePath,
                                                 TargetDirectory targetDirectory) {
    request->SetState(AssetRequestState::Loading);
    const std::string path = FileUtility::GetGlobalPathToFile(relativePath, targetDirectory);
    const auto bundle = std::dynamic_pointer_cast<BundleRequest>(request);
    const auto texture = std::dynamic_pointer_cast<TextureRequest>(request);

    if (bundle) {
        LoadInBackground(
            request, [path] { return ReadBundle(path); },
            [bundle](std::optional<engine::AssetBundle> read) { FinishWith(*bundle, std::move(read)); });
    } else if (texture && targetDirectory == TargetDirectory::StreamingAssets) {
        LoadInBackground(
            request, [path] { return ReadFile(path); },
            [texture, path](std::optional<std::string> bytes) {
                FinishWith(*texture, DecodeTexture(bytes, path, texture->TextureLoadArgs), path);
            });
    } else if (texture) {
        // A downloaded file was renamed when it was stored, and DestinationPath follows that:
        // "Temp/a" may have become "Temp/a.png".
        const std::string file = request->FileDownloadRequest ? request->FileDownloadRequest->DestinationPath() : path;
        FinishWith(*texture, LoadTexture(file, texture->TextureLoadArgs), file);
    } else {
        // typeid on a reference gives the dynamic type, so the message names the real class.
        AssetRequest& unsupported = *request;
        unsupported.SetState(AssetRequestState::Idle);
        Exceptions::Throw(ArgumentException("Unsupported AssetRequest type: " + DottedName(typeid(unsupported)) + "."));
    }
}

void AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(const Request& request, std::string relativeSavePath,
                                                              std::string url, std::uint32_t version, int timeout) {
    DownloadAndLoad(
        request,
        std::make_shared<AssetFileDownloadRequest>(std::move(url), std::move(relativeSavePath), version, timeout),
        nullptr);
}

void AssetsResourcesLoader::DownloadResourceFromRemoteAndLoad(const Request& request,
                                                              const AssetsServerConfig& serverConfig,
                                                              const AssetsResource& resource,
                                                              const AssetsResource::VariantPtr& variant, int timeout) {
    // The variant must not be null. An empty server url, or a cache path that leaves its folder,
    // throws before the request is touched.
    const std::string url = AssetsUtility::CombineUri(serverConfig.url, variant->serverRelativePath);
    const std::string path = AssetsUtility::GetVariantCachePath(resource, *variant);
    DownloadAndLoad(request, std::make_shared<AssetFileDownloadRequest>(url, path, variant->requiredVersion, timeout),
                    variant);
}

std::shared_ptr<engine::Texture> AssetsResourcesLoader::LoadTexture(const std::string& texturePath,
                                                                    const TextureLoadArgs& args) {
    // Reads and decodes on the calling thread. Null stands for a file that cannot be read, is
    // neither PNG nor JPEG, or does not decode.
    return DecodeTexture(ReadFile(texturePath), texturePath, args);
}

}  // namespace Velmora::Assets
