#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/os/Haptics.h"
#include "engine/os/Links.h"
#include "engine/os/ShareSheet.h"

namespace desktop {

// Stands in for a phone's links, vibration and share sheet. It does what a desktop can, and records what it is asked.
class DesktopShell : public engine::LinkOpener, public engine::HapticDevice, public engine::ShareTarget {
public:
    // The shell of this run. The first call plugs it into the engine.
    static DesktopShell& Install();

    void Open(const std::string& url) override;
    void Pulse(engine::HapticImpact impact) override;
    // Text goes to the clipboard, and the player is told where a picture is.
    void Share(const engine::ShareContent& content) override;

    // Off unless a real player is at the window, so that no test ever starts a browser.
    bool launchesPrograms = false;

    std::vector<std::string> openedLinks;
    std::vector<engine::ShareContent> shared;
    int lightPulses = 0;
    int heavyPulses = 0;

private:
    void Tell(std::string notice);
    void DrawNotice() const;

    std::string notice_;
    double noticeEnd_ = 0;
};

}  // namespace desktop
