#pragma once

#include <map>

#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"
#include "sdk/tester/panels/VersionChecker.h"

namespace Velmora::TesterGUI {

// Lists the SDK's modules, and on request marks those that are outdated or have known issues.
class ModuleInfoFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Core Module Versions"; }
    void FillContent(IElementFactory& factory) override;

    static engine::Color GetLabelColorFromStatus(int status);
    static void StylizeBoxFromStatus(panels::Element& box, int status);

private:
    using Entry = ModuleInfo::CoreModuleDataWithStatus;

    // Both give up when the overlay is closed meanwhile.
    engine::Task<> CheckForUpdates(engine::Ref<IElementFactory> factory);
    engine::Task<> ProcessResponse(std::vector<Entry> response, engine::Ref<IElementFactory> factory);
    static void ShowStatus(const Entry& entry, panels::Element& row, IElementFactory& factory);

    std::map<std::string, panels::ElementPtr> moduleElementDict_;
    ButtonPtr updateButton_;
};

}  // namespace Velmora::TesterGUI
