#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

void UIManager::OnTabOpened(Tab tab) {
    GameManager::Instance()->IsCreationScreenOn = tab == kCreation;
    CheckRows();
    if (tab == kPreservation) ReportFirstOpening(IsPreservationOpenedOnce, "Preservation");
    if (tab == kProtection) ReportFirstOpening(IsProtectionOpenedOnce, "Protection");
    if (tab == kUpgrades) ReportFirstOpening(IsUpgradesOpenedOnce, "Upgrades");
}

Ref<Node> UIManager::CurrentUpgradesScreen() const {
    return GameManager::Instance()->isUpgrade2 ? UpgradesScreen2 : UpgradesScreen;
}

}  // namespace game
