#pragma once

#include "game/live/missions/MissionBase.h"

namespace game {

// Which of Earth's lists a mission's elementIndex points into. An Unlock mission always means a creation element.
enum class MissionElement { Normal, Preservation };

// A mission of Earth.
class MissionScript : public MissionBase {
public:
    static void Describe(engine::TypeBuilder<MissionScript>& type);
    MissionScript() : MissionBase(World::Earth) {}

    MissionElement missionElement = MissionElement::Normal;

private:
    const ElementBase& Subject() const override;
    std::string_view ListName() const override;
};

class Mission final : public MissionScript {};

}  // namespace game
