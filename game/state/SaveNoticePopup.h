#pragma once

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Tells the player that the save was restored or lost, or that the disk refuses it, one notice at a time.
class SaveNoticePopup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SaveNoticePopup>& type);
    void Close();

    engine::Ref<engine::Node> popup;
    engine::Ref<engine::Label> message;

private:
    void OnUpdate() override;
};

}  // namespace game
