#include "desktop/shell/DesktopShell.h"

#include "engine/core/Console.h"
#include "engine/os/Clipboard.h"

namespace desktop {
namespace {

engine::Static<std::shared_ptr<DesktopShell>> installed;

void Tell(const std::string& notice) {
    engine::Console::Log(notice);
}

}  // namespace

DesktopShell& DesktopShell::Install() {
    if (!*installed) {
        installed = std::make_shared<DesktopShell>();
        engine::Links::Use(*installed);
        engine::Haptics::Use(*installed);
        engine::ShareSheet::Use(*installed);
    }
    return **installed;
}

void DesktopShell::Open(const std::string& url) {
    openedLinks.push_back(url);
    if (launchesPrograms && !engine::Links::Launch(url)) {
        engine::Clipboard::SetText(url);
        Tell("No program opens this link, so it was copied to the clipboard.");
    }
}

void DesktopShell::Pulse(engine::HapticImpact impact) {
    ++(impact == engine::HapticImpact::Light ? lightPulses : heavyPulses);
}

void DesktopShell::Share(const engine::ShareContent& content) {
    shared.push_back(content);
    if (!content.files.empty()) {
        Tell("Saved to " + content.files.front().string());
    } else {
        engine::Clipboard::SetText(content.text);
        Tell("Copied to the clipboard, ready to paste.");
    }
}

}  // namespace desktop
