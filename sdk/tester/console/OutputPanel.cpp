/*
 * Captures the engine's log into a capped list and shows it, or the lines of a file, whole or
 * filtered. The listener passes each entry to the main thread, where HandleLog stores it and
 * raises flags that OnUpdate acts on at the next tick. Two switches, live or file and filtered or
 * not, select one of four lists, and SetListView must follow a change of either. A recording,
 * while open, receives each entry as it is handled.
 */
#include "sdk/tester/console/OutputPanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/os/Clipboard.h"
#include "engine/os/Files.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/host/IEngineHostService.h"
#include "sdk/foundation/logging/Log.h"
#include "sdk/foundation/testerui/ITesterGUIService.h"
#include "sdk/foundation/testerui/UIStyles.h"
#include "sdk/foundation/utility/Application.h"
#include "sdk/foundation/utility/ThreadUtility.h"
#include "sdk/tester/configuration/TesterGUIConfigNode.h"
#include "sdk/tester/core/TesterGUIDocumentHandler.h"

using engine::Format;

namespace Velmora::TesterGUI {
namespace {

constexpr int kFewestToHalve = 30;

}  // namespace

OutputPanel::OutputPanel(IElementFactory& factory) {
    const auto node = TesterGUIConfigNode::Current();
    lineConfig.settings = node->console;
    // Both live lists get the same limit. With a length of 1000 and a chunk of 100, the 1101st
    // message drops the oldest 100 and leaves 1001. The lists for files have no limit.
    allMessages_ = filteredMessages_ = MessageList(node->console.bufferLength, node->console.bufferRemoveChunk);
    content_->style.height = panels::Length::Percent(100);
    BuildTopBar(factory, node->displayConfiguration.showAutoScrollOnMain);
    BuildList();
}

OutputPanel::~OutputPanel() {
    StopCapture();
    // The view's callbacks hold a bare pointer to this panel, so the view must not stay in the
    // document after it.
    content_->RemoveFromParent();
}

void OutputPanel::BuildTopBar(IElementFactory& factory, bool withAutoScroll) {
    const panels::ElementPtr bar = content_->Add<panels::Element>("console-bar");
    bar->style.Parse("height: 40; overflow: hidden");
    if (withAutoScroll) {
        bar->Add(factory.GetToggle("Auto Scroll", true, [this](bool on) { autoScroll = on; }))
            ->style.Parse(
                "position: absolute; right: 93.6; width: 180; margin-top: 2; padding: 2; opacity: 0.7;"
                "background-color: 0 0 0 0.4; scale: 0.7");
    }
    // fromRight is the gap to the bar's right edge. Clear is 50 wide with a margin of 2, so More
    // starts at 54 to leave 2 between them.
    const auto addButton = [&](const char* label, float fromRight, Action action) {
        const ButtonPtr button = factory.AddButtonTo(label, std::move(action), *bar);
        button->AddClass(UIStyles::valueCopyClass);
        button->style.Parse("position: absolute; right: 0; width: 50");
        button->style.margin.right = fromRight;
    };
    addButton("More", 54, [this] { ToggleConsoleFoldout(); });
    addButton("Clear", 2, [this] { Clear(); });
}

void OutputPanel::BuildList() {
    listView_ = content_->Add<panels::ListView>();
    listView_->AddClass(UIStyles::outputPanel);
    listView_->style.flexGrow = 1;
    // The count comes from GetList, the rows from the buffer given to lineHandler_. Both must be
    // the same list, or rows would be asked for that the buffer lacks.
    listView_->countItems = [this] { return GetList().Count(); };
    listView_->makeItem = &ConsoleLineHandler::MakeItem;
    listView_->bindItem = [this](panels::Element& row, int index) { lineHandler_.BindItem(row, index); };
    SetListView();
}

void OutputPanel::ToggleConsoleFoldout() {
    try {
        consoleFoldout->SetValue(!consoleFoldout->Value());
        if (auto* view = consoleFoldout->FindAncestor<panels::ScrollView>()) view->ScrollTo(consoleFoldout);
        listView_->ScrollToItem(0);
    } catch (const std::exception& error) {
        // Failures end here as a log line, so they don't escape into the button's click handling.
        Log::Error(engine::Concat("[TesterGUI:GetConsoleTop] Console Foldout not enabled? Exception ", error.what()));
    }
}

void OutputPanel::Setup() {
    if (!TesterGUIConfigNode::Current()->generalConfiguration.disableTesterGUI) StartCapture();
    // The subscription is made even when capture is disabled.
    if (const auto service = Core::GetService<ITesterGUIService>()) {
        service->OnVisibilityChanged.Add(this, &OutputPanel::OnVisibilityChanged);
    }
}

// Calling this again while a listener is registered does nothing, so messages aren't stored twice.
void OutputPanel::StartCapture() {
    if (listener_) return;
    listener_ = engine::Console::AddListener([self = engine::Ref(this)](const engine::LogEntry& entry) {
        // Storing happens on the main thread, so the lists need no lock. The entry is copied for
        // the later call, and self is tested then because the panel may be gone by that time.
        Utility::ThreadUtility::ExecuteOnMainThread([self, entry] {
            if (self) self->HandleLog(entry);
        });
    });
    if (const auto host = Core::EngineHost()) host->Tick.Add(this, &OutputPanel::OnUpdate);
}

void OutputPanel::StopCapture() {
    // The exchange empties listener_, which lets Teardown and the destructor both call this.
    if (listener_) engine::Console::RemoveListener(*std::exchange(listener_, std::nullopt));
}

void OutputPanel::Teardown() {
    StopCapture();
    Finish();
    if (const auto host = Core::EngineHost()) host->Tick.RemoveAll(this);
    if (const auto service = Core::GetService<ITesterGUIService>()) service->OnVisibilityChanged.RemoveAll(this);
}

// Numbers are given to every message, filtered out or not, and Clear doesn't reset them: after 120
// messages and a Clear, the next one is 121.
void OutputPanel::HandleLog(const engine::LogEntry& entry) {
    const ConsoleMessage message{entry.message, entry.kind, ++messageSequenceNumber_};
    allMessages_.Add(message);
    if (filtersEnabled_ && filter_.ShouldDisplayMessage(message)) filteredMessages_.Add(message);
    // New messages don't alter a file on show, so they ask for a refresh only in the live feed.
    // Capture and recording carry on either way.
    refreshRequested_ |= liveFeed_;
    scrollNeeded_ |= autoScroll;
    // endl flushes each entry, so a crash loses little of the recording.
    if (logWriter_) *logWriter_ << entry.message << std::endl;
}

// However many messages arrive between two ticks, the list is refreshed once. While the panel is
// hidden the flags stay raised and are served on the first visible tick.
void OutputPanel::OnUpdate() {
    if (!isVisible_) return;
    if (std::exchange(scrollNeeded_, false) && autoScroll && refreshRequested_)
        listView_->ScrollToItem(GetList().Count() - 1);
    if (std::exchange(refreshRequested_, false)) RefreshItems();
}

void OutputPanel::SetIsVisible(bool visible) {
    isVisible_ = visible;
    if (container_) container_->SetDisplayed(visible);
}

const MessageList& OutputPanel::GetList() const {
    if (liveFeed_) return filtersEnabled_ ? filteredMessages_ : allMessages_;
    return filtersEnabled_ ? filteredFileMessages_ : fileMessages_;
}

void OutputPanel::SetListView() {
    // The handler keeps a pointer to the list, so it has to be pointed anew whenever GetList would
    // return another one. Replacing a list's contents doesn't need this, as the member stays in
    // place.
    lineHandler_.SetBuffer(GetList());
    Refresh();
}

void OutputPanel::Clear() {
    allMessages_.Clear();
    filteredMessages_.Clear();
    Refresh();
}

bool OutputPanel::ClearHalf() {
    if (allMessages_.Count() < kFewestToHalve) return false;
    // Halving rounds down: of 41 messages the oldest 20 go and 21 stay.
    allMessages_.RemoveOldest(allMessages_.Count() / 2);
    Refresh();
    return true;
}

void OutputPanel::CopyToClipboard() const {
    std::string text;
    for (const ConsoleMessage& message : allMessages_.Items()) text += message.message + "\n\n";
    // Logged after the text is built, so this note isn't part of what is copied. The copy holds
    // all captured messages, whatever filter or file is on show.
    engine::Console::Log(engine::Concat("copied ", allMessages_.Count()));
    engine::Clipboard::SetText(text);
}

void OutputPanel::SetFilters(std::vector<std::string> filters, bool inverted) {
    // ShouldDisplayMessage lowers only the message, so the strings must be lowered here or one
    // with a capital would never match.
    if (lineConfig.caseInsensitive) {
        std::erase(filters, "");
        for (std::string& filter : filters) filter = engine::ToLower(filter);
    }
    filter_.SetFilters(std::move(filters), inverted);
    SetFilterEnabled(!filter_.FilterStrings().empty());
}

void OutputPanel::SetFilterEnabled(bool value) {
    filtersEnabled_ = value;
    // Must be set before the refill below, which already compares with it.
    filter_.ignoreCase = lineConfig.caseInsensitive;
    // Only the list on show is refilled. The other one is brought up to date when OpenFile or
    // StartLiveFeed switches to it.
    if (value) liveFeed_ ? FilterIncomingMessages() : FilterFileMessages();
    SetListView();
    DisplayStatus(value ? Format("Filtered {0} vs {1} ({2})", filteredMessages_.Count(), allMessages_.Count(),
                                 engine::Join(", ", filter_.FilterStrings()))
                        : "Filters disabled. ");
}

void OutputPanel::FilterInto(MessageList& target, const MessageList& source) const {
    target.Clear();
    for (const ConsoleMessage& message : source.Items()) {
        if (filter_.ShouldDisplayMessage(message)) target.Add(message);
    }
}

void OutputPanel::SetFrameVisible(bool visible) {
    listView_->style.borderColor = engine::Color{1, 0, 0, 1};
    listView_->style.borderWidth = visible ? 2 : 0;
    listView_->style.margin.top = 2;
}

void OutputPanel::StartRecordingLog(bool previous) {
    if (logWriter_) return DisplayStatus("Already in record");
    const engine::Path folder = Engine::Application::PersistentDataPath();
    const std::string name =
        (previous ? "Log " : "Partial ") + engine::Clock::Now().ToString("yy-MM-dd HH-mm-ss") + ".log";
    engine::Files::CreateFolder(folder);
    // Opened and tested as a local first, so that a failure throws with logWriter_ still empty and
    // IsRecording false.
    std::ofstream file(folder / name);
    if (!file) throw std::runtime_error("Cannot write " + (folder / name).string());
    if (previous) {
        for (const ConsoleMessage& message : allMessages_.Items()) file << message.message << '\n';
    }
    // Flushed at once so that the earlier messages reach the file even if no further entry comes.
    logWriter_.emplace(std::move(file)).flush();

    engine::Delegate<>& quit = TesterGUIDocumentHandler::Instance()->onApplicationQuitEvent;
    // Removing first keeps one subscription however many recordings are started. It may outlast
    // the recording, since Finish does nothing without a writer.
    quit.RemoveAll(this);
    quit.Add(this, &OutputPanel::Finish);
    DisplayStatus(
        Format("Wrote {0} messages to {1}, will carry on writing", previous ? allMessages_.Count() : 0, name));
}

void OutputPanel::StopRecordingLog() {
    // The status depends on logWriter_, so it is shown before the reset.
    DisplayStatus(logWriter_ ? "Stopped recording log." : "Was stopped already.");
    logWriter_.reset();
}

void OutputPanel::Finish() {
    if (logWriter_) *logWriter_ << "Log closed normally\n";
    logWriter_.reset();
}

void OutputPanel::OpenFile(const engine::Path& path) {
    if (!engine::Files::Exists(path)) return Log::Error("File not found: " + path.string());
    Log::Info("Opening file: " + path.string());
    fileMessages_ = MessageList(engine::SplitLines(engine::Files::Read(path)));
    liveFeed_ = false;
    // Drops a scroll still pending from live messages, which together with the refresh requested
    // below would carry the list to the file's end.
    scrollNeeded_ = false;
    if (filtersEnabled_) FilterFileMessages();
    SetListView();
    listView_->ScrollToItem(0);
}

// The filtered list is rebuilt only on the way back from a file. If the feed was live already,
// HandleLog has kept it current.
void OutputPanel::StartLiveFeed() {
    // The filter may have changed while a file was shown.
    if (!std::exchange(liveFeed_, true) && filtersEnabled_) FilterIncomingMessages();
    SetListView();
    DisplayStatus("Live feed started");
}

}  // namespace Velmora::TesterGUI
