/*
 * Polls for save notices on update and shows one at a time. While the popup is up no further
 * notice is taken, and Close makes room for the next.
 */
#include "game/state/SaveNoticePopup.h"

#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

const char* TextKeyOf(engine::SaveNotice notice) {
    using enum engine::SaveNotice;
    switch (notice) {
        case Restored: return "save_restored";
        case Lost: return "save_lost";
        case Unreadable: return "save_unreadable";
        case DiskFailing: return "save_disk_failing";
        case DiskRecovered: return "save_disk_recovered";
    }
    return "";
}

}  // namespace

void SaveNoticePopup::Describe(engine::TypeBuilder<SaveNoticePopup>& type) {
    type.Field("popup", &SaveNoticePopup::popup)
        .Field("message", &SaveNoticePopup::message)
        .Method("Close", &SaveNoticePopup::Close);
}

void SaveNoticePopup::Close() {
    popup->SetActive(false);
}

void SaveNoticePopup::OnUpdate() {
    // Tested before TakeNotice, so that a notice is not taken while another is still being read.
    if (popup->ActiveInHierarchy()) return;
    if (const auto notice = engine::Prefs::TakeNotice()) {
        // The text is set before the popup appears, so the previous message does not show.
        message->SetKey(TextKeyOf(*notice));
        popup->SetActive(true);
    }
}

}  // namespace game
