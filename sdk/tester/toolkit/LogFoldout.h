#pragma once

#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {

// A foldout of the latest few messages, which lights up at each new one.
class LogFoldout : public ILogFoldout, public engine::Object {
public:
    // The caller places GetVisualElement().
    LogFoldout(IElementFactory& factory, const std::string& name, bool startOpen);

    void Log(const std::string& message) override;
    void LogIncoming(const std::string& message) override { Log("← " + message); }
    void LogSent(const std::string& message) override { Log("→ " + message); }
    void Clear() override;

    bool LogTimes() const override { return logTimes_; }
    void SetLogTimes(bool logTimes) override { logTimes_ = logTimes; }
    int Capacity() const override { return capacity_; }
    void SetCapacity(int capacity) override { capacity_ = capacity; }

    panels::ElementPtr GetVisualElement() override { return root_; }
    FoldoutPtr Foldout() const override { return root_; }

private:
    void AppendLine(const std::string& message);
    void DropOldLines();
    void ShowCount();
    void StartFade();

    std::string name_;
    engine::Ref<IElementFactory> factory_;
    FoldoutPtr root_;
    LabelPtr statusLabel_;
    int logCount_ = 0;
    int removedCount_ = 0;
    int capacity_ = 10;
    bool logTimes_ = true;
    bool isFading_ = false;
};

}  // namespace Velmora::TesterGUI
