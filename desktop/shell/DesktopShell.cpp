/*
 * Carries out links, vibration and sharing as far as a desktop can, and keeps a record of each
 * request. Install makes one shell and hands it to the engine's three services and to the drawing
 * pass. Open and Share explain themselves to the player through Tell, whose notice DrawNotice
 * shows until its time is up.
 */
#include "desktop/shell/DesktopShell.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/os/Clipboard.h"
#include "engine/ui/Gui.h"

namespace desktop {
namespace {

engine::Static<std::shared_ptr<DesktopShell>> installed;

constexpr double kNoticeSeconds = 5;

}  // namespace

DesktopShell& DesktopShell::Install() {
    // Later calls return the same shell, so it is plugged in and drawn only once.
    if (!*installed) {
        installed = std::make_shared<DesktopShell>();
        engine::Links::Use(*installed);
        engine::Haptics::Use(*installed);
        engine::ShareSheet::Use(*installed);
        engine::Gui::Pass().Add(*installed, &DesktopShell::DrawNotice);
    }
    return **installed;
}

void DesktopShell::Open(const std::string& url) {
    openedLinks.push_back(url);
    // With launching off, the link is recorded and neither the clipboard nor the notice is
    // touched.
    if (launchesPrograms && !engine::Links::Launch(url)) {
        engine::Clipboard::SetText(url);
        Tell("No program opens this link, so it was copied to the clipboard.");
    }
}

void DesktopShell::Pulse(engine::HapticImpact impact) {
    // Any impact other than Light counts as heavy.
    ++(impact == engine::HapticImpact::Light ? lightPulses : heavyPulses);
}

void DesktopShell::Share(const engine::ShareContent& content) {
    shared.push_back(content);
    if (!content.files.empty()) {
        // The notice names the first file only, and the text of the content is not copied in this
        // case.
        Tell("Saved to " + content.files.front().string());
    } else {
        engine::Clipboard::SetText(content.text);
        Tell("Copied to the clipboard, ready to paste.");
    }
}

void DesktopShell::Tell(std::string notice) {
    engine::Console::Log(notice);
    notice_ = std::move(notice);
    // A new notice replaces the one on show and starts the five seconds again.
    noticeEnd_ = engine::Time::Real() + kNoticeSeconds;
}

void DesktopShell::DrawNotice() const {
    if (engine::Time::Real() >= noticeEnd_) return;
    engine::Gui::Box({0, 1184, 720, 96}, engine::Color::Hex(0x22242B));
    engine::Gui::Label({24, 1202, 672, 66}, notice_, 24);
}

}  // namespace desktop
