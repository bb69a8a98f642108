#include "sdk/crosspromo/units/MoreGames.h"

#include "engine/panels/Document.h"
#include "engine/panels/Fields.h"
#include "engine/panels/Label.h"
#include "engine/scene/Node.h"
#include "sdk/crosspromo/controllers/MoreGamesController.h"
#include "sdk/crosspromo/model/DisplayedAdInfo.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/logging/Log.h"

namespace Velmora::CrossPromo {

bool MoreGames::IsDownloaded() const {
    const auto controller = MoreGamesController::Current();
    return controller && controller->IsDownloaded();
}

engine::Task<> MoreGames::ShowAsync() {
    if (isDestroyed_) co_return Log::Warning("More Games ad is already destroyed, cannot reuse");
    try {
        co_await MoreGamesController::Current()->ShowMoreGames();
    } catch (const std::exception& error) {
        Log::WarningFormat("MoreGames Exception during show: {0}", error);
        ShowFailed();
    }
}

AdInfoPtr MoreGames::DisplayedAdInfo() const {
    Log::Warning("More Games do not support DisplayedAdInfo.");
    return std::make_shared<CrossPromo::DisplayedAdInfo>();
}

void MoreGames::AddTrackingParam(const std::string&, const std::string&) {
    Log::Warning("More Games do not support additional parameters.");
}

void MoreGames::InvokeShown() const {
    Log::InfoFormat("MoreGames invoking shown {0}", uid_);
    Shown();
}

void MoreGames::InvokeHidden() const {
    Log::InfoFormat("MoreGames invoking hidden {0}", uid_);
    Hidden();
}

void MoreGames::InvokeShowFailed() const {
    Log::InfoFormat("MoreGames invoking show failed {0}", uid_);
    ShowFailed();
}

namespace MockUI {

void FullScreenHideMoreGamesMock::OnCreate() {
    GetNode()->SetPersistent(true);
}

// The document has built its tree by now.
void FullScreenHideMoreGamesMock::OnStart() {
    const auto button = GetNode()->Get<engine::panels::Document>()->Root()->Find<engine::panels::Button>();
    if (!button) throw InvalidOperationException("The cover has no button.");
    button->clicked.Add(this, [this] {
        Clicked();
        GetNode()->Destroy();
    });
}

}  // namespace MockUI

}  // namespace Velmora::CrossPromo
