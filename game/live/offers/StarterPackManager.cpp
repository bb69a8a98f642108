/*
 * Decides which starter packs are worth showing in the active world, opens their screen once
 * enough time was played, and fills the world's first elements when a pack is taken.
 * CheckAvailableStarterPacks sets the panels and the store button from the state of the elements,
 * and OfferIfDue builds on its answer. BuyStarterPack closes the screen and starts Grant as a
 * routine, since the pack's world may have to be brought up first. Grant ends with a new check, so
 * that a pack which is used up disappears.
 */
#include "game/live/offers/StarterPackManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/ScrollView.h"
#include "game/elements/placement/Gift.h"
#include "game/live/analytics/AnalyticsManager.h"
#include "game/presentation/hud/UIManager.h"
#include "game/state/DataManager.h"
#include "game/state/GameManager.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

namespace {

// More than an element can take; Give cuts it down to the room that is left.
constexpr int kFull = std::numeric_limits<int>::max();
constexpr int kOceans = 5;
constexpr int kContinents = 7;

// The units for a world's first elements, by position.
struct Contents {
    World world;
    std::vector<int> creation, continents;
};

// The table follows the order of the enum Pack, which is its index. Both must change together.
Contents ContentsOf(StarterPackManager::Pack pack) {
    const Contents packs[] = {
        {World::Earth, {1000, 500, 200}},
        {World::Mars, {1000, 500, 200}},
        {World::Earth2, {1000}, {1000}},
        {World::Earth2, std::vector(kOceans, kFull)},
        {World::Earth2, std::vector(kOceans, kFull), std::vector(kContinents, kFull)},
    };
    return packs[pack];
}

// Scrolls to the first cards, so that the player sees them fill.
void Give(const List<Gift>& gifts, const std::vector<int>& units) {
    // An empty list leaves the scroll position alone. Otherwise there must be at least as many
    // gifts as entries in units, since the positions are not checked here.
    if (units.empty()) return;
    gifts[0].element->Card()->FindInParents<ScrollView>()->SetVerticalPosition(1);
    for (int i = 0; i < std::ssize(units); ++i) {
        // With 1000 units and room for 300 it grants 300. A full element is skipped, so no grant
        // of zero is made.
        if (const int fitting = std::min(units[i], gifts[i].element->Room()); fitting > 0) gifts[i].grant(fitting);
    }
}

// A position that the world does not have counts as not locked, so an empty list offers nothing.
bool IsLocked(const List<Gift>& gifts, int position) {
    return gifts.Has(position) && !gifts[position].element->IsActivated();
}

bool HasRoom(const List<Gift>& gifts, int position) {
    return gifts.Has(position) && gifts[position].element->Room() > 0;
}

}  // namespace

void StarterPackManager::Describe(TypeBuilder<StarterPackManager>& type) {
    type.Field("g_StarterPackScreen", &StarterPackManager::g_StarterPackScreen)
        .Field("g_StoreStarterPackButton", &StarterPackManager::g_StoreStarterPackButton)
        .Field("g_StarterPackEarth", &StarterPackManager::g_StarterPackEarth)
        .Field("g_StarterPackMars", &StarterPackManager::g_StarterPackMars)
        .Field("g_StarterPackWorld2_1", &StarterPackManager::g_StarterPackWorld2_1)
        .Field("g_StarterPackWorld2_2", &StarterPackManager::g_StarterPackWorld2_2)
        .Field("g_StarterPackWorld2_3", &StarterPackManager::g_StarterPackWorld2_3)
        .Method("OpenStarterPackScreen", &StarterPackManager::OpenStarterPackScreen)
        .Method("CloseStarterPackScreen", &StarterPackManager::CloseStarterPackScreen)
        .Method("BuyStarterPack", &StarterPackManager::BuyStarterPack);
}

bool StarterPackManager::CheckAvailableStarterPacks() {
    const Ref<WorldManager> world = WorldManager::Active();
    const bool isOpen = RemoteParameters::IsStarterPacksEnabled && world && world->GetEconomy().IsUnlocked();
    // While packs are switched off, or the world is absent or locked, the lists stay empty. Each
    // test below then fails, which hides every panel and the button without a separate path.
    const List<Gift> creation = isOpen ? world->CreationGifts() : List<Gift>();
    const List<Gift> continents = isOpen ? world->ContinentGifts() : List<Gift>();

    bool any = false;
    const auto offer = [&](const Ref<Node>& panel, World home, bool isOfUse) {
        panel->SetActive(ActiveWorld() == home && isOfUse);
        any |= panel->Active();
    };
    // The third element is the last one this pack fills. Once it is activated the pack is
    // withdrawn, even if the first two still have room.
    offer(g_StarterPackEarth, World::Earth, IsLocked(creation, 2));
    offer(g_StarterPackMars, World::Mars, IsLocked(creation, 2));
    offer(g_StarterPackWorld2_1, World::Earth2, HasRoom(creation, 0));
    // Looks at the last ocean alone: the pack goes once that one is full, whatever room the
    // earlier ones have.
    offer(g_StarterPackWorld2_2, World::Earth2, HasRoom(creation, kOceans - 1));
    offer(g_StarterPackWorld2_3, World::Earth2, HasRoom(creation, kOceans - 1) || HasRoom(continents, kContinents - 1));
    g_StoreStarterPackButton->SetActive(any);
    return any;
}

bool StarterPackManager::OfferIfDue(World world) {
    const AnalyticsManager& time = *AnalyticsManager::Instance();
    // Play time is kept for each of the four worlds, while the shown flag below is shared by both
    // stages of Mars. Showing the pack in one stage therefore settles it for the other.
    const PerWorld<float> played{
        {time.TimeSinceStart, time.TimeSinceStartMars, time.TimeSinceStartWorld2, time.TimeSinceStartMars2}};
    const bool isEarth2 = world == World::Earth2;
    const float needed =
        isEarth2 ? RemoteParameters::StarterPack_Interval_Earth2 : RemoteParameters::StarterPack_Interval;
    Saved<bool>& shown = isEarth2        ? IsStarterPackEarth2Shown
                         : IsMars(world) ? IsStarterPackMarsShown
                                         : IsStarterPackEarthShown;
    // The availability check comes last because it also switches panels, and it looks at the
    // active world rather than at the argument. When no pack is of use the flag stays unset, so a
    // later call can still offer one.
    if (shown || played[world] <= needed || !CheckAvailableStarterPacks()) return false;
    shown = true;
    OpenStarterPackScreen();
    return true;
}

void StarterPackManager::OpenStarterPackScreen() {
    g_StarterPackScreen->SetActive(true);
    UIManager::Instance()->CloseStoreScreen();
}

void StarterPackManager::CloseStarterPackScreen() {
    GameManager::Instance()->isWorldPopupActive = false;
    g_StarterPackScreen->SetActive(false);
}

void StarterPackManager::BuyStarterPack(int index) {
    CloseStarterPackScreen();
    // The range test keeps a wrong number from the scene away from the cast and the table in
    // ContentsOf.
    if (index >= kEarth && index <= kOceansAndContinents) StartRoutine(Grant(static_cast<Pack>(index)));
}

Routine StarterPackManager::Grant(Pack pack) {
    const Contents contents = ContentsOf(pack);
    const Ref<WorldManager> world = WorldManager::Of(contents.world);
    if (!world || (pack == kMars && !world->GetEconomy().IsUnlocked())) co_return;

    // The gifts are read after the world has loaded, because the world may just have been
    // activated. The creation screen is opened before Give scrolls its cards.
    if (!world->IsActiveWorld()) DataManager::Instance()->ActivateUIs(contents.world);
    while (!world->IsGameManagerLoadComplete) co_await NextFrame();
    WorldHud::Of(contents.world)->OpenCreationScreen();
    Give(world->CreationGifts(), contents.creation);
    Give(world->ContinentGifts(), contents.continents);
    CheckAvailableStarterPacks();
}

}  // namespace game
