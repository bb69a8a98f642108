#pragma once

#include "game/live/missions/MissionManagerBase.h"
#include "game/state/Singleton.h"

namespace game {

// Which of the second Earth's lists a mission's elementIndex points into.
enum class MissionElementW2 { Oceans, ContinentsGeo, ContinentsPolitical, LandMark };

// A mission of the second Earth.
class MissionScriptW2 : public MissionBase {
public:
    static void Describe(engine::TypeBuilder<MissionScriptW2>& type);
    MissionScriptW2();

    MissionElementW2 missionElementW2 = MissionElementW2::Oceans;

private:
    const ElementBase& Subject() const override;
    std::string SubjectName() const override;
    std::string_view ListName() const override;
};

class MissionW2 final : public MissionScriptW2 {};

// The second Earth's missions. Their bar and their gems are those of Earth's MissionManager.
class MissionManagerW2 : public Singleton<MissionManagerW2, MissionManagerBase> {
public:
    static void Describe(engine::TypeBuilder<MissionManagerW2>& type);
    MissionManagerW2() : Singleton(World::Earth2) {}
};

}  // namespace game
