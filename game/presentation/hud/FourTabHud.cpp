/*
 * Switches between four tabs. The public Open methods all go through OpenTab, which selects the
 * screen and its button, records the tab and then calls OnTabOpened, where a world can put work of
 * its own.
 */
#include "game/presentation/hud/FourTabHud.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void FourTabHud::Describe(engine::TypeBuilder<FourTabHud>& type) {
    type.Base<WorldHud>()
        .Field("PreservationScreen", &FourTabHud::PreservationScreen)
        .Field("AtmosphereScreen", &FourTabHud::AtmosphereScreen)
        .Field("g_CreationTemplate", &FourTabHud::g_CreationTemplate)
        .Field("g_PreservationTemplate", &FourTabHud::g_PreservationTemplate)
        .Field("g_ProtectionTemplate", &FourTabHud::g_ProtectionTemplate)
        .Field("t_CreationParent", &FourTabHud::t_CreationParent)
        .Field("t_PreservationParent", &FourTabHud::t_PreservationParent)
        .Field("t_ProtectionParent", &FourTabHud::t_ProtectionParent)
        .Method("OpenPreservationScreen", &FourTabHud::OpenPreservationScreen)
        .Method("OpenProtectionScreen", &FourTabHud::OpenProtectionScreen);
}

void FourTabHud::OpenTab(Tab tab) {
    // Indexed by Tab, so the rows must keep the order of that enum, as must the screens below:
    // kProtection is 2 and stands for InProtection, Screens::Protection and AtmosphereScreen.
    constexpr std::pair<LastEvent, Screens> kRecords[] = {
        {LastEvent::InCreation, Screens::Creation},
        {LastEvent::InPreservation, Screens::Preservation},
        {LastEvent::InProtection, Screens::Protection},
        {LastEvent::InUpgrades, Screens::Upgrades},
    };
    // CurrentUpgradesScreen is asked at each opening, so an override may answer differently from
    // one to the next.
    SelectTab({CreationScreen, PreservationScreen, AtmosphereScreen, CurrentUpgradesScreen()}, i_BottomUIButtons, tab);
    RecordTab(kRecords[tab].first, kRecords[tab].second);
    // Comes last, so that an override finds the tab already selected and recorded.
    OnTabOpened(tab);
}

}  // namespace game
