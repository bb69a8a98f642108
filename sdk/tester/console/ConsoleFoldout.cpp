/*
 * Fills the two console panels of the overlay: one with display and filter controls, one for
 * recording and replaying log files. Both fetch the shared OutputPanel from the overlay's service,
 * and their handlers change that console or its lineConfig directly, then refresh it. Some
 * settings are restored from the preferences while the controls are built, so each panel ends by
 * bringing the console or its buttons in line with the state just set up. Handlers run long after
 * FillContent has returned, so they may refer to the console but need copies of local values.
 */
#include "sdk/tester/console/ConsoleFoldout.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/os/Files.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/testerui/UIStyles.h"
#include "sdk/foundation/utility/Application.h"
#include "sdk/tester/configuration/PrefsParam.h"
#include "sdk/tester/console/FilterSubFoldout.h"
#include "sdk/tester/core/TesterGUIService.h"

using engine::Format, engine::ToInt;

namespace Velmora::TesterGUI {
namespace {

constexpr float kShortestZoom = 10;
constexpr std::size_t kLongFileName = 20;
constexpr std::size_t kManyFiles = 10;
constexpr float kFileIndent = 30;

// The console outlives every handler of these panels: its service closes the overlay before it goes.
OutputPanel& TheConsole() {
    const auto service = Core::GetService<TesterGUIService>();
    if (!service) throw std::logic_error("The tester overlay's service is missing.");
    return service->Console();
}

void AddCommands(IElementFactory& factory, OutputPanel& console) {
    factory.AddToggle("Show console", console.IsVisible(), [&console](bool on) { console.SetIsVisible(on); });
    factory.AddButton("Clear", [&console] {
        console.Clear();
        DisplayStatus("Cleared console");
    });
    // ClearHalf reports whether it removed anything, which picks the status text.
    factory.AddButton("Clear half of messages", [&console] {
        DisplayStatus(console.ClearHalf() ? "Cleared half of messages" : "Not enough messages");
    });
    factory.AddButton("Copy to clipboard", [&console] {
        console.CopyToClipboard();
        DisplayStatus("Copied Console to Clipboard");
    });
    factory.AddToggle("Auto scroll", console.autoScroll, [&console](bool on) { console.autoScroll = on; });
}

void AddLineOptions(IElementFactory& factory, ConsoleLineHandlerConfiguration& config, const Action& applyFilters) {
    // Makes a handler that writes straight into an option of the console's configuration. The
    // option is held by reference, as it lives in the console; applyFilters is copied, as the
    // original is a local of FillContent.
    const auto setter = [&applyFilters](bool& option) {
        return [&option, applyFilters](bool on) {
            option = on;
            applyFilters();
        };
    };
    // The configured value is only the default here: a choice stored earlier replaces it. The
    // shared pointer is captured by the handler below, which keeps the parameter alive as long as
    // the toggle can change.
    const auto numbers = std::make_shared<BoolParam>("Line numbers", config.lineNumbers);
    config.lineNumbers = numbers->Value();
    const TogglePtr numbersToggle =
        factory.GetToggle("Line numbers", "lineNumbers", setter(config.lineNumbers), numbers->Value());
    numbersToggle->changed.Add([numbers](bool on) { numbers->SetValue(on); });
    factory.Add(numbersToggle);

    const TogglePtr caseToggle =
        factory.GetToggle("Case insensitive", "filterCase", setter(config.caseInsensitive), false);
    // Read back from the toggle, so that the option and the control agree whatever state the
    // toggle starts in.
    config.caseInsensitive = caseToggle->Value();
    factory.Add(caseToggle);

    // Not remembered: the toggle starts off at each filling, so the option has to be reset with
    // it.
    config.invertFilter = false;
    factory.AddToggle("Exclude (invert)", false, setter(config.invertFilter));
}

void AddColorPresets(IElementFactory& factory, OutputPanel& console) {
    const auto colors = std::make_shared<ColorSubFilter>(factory, console.lineConfig);
    factory.Add(colors->GetVisualElement());
    // Refers to the filter without sharing ownership; a shared pointer stored in the filter's own
    // onChanged would keep it alive for ever.
    colors->onChanged.Add([&console, &colors = *colors] {
        console.lineConfig.enableColorFiltering = !colors.CurrentFilter().empty();
        console.RefreshItems();
    });
    // Called by hand once, so that colouring matches the filter's initial state before anyone
    // touches it.
    colors->onChanged();
}

void AddZoom(IElementFactory& factory, OutputPanel& console) {
    ConsoleLineHandlerConfiguration& config = console.lineConfig;
    // Zoom starts off at each filling, while its start and length are restored below.
    config.useMessageZoom = false;
    factory.AddToggle("Enabled", false, [&console](bool on) {
        console.lineConfig.useMessageZoom = on;
        console.RefreshItems();
    });
    // Loads the stored number over the configured one before building the slider, so setting and
    // slider begin with the same value.
    const auto addSlider = [&](const char* label, const char* key, float low, float high, int& setting) {
        setting = ToInt(FloatParam(key, static_cast<float>(setting)).Value());
        return factory.AddSlider(label, low, high, static_cast<float>(setting));
    };
    const auto apply = [&console](const char* key, int& setting, float value) {
        setting = ToInt(value);
        // SaveValue and not SetValue: this parameter is new, with 0 as its default, so with
        // nothing stored SetValue(0) would count as no change and the start could not be saved as
        // 0.
        FloatParam(key).SaveValue(value);
        console.RefreshItems();
    };
    const SliderPtr start = addSlider("〖    Start", "zoomFrom", 0, 160, config.zoomStart);
    const SliderPtr length = addSlider("       Len    〗", "zoomTo", 20, 300, config.zoomLength);
    start->changed.Add([apply, &config](float value) { apply("zoomFrom", config.zoomStart, value); });
    length->changed.Add([apply, &config, start, length](float value) {
        // The lower limit moves with the start. With a start of 50 it is 60: a value of 40 is not
        // applied and the slider is set to 60, which passes the test. The highest start, 160,
        // gives 170, still within the slider's 300.
        const float shortest = start->Value() + kShortestZoom;
        value < shortest ? length->SetValue(shortest) : apply("zoomTo", config.zoomLength, value);
    });
}

void AddLogFiles(IElementFactory& files, OutputPanel& console, const Action& updateButtons) {
    const engine::Path folder = Engine::Application::PersistentDataPath();
    std::vector<engine::Path> paths = engine::Files::List(folder, engine::Files::Depth::All);
    // The comparison is exact, so a file ending in ".LOG" is left out. The list is made once;
    // files recorded later get no button until the panel is filled again.
    std::erase_if(paths, [](const engine::Path& path) { return path.extension() != ".log"; });
    files.Foldout()->Content().style.padding.left = kFileIndent;
    for (const engine::Path& path : paths) {
        const std::string name = path.filename();
        // The button shows only the file's name, but opens the full path, so files of the same
        // name in different folders stay distinct. The buttons are updated after opening, when the
        // console's state has changed.
        const ButtonPtr button = files.AddButton(name, [&console, path, updateButtons] {
            DisplayStatus("Loading " + path.string());
            console.OpenFile(path);
            updateButtons();
        });
        button->style.fontSize = name.size() > kLongFileName ? 9 : 11;
        // Cancels the content's left padding of 30, so the button starts at the edge.
        button->style.margin.left = -kFileIndent;
    }
    files.AddLabel(Format("Found {0} *.log files in {1}", paths.size(), folder.string()))->style.margin.left =
        -kFileIndent;
    // Nine files leave the list open, ten start it folded.
    files.SetIsExpanded(paths.size() < kManyFiles);
}

}  // namespace

void ConsoleFoldout::FillContent(IElementFactory& factory) {
    OutputPanel& console = TheConsole();
    const auto textFilter = std::make_shared<StringFilter>(factory, console.lineConfig, "Text match");
    // Shared by the text filter and the line options, so each change sends the complete set of
    // strings and the inversion together. An empty filter also hides the console's frame.
    const Action applyFilters = [&console, &textFilter = *textFilter] {
        const std::vector<std::string> strings = textFilter.CurrentFilter();
        console.SetFrameVisible(!strings.empty());
        console.SetFilters(strings, console.lineConfig.invertFilter);
        console.RefreshItems();
    };
    AddCommands(factory, console);
    AddLineOptions(factory, console.lineConfig, applyFilters);
    AddColorPresets(factory, console);
    factory.Add(textFilter->GetVisualElement());
    textFilter->onChanged.Add(applyFilters);
    AddZoom(factory.AddSubFactory("Substring zoom"), console);
    // Needed at the end, as the options restored above have not yet reached the console's filters.
    applyFilters();
}

void ConsoleLogReplayFoldout::FillContent(IElementFactory& factory) {
    if (!factory.Foldout()) return;
    OutputPanel& console = TheConsole();
    // The line is logged after recording has started, so that it belongs to the new recording.
    // `previous` is true for the button that also saves what the console already holds.
    const auto record = [&console](bool previous) {
        console.StartRecordingLog(previous);
        engine::Console::Log(StartedWritingLog);
    };
    factory.AddLabel("Record control");
    const ButtonPtr recordAll = factory.AddButton(RecordAllButtonLabel, [record] { record(true); });
    const ButtonPtr recordNew = factory.AddButton(RecordButtonLabel, [record] { record(false); });
    const ButtonPtr stop = factory.AddButton(StopButtonLabel, [&console] {
        console.StopRecordingLog();
        console.StartLiveFeed();
    });
    const ButtonPtr marker = factory.AddButton(LogMarkerButtonLabel, [] {
        engine::Console::Log(Format("[Manual log marker placed] {0}", engine::Clock::Now()));
    });
    const ButtonPtr live = factory.AddButton("Switch to live console", [&console] { console.StartLiveFeed(); });
    recordAll->AddClass(UIStyles::confirmButton);
    recordNew->AddClass(UIStyles::confirmButton);
    live->AddClass(UIStyles::cancelButton);

    // Derives the buttons' state from the console alone: recording can start only when none runs,
    // and stopping or marking needs one that does.
    const Action updateButtons = [=, &console] {
        for (const ButtonPtr& button : {recordAll, recordNew}) button->SetEnabled(!console.IsRecording());
        for (const ButtonPtr& button : {stop, marker}) button->SetEnabled(console.IsRecording());
        live->SetEnabled(!console.IsLiveFeed());
    };
    // Attached after the buttons' own actions, since it has to read the state they leave. The
    // marker is absent because it changes neither recording nor feed.
    for (const ButtonPtr& button : {recordAll, recordNew, stop, live}) button->clicked.Add(updateButtons);
    updateButtons();
    AddLogFiles(factory.AddSubFactory("Log files"), console, updateButtons);
}

}  // namespace Velmora::TesterGUI
