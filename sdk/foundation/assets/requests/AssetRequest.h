/*
 * Holds the state, progress and result of an asset request, and lets LoadRequest join them with
 * the interface of a thing to load. AssetRequest changes the state and calls two hooks;
 * LoadRequest answers them by raising the interface's events with itself as the argument.
 * IAssetRequest is a virtual base, so an interface that inherits it virtually shares the same one.
 */
#pragma once

#include "sdk/foundation/assets/requests/IAssetFileDownloadRequest.h"
#include "sdk/foundation/assets/requests/IAssetRequest.h"

namespace Velmora::Assets {

// The service's side of a request. By itself it only tracks a download.
class AssetRequest : public virtual IAssetRequest {
public:
    AssetRequestState State() const override { return state_; }
    bool IsDone() const override { return isDone_; }
    bool IsSuccessful() const override { return isSuccessful_; }
    float Progress() const override { return progress_; }
    void CancelDownload() override;

    // Changes the state silently; no hook is called.
    void SetState(AssetRequestState state) { state_ = state; }
    void SetProgress(float progress);
    void Finish(bool success);
    void Fail(AssetsRequestStatusCode statusCode, std::string error);

    std::shared_ptr<IAssetFileDownloadRequest> FileDownloadRequest;  // once a download has started

protected:
    // Empty by default, so a plain AssetRequest tells no one.
    virtual void OnProgressUpdated() {}
    virtual void OnFinished() {}

private:
    void End(bool success);

    AssetRequestState state_ = AssetRequestState::Idle;
    bool isDone_ = false;
    bool isSuccessful_ = false;
    float progress_ = 0;
};

// A request that loads something, and raises the events of its interface.
template <class Interface>
class LoadRequest : public AssetRequest, public Interface {
public:
    explicit LoadRequest(typename Interface::Handler ended = {}, typename Interface::Handler progressUpdated = {}) {
        // Through this->, because Interface is a template parameter and its members are not found
        // by plain name.
        this->Finished.Add(std::move(ended));
        this->ProgressUpdated.Add(std::move(progressUpdated));
    }

private:
    void OnProgressUpdated() override { this->ProgressUpdated.RaiseGuarded("an asset's progress handler", *this); }
    void OnFinished() override { this->Finished.RaiseGuarded("an asset's finished handler", *this); }
};

using TextureRequest = LoadRequest<ITextureRequest>;
using BundleRequest = LoadRequest<IBundleRequest>;

}  // namespace Velmora::Assets
