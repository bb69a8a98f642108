/*
 * Resolves a mission of the second Earth to the element it is about. The pair of missionElementW2
 * and elementIndex is the whole address: Subject uses the first to choose one of four lists in
 * GameManagerWorld2 and the second as the position in it. SubjectName builds its text on what
 * Subject returns.
 */
#include "game/world2/MissionW2.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/world2/GameManagerWorld2.h"
#include "game/world2/elements/ContinentsPoliticalElement.h"
#include "game/world2/elements/LandMarkElement.h"

namespace game {

void MissionScriptW2::Describe(engine::TypeBuilder<MissionScriptW2>& type) {
    type.Base<MissionBase>().Field("missionElementW2", &MissionScriptW2::missionElementW2);
}

MissionScriptW2::MissionScriptW2() : MissionBase(World::Earth2) {
    // -1 is no position in a list, so a real index has to be set before Subject or SubjectName
    // runs.
    elementIndex = -1;
    RewardAmount = 1;
}

const ElementBase& MissionScriptW2::Subject() const {
    const auto world = GameManagerWorld2::Instance();
    switch (missionElementW2) {
        case MissionElementW2::Oceans: return *world->OceanElements[elementIndex];
        case MissionElementW2::ContinentsGeo: return *world->ContinentsGeoElements[elementIndex];
        case MissionElementW2::ContinentsPolitical: return *world->ContinentsPoliticalElements[elementIndex];
        // Landmarks leave the switch for the return below it, which gives every path a value.
        case MissionElementW2::LandMark: break;
    }
    return *world->LandMarkElements[elementIndex];
}

std::string MissionScriptW2::SubjectName() const {
    const ElementBase& subject = Subject();
    const bool isUpgrade = missionType == MissionType::Upgrade;
    switch (missionElementW2) {
        case MissionElementW2::Oceans: return subject.DisplayName();
        case MissionElementW2::ContinentsGeo:
            return isUpgrade ? GetText("mission_physical", {subject.DisplayName()}) : subject.DisplayName();
        case MissionElementW2::ContinentsPolitical:
            return isUpgrade ? GetText("mission_political", {subject.DisplayName()}) : subject.DisplayName();
        case MissionElementW2::LandMark: break;
    }
    return isUpgrade ? GetText(subject.ElementName) : subject.ElementName;
}

std::string_view MissionScriptW2::ListName() const {
    // The enum's number is the index here, so the names must keep the order of MissionElementW2:
    // ContinentsPolitical is 2 and takes the third name.
    constexpr std::string_view kNames[] = {"Oceans", "ContinentsGeo", "ContinentsPolitical", "LandMark"};
    return kNames[static_cast<size_t>(missionElementW2)];
}

void MissionManagerW2::Describe(engine::TypeBuilder<MissionManagerW2>& type) {
    type.Base<MissionManagerBase>();
}

}  // namespace game
