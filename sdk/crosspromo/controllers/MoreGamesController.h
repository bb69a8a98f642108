#pragma once

#include "engine/async/Task.h"
#include "sdk/crosspromo/controllers/IAdUnitController.h"
#include "sdk/crosspromo/platform/AdFilter.h"
#include "sdk/crosspromo/units/MoreGames.h"

namespace Velmora::CrossPromo {

// Opens the page that lists the maker's other games, and follows what happens on it. There are no queues: every
// placement gets the same ad until its page has been closed.
class MoreGamesController final : public IAdUnitController,
                                  public IMoreGamesController,
                                  public IFullscreenAdController {
public:
    static constexpr const char* WhitelistKey = "$whitelist_0$";

    // The one that is running, if any.
    static engine::Ref<MoreGamesController> Current();
    static void HandleAdEvent(const std::string& adId, const std::string& eventId, const std::string& data);
    static AdFilterArgs GetArgsFromString(const std::string& id) { return {id, id}; }

    void Initialize() override;
    void Deinitialize() override;
    void SetMoreGamesData(const std::string& contentUrl, std::shared_ptr<AdInfoMap> adInfos) override;
    void SetClickTarget(std::shared_ptr<IClickTarget> target) override { clickTarget_ = std::move(target); }

    bool IsAvailable() const override { return !contentUrl_.empty(); }
    bool IsAdAvailableForPlacement(const std::string&) override { return IsAvailable(); }
    std::shared_ptr<IAd> GetAdForPlacement(const std::string& placement) override;
    void SetWaterfallsData(std::vector<WaterfallEntry>) override {}
    void AdvanceQueue(const std::string&) override {}

    // Downloads the page, for at most five seconds, and opens it.
    engine::Task<> ShowMoreGames();
    bool IsDownloaded() const { return !hostHtmlLocalPath_.empty(); }
    bool IsCurrentlyDisplayingFullscreenAd() const override { return isPageOpen_; }

private:
    engine::Task<std::string> DownloadPage();
    void OpenPage() const;
    // The games that are installed, as "a, b".
    std::string CheckLocalFilter() const;

    void OnShown(bool success);
    void FailShow();
    void OnHidden();
    void OnClick(const std::string& data);
    engine::Task<> HandleClick(std::string productId);
    void OnImpression(const std::string& data);
    void HandleImpression(const std::string& productId);

    std::string contentUrl_;
    std::string hostHtmlLocalPath_;
    std::shared_ptr<AdInfoMap> adInfos_ = std::make_shared<AdInfoMap>();
    std::shared_ptr<IClickTarget> clickTarget_;
    std::shared_ptr<MoreGames> currentAd_;
    bool isDisplaying_ = false;  // from the start of the download on
    bool isPageOpen_ = false;
};

}  // namespace Velmora::CrossPromo
