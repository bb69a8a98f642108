#pragma once

#include <optional>

#include "engine/panels/Label.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::WebConfigurator {

class WebConfiguratorService;

// Switches tester mode and downloads the diff by hand. It is the start-up handler that applies what comes.
class RemoteConfigTesterGui final : public TesterGUI::ITesterGUIFoldout {
public:
    static constexpr const char* DownloadStatusLabel = "Download status: ";
    static constexpr const char* ApplyStatusLabel = "Apply status: ";

    std::string Name() const override { return "Web Configurator"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;

private:
    void Download(WebConfiguratorService& service);
    void ShowDownloadResult() const;

    engine::Ref<engine::panels::Label> downloadLabel_;
    std::optional<bool> lastManualDownloadResult_;
    std::optional<bool> lastApplyResult_;
};

}  // namespace Velmora::WebConfigurator
