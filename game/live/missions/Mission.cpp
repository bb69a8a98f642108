/*
 * Tells the shared mission code which of Earth's two element lists a mission points into, and
 * names that list for the saved keys.
 */
#include "game/live/missions/Mission.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/elements/earth/Element.h"
#include "game/elements/earth/PreservationElement.h"
#include "game/state/GameManager.h"

namespace game {

void MissionScript::Describe(engine::TypeBuilder<MissionScript>& type) {
    type.Base<MissionBase>().Field("missionElement", &MissionScript::missionElement);
}

const ElementBase& MissionScript::Subject() const {
    const auto earth = GameManager::Instance();
    // Both conditions are needed: an Unlock mission marked Preservation still takes its element
    // from Elements, although ListName goes by missionElement alone. The index isn't checked, so
    // it has to fit the list chosen here.
    if (missionType == MissionType::Upgrade && missionElement == MissionElement::Preservation) {
        return *earth->PreservationElements[elementIndex];
    }
    return *earth->Elements[elementIndex];
}

std::string_view MissionScript::ListName() const {
    return missionElement == MissionElement::Normal ? "Normal" : "Preservation";
}

}  // namespace game
