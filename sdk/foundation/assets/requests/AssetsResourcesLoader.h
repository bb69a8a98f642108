#pragma once

#include "sdk/foundation/assets/AssetsResource.h"
#include "sdk/foundation/assets/requests/AssetRequest.h"
#include "sdk/foundation/files/FileUtility.h"

namespace Velmora::Assets {

// Turns files into textures and bundles, downloading them first if asked. Every failure finishes the request.
class AssetsResourcesLoader {
public:
    using Request = std::shared_ptr<AssetRequest>;

    // A texture outside the package loads inside the call; anything else takes a frame or more.
    static void LoadResourceFromFile(const Request& request, const std::string& relativePath,
                                     Utility::TargetDirectory targetDirectory);

    static void DownloadResourceFromRemoteAndLoad(const Request& request, std::string relativeSavePath, std::string url,
                                                  std::uint32_t version, int timeout);
    // Marks the variant as downloading meanwhile. Without a server it throws ArgumentException, and marks nothing.
    static void DownloadResourceFromRemoteAndLoad(const Request& request, const AssetsServerConfig& serverConfig,
                                                  const AssetsResource& resource,
                                                  const AssetsResource::VariantPtr& variant, int timeout);

    // Null unless the file is a sound PNG or JPEG.
    static std::shared_ptr<engine::Texture> LoadTexture(const std::string& texturePath, const TextureLoadArgs& args);
};

}  // namespace Velmora::Assets
