#pragma once

#include <fstream>
#include <optional>

#include "engine/os/Paths.h"
#include "engine/panels/ScrollView.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/tester/console/ConsoleLineHandler.h"

namespace Velmora::TesterGUI {

// The overlay's log console. It captures the engine's messages whether or not the overlay is open, and shows either
// them or a file, through a filter if there is one.
class OutputPanel : public engine::Object {
public:
    explicit OutputPanel(IElementFactory& factory);
    OutputPanel(const OutputPanel&) = delete;
    ~OutputPanel() override;

    // Setup starts the capture unless the configuration disables the overlay.
    void Setup();
    void StartCapture();
    void Teardown();
    void HandleLog(const engine::LogEntry& entry);

    // The view.
    const panels::ElementPtr& GetVisualElement() const { return content_; }
    void SetConsoleContainer(engine::Ref<panels::Element> container) { container_ = std::move(container); }
    bool IsVisible() const { return !container_ || container_->IsDisplayed(); }
    void SetIsVisible(bool visible);
    const MessageList& GetList() const;
    // In the next frame, and at once.
    void Refresh() { refreshRequested_ = true; }
    void RefreshItems() { listView_->RefreshItems(); }

    // The captured messages.
    void Clear();
    // False when there are too few to bother.
    bool ClearHalf();
    void CopyToClipboard() const;

    // Filtering. No strings means no filter.
    void SetFilters(std::vector<std::string> filters, bool inverted);
    void SetFilterEnabled(bool value);
    void SetFrameVisible(bool visible);

    // Recording into the persistent data folder, with or without what has been captured so far.
    void StartRecordingLog(bool previous);
    void StopRecordingLog();
    bool IsRecording() const { return logWriter_.has_value(); }
    // Ends a recording with a line that tells it from one that a crash cut short.
    void Finish();

    // Replay. Capture goes on meanwhile.
    void OpenFile(const engine::Path& path);
    void StartLiveFeed();
    bool IsLiveFeed() const { return liveFeed_; }

    ConsoleLineHandlerConfiguration lineConfig;
    bool autoScroll = true;
    // What the "More" button opens.
    engine::Ref<panels::Foldout> consoleFoldout;

private:
    void BuildTopBar(IElementFactory& factory, bool withAutoScroll);
    void BuildList();
    void ToggleConsoleFoldout();
    void StopCapture();
    void OnUpdate();
    void OnVisibilityChanged(bool visible) { isVisible_ = visible; }
    void SetListView();
    void FilterIncomingMessages() { FilterInto(filteredMessages_, allMessages_); }
    void FilterFileMessages() { FilterInto(filteredFileMessages_, fileMessages_); }
    void FilterInto(MessageList& target, const MessageList& source) const;

    MessageList allMessages_, filteredMessages_, fileMessages_, filteredFileMessages_;
    ConsoleLineHandler lineHandler_{lineConfig};
    ConsoleMessageFilter filter_;
    std::optional<std::ofstream> logWriter_;
    std::optional<int> listener_;
    int messageSequenceNumber_ = 0;

    panels::ElementPtr content_ = std::make_shared<panels::Element>();
    std::shared_ptr<panels::ListView> listView_;
    engine::Ref<panels::Element> container_;
    bool liveFeed_ = true;
    bool filtersEnabled_ = false;
    bool refreshRequested_ = false;
    bool scrollNeeded_ = false;
    bool isVisible_ = true;
};

}  // namespace Velmora::TesterGUI
