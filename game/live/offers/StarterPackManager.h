#pragma once

#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"
#include "game/state/World.h"

namespace game {

// The packs that hand out many units of a world's first elements, which it finds through WorldManager's gifts.
class StarterPackManager : public Singleton<StarterPackManager> {
public:
    enum Pack { kEarth, kMars, kFirstOcean, kAllOceans, kOceansAndContinents };

    static void Describe(engine::TypeBuilder<StarterPackManager>& type);

    // Shows the packs that are of use in the active world, and the store's button if there are any. Tells which.
    bool CheckAvailableStarterPacks();
    // Opens the screen by itself, once in each group of worlds, after enough play. Tells whether it did.
    bool OfferIfDue(World world);

    void OpenStarterPackScreen();
    void CloseStarterPackScreen();
    void BuyStarterPack(int index);  // a Pack

    engine::Saved<bool> IsStarterPackEarthShown{"IsStarterPackEarthShown"};
    engine::Saved<bool> IsStarterPackMarsShown{"IsStarterPackMarsShown"};  // in either stage
    engine::Saved<bool> IsStarterPackEarth2Shown{"IsStarterPackEarth2Shown"};

    // Set in the scene
    engine::Ref<engine::Node> g_StarterPackScreen, g_StoreStarterPackButton;
    engine::Ref<engine::Node> g_StarterPackEarth, g_StarterPackMars;
    engine::Ref<engine::Node> g_StarterPackWorld2_1, g_StarterPackWorld2_2, g_StarterPackWorld2_3;

private:
    engine::Routine Grant(Pack pack);
};

}  // namespace game
