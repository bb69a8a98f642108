/*
 * Builds the tester panel that switches tester mode, starts a download of the config diff and
 * shows how the last download and apply went. The results are kept in the foldout, not in the
 * labels, so they are still there when the panel is filled again.
 */
#include "sdk/services/panels/RemoteConfigTesterGui.h"

#include "engine/core/Clock.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/services/configurator/WebConfiguratorService.h"

namespace Velmora::WebConfigurator {
namespace {

std::string Now() {
    return engine::Clock::Now().ToString("HH:mm:ss");
}

// No value means that nothing has been recorded yet. The time is read as the text is built, so
// true at 14:05:09 gives "Success (14:05:09)".
std::string StatusText(std::optional<bool> result) {
    if (!result) return "Unknown";
    return (*result ? "Success (" : "Failure (") + Now() + ")";
}

std::string TesterModeText() {
    return std::string("Tester Mode Status: ") + (TesterModeController::IsTesterModeEnabled() ? "On" : "Off");
}

}  // namespace

void RemoteConfigTesterGui::FillContent(TesterGUI::IElementFactory& factory) {
    const auto service = Core::GetService<WebConfiguratorService>();
    if (!service) return;

    const auto testerMode = factory.AddLabel(TesterModeText());
    factory.AddButton("Toggle Tester Mode", [testerMode] {
        TesterModeController::SetIsTesterModeEnabled(!TesterModeController::IsTesterModeEnabled());
        testerMode->SetText(TesterModeText());
    });
    factory.AddButton("Download remote config", [this, service] { Download(*service); });
    downloadLabel_ = factory.AddLabel("").get();
    ShowDownloadResult();

    const auto applyLabel = factory.AddLabel(ApplyStatusLabel + StatusText(lastApplyResult_));
    service->ConfigDiffApplied.Add(&factory, [this, label = engine::Ref(applyLabel.get())] {
        // Only a successful apply is reported here, so this status goes from "Unknown" to
        // "Success" and never shows a failure.
        lastApplyResult_ = true;
        if (label) label->SetText(ApplyStatusLabel + StatusText(lastApplyResult_));
    });
}

void RemoteConfigTesterGui::Download(WebConfiguratorService& service) {
    // The brackets join the text to a std::string first, since two character pointers cannot be
    // added.
    downloadLabel_->SetText(DownloadStatusLabel + ("Downloading... (Started " + Now() + ")"));
    service.DownloadConfigDiff([self = engine::Ref(this)](bool success, const std::string&) {
        if (!self) return;
        // Stored before the label is updated, because ShowDownloadResult reads the member. The
        // result is kept even if the label has gone.
        self->lastManualDownloadResult_ = success;
        self->ShowDownloadResult();
    });
}

void RemoteConfigTesterGui::ShowDownloadResult() const {
    if (downloadLabel_) downloadLabel_->SetText(DownloadStatusLabel + StatusText(lastManualDownloadResult_));
}

}  // namespace Velmora::WebConfigurator
