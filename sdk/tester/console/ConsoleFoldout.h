#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::TesterGUI {

// The controls of the log console.
class ConsoleFoldout : public ITesterGUIFoldout {
public:
    std::string Name() const override { return "Console"; }
    void FillContent(IElementFactory& factory) override;
};

// Records the log into files, and shows such files in the console.
class ConsoleLogReplayFoldout : public ITesterGUIFoldout {
public:
    static constexpr const char* RecordAllButtonLabel = "Save current and record";
    static constexpr const char* RecordButtonLabel = "Record from now on";
    static constexpr const char* StopButtonLabel = "Stop and back to live";
    static constexpr const char* LogMarkerButtonLabel = "Log a marker";
    static constexpr const char* StartedWritingLog = "Started writing log";

    std::string Name() const override { return "Console Log Files"; }
    void FillContent(IElementFactory& factory) override;
};

}  // namespace Velmora::TesterGUI
