#pragma once

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "sdk/foundation/assets/AssetsRequestStatusCode.h"

namespace engine {
struct AssetBundle;
class Texture;
}  // namespace engine

namespace Velmora::Assets {

enum class AssetRequestState { Idle, Downloading, Loading };

// A resource on its way into the cache or into memory.
class IAssetRequest {
public:
    virtual ~IAssetRequest() = default;

    virtual AssetRequestState State() const = 0;
    virtual bool IsDone() const = 0;
    virtual bool IsSuccessful() const = 0;
    virtual float Progress() const = 0;
    // The request finishes at once as ClientClosedRequest, and again when its download has stopped.
    virtual void CancelDownload() = 0;

    std::string Error;
    AssetsRequestStatusCode StatusCode = AssetsRequestStatusCode::Success;
};

// The engine holds every texture as RGBA, so any other code only earns a warning.
enum class TextureFormat { Rgb24 = 3, Rgba32 = 4, Default = 72 };

// How a picture becomes a texture.
struct TextureLoadArgs {
    static constexpr int kAllMipLevels = -1;

    TextureFormat Format = TextureFormat::Default;
    int MipCount = kAllMipLevels;
    bool Linear = false;
};

class ITextureRequest : public virtual IAssetRequest {
public:
    using Handler = std::function<void(ITextureRequest&)>;

    std::shared_ptr<engine::Texture> LoadedTexture;
    Assets::TextureLoadArgs TextureLoadArgs;
    engine::Delegate<ITextureRequest&> ProgressUpdated;
    engine::Delegate<ITextureRequest&> Finished;
};

class IBundleRequest : public virtual IAssetRequest {
public:
    using Handler = std::function<void(IBundleRequest&)>;

    std::shared_ptr<const engine::AssetBundle> Bundle;
    engine::Delegate<IBundleRequest&> ProgressUpdated;
    engine::Delegate<IBundleRequest&> Finished;
};

}  // namespace Velmora::Assets
