#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "sdk/crosspromo/model/IAd.h"

namespace Velmora::CrossPromo {

// One opening of the more-games page. The page reports its own impressions, and closes itself.
class MoreGames final : public IAd {
public:
    explicit MoreGames(std::string uid) : uid_(std::move(uid)) {}
    const std::string& Uid() const { return uid_; }
    bool IsDestroyed() const { return isDestroyed_; }
    bool IsDownloaded() const;

    void Show() override { ShowAsync(); }
    engine::Task<> ShowAsync();
    void Click() override { Clicked(); }
    void Hide() override {}
    void Impress() override {}
    void Destroy() override { isDestroyed_ = true; }

    // Not supported; each logs a warning.
    AdInfoPtr DisplayedAdInfo() const override;
    void AddTrackingParam(const std::string& key, const std::string& value) override;

    // For the controller
    void InvokeShown() const;
    void InvokeHidden() const;
    void InvokeShowFailed() const;

private:
    std::string uid_;
    bool isDestroyed_ = false;
};

namespace MockUI {

// For a platform with no web view: a cover, the template "CrossPromoFullScreenHide", that goes at a press of its
// button.
class FullScreenHideMoreGamesMock final : public engine::Component {
public:
    engine::Delegate<> Clicked;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace MockUI

}  // namespace Velmora::CrossPromo
