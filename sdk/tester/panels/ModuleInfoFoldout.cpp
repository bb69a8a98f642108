/*
 * Lists the SDK modules with their versions and can check online how current they are. FillContent
 * creates one row per module and stores it by module id. CheckForUpdates awaits the report, and
 * ProcessResponse uses those ids to find the row that ShowStatus changes. The panel may close
 * during the waits, so the factory is passed as a Ref and tested again before use.
 */
#include "sdk/tester/panels/ModuleInfoFoldout.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/os/Clipboard.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/metadata/CoreModuleInfo.h"
#include "sdk/foundation/testerui/UIStyles.h"

using engine::Format, engine::Ref;

namespace Velmora::TesterGUI {
namespace {

constexpr int kWeeksWorthTelling = 5;

}  // namespace

void ModuleInfoFoldout::FillContent(IElementFactory& factory) {
    // Created without a handler so that it stands above the rows. The handler is added at the end,
    // when the report text is complete.
    const ButtonPtr copy = factory.AddButton("Copy versions to clipboard", {});
    updateButton_ = factory.AddButton("Check online for updates", [this, &factory] { CheckForUpdates(&factory); });
    std::string report = "Core Module Versions:\n";
    // Drops the rows of an earlier fill, which a late response must not touch.
    moduleElementDict_.clear();
    for (const auto& module : ModuleInfo::CoreModuleInfo::ModulesSorted()) {
        // A module on the public stream shows just its version, such as "1.2.0", and one on a
        // stream called "beta" shows "1.2.0 / beta".
        const std::string version =
            module.Version().ToString() + (module.IsPublicStream() ? "" : " / " + module.subscriptionStream);
        report += Format("{0} : {1}\n", module.displayName, version);
        moduleElementDict_[module.id] = factory.AddCopiableValue(module.displayName, module.id + " " + version);
    }
    copy->clicked.Add([report] {
        engine::Clipboard::SetText(report);
        engine::Console::Log("Module versions Copied to clipboard:\n");
    });
}

engine::Task<> ModuleInfoFoldout::CheckForUpdates(Ref<IElementFactory> factory) {
    // The local copy keeps referring to the same button across the await, even if FillContent
    // replaces updateButton_ meanwhile.
    const ButtonPtr button = updateButton_;
    button->SetText("Awaiting response....");
    // Prevents a second check from being started by a click while this one is waiting.
    button->SetEnabled(false);
    try {
        ModuleInfo::VersionChecker checker;
        if (const auto report = co_await checker.CheckModules(ModuleInfo::CoreModuleInfo::ModulesSorted())) {
            co_await ProcessResponse(*report, factory);
        } else {
            button->SetText("No response");
            Log::Error("No response from installer backend.");
        }
    } catch (const std::exception& error) {
        button->SetText("Exception while getting response.");
        Log::Error(std::string("[ModuleVersionChecker] ") + error.what());
    }
    // Reached after a response, no response or a caught exception, so the tester can try again
    // wherever the button is still displayed.
    button->SetEnabled(true);
}

engine::Task<> ModuleInfoFoldout::ProcessResponse(std::vector<Entry> response, Ref<IElementFactory> factory) {
    for (const Entry& entry : response) {
        // Tested on each pass, since the panel may vanish during the delay below. The contains()
        // check also keeps operator[] from inserting a null row for an unknown module.
        if (!factory || !moduleElementDict_.contains(entry.moduleId)) continue;
        ShowStatus(entry, *moduleElementDict_[entry.moduleId], *factory);
        co_await engine::Delay(std::chrono::milliseconds(engine::Random::Range(5, 20)));
    }
    if (factory) updateButton_->SetDisplayed(false);
}

void ModuleInfoFoldout::ShowStatus(const Entry& entry, panels::Element& row, IElementFactory& factory) {
    // Depends on the layout that AddCopiableValue gives a row: it needs a second child.
    row.Children().at(1)->SetDisplayed(false);
    if (entry.status != 0) {
        factory.AddLabelTo(entry.statusDetails, row)->style.color = GetLabelColorFromStatus(entry.status);
        row.style.opacity = 1;
    } else {
        row.Find<panels::Button>()->SetDisplayed(false);
        const LabelPtr description = row.Find<panels::Label>();
        description->SetText(description->Text() + " [" + entry.currentVersion + "] (No known major issues)");
        StylizeBoxFromStatus(row, entry.status);
    }
    if (entry.newerPublicVersionsCount < 1) return;
    // At four weeks behind only the version count is told, and from five the weeks are added.
    const char* text = entry.WeeksBehind() < kWeeksWorthTelling
                           ? "Module is {0} versions behind"
                           : "Module is {0} versions behind ({1} weeks older than newest) ";
    factory.AddLabelTo(Format(text, entry.newerPublicVersionsCount, entry.WeeksBehind()), row);
}

engine::Color ModuleInfoFoldout::GetLabelColorFromStatus(int status) {
    if (status == 1 || status == 2) return UIStyles::warningColor;
    // Statuses other than 1, 2 and 3 fall back to white.
    return status == 3 ? UIStyles::errorColor : engine::Color::White();
}

void ModuleInfoFoldout::StylizeBoxFromStatus(panels::Element& box, int status) {
    if (status == 0) box.style.Parse("opacity: 0.4; left: 0; padding-top: 0; padding-bottom: 0; font-size: 8");
}

}  // namespace Velmora::TesterGUI
