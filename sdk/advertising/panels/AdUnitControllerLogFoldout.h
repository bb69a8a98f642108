#pragma once

#include "engine/core/Format.h"
#include "sdk/advertising/controllers/IAdUnitController.h"
#include "sdk/foundation/testerui/IElementFactory.h"

namespace Velmora::TesterGUI {

// A block for a game's own panel: every event of one ad unit, each new line lighting the block up. It logs while the
// panel is expanded, and for as long as it is kept.
class AdUnitControllerLogFoldout : public engine::Object {
public:
    template <class T>
    AdUnitControllerLogFoldout(IElementFactory& parent, Advertisements::IAdUnitController<T>& controller,
                               bool startOpen)
        : AdUnitControllerLogFoldout(parent, startOpen) {
        Listen(controller);
        controller.Finished.Add(this, [this](const T& result) { OnFinished(result); });
    }

    void Log(const std::string& message);
    void LogIncoming(const std::string& message) { Log("← " + message); }
    void LogSent(const std::string& message) { Log("→ " + message); }
    void Clear();

private:
    AdUnitControllerLogFoldout(IElementFactory& parent, bool startOpen);
    void Listen(Advertisements::IAdStateChangeEvents& events);
    void OnFinished(const Advertisements::IAdResult& result);

    engine::Ref<IElementFactory> root_;
    int logCount_ = 0;
    bool update_ = true;
};

}  // namespace Velmora::TesterGUI
