#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"
#include "game/presentation/Screens.h"
#include "game/state/Forward.h"
#include "game/state/WorldEconomy.h"
#include "game/state/offline/OfflineRules.h"

namespace game {

class ElementBase;

// What is left of the wait for a locked world, and what skipping it costs.
struct UnlockCountdown {
    explicit UnlockCountdown(engine::TimeSpan left);

    std::string clock;  // "02:10:00"
    int gems;
};

class ElementBase;

// An element of any kind, and the way to give it units for free. See GiftsOf.
struct Gift {
    engine::Ref<ElementBase> element;
    std::function<void(int units)> grant;
};

// The base of the four world managers. The world switch, the one-second loop, offline earnings and disasters drive
// every world through it, so a world's own manager holds only its lists and its differences.
class WorldManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WorldManager>& type);
    explicit WorldManager(World world);

    // Empty for a world whose manager is not in the scene.
    static engine::Ref<WorldManager> Of(World world);
    static engine::Ref<WorldManager> Active() { return Of(ActiveWorld()); }
    // Those that are, in the order of the enum.
    static std::vector<engine::Ref<WorldManager>> All();

    World GetWorld() const { return world_; }
    WorldEconomy& GetEconomy() const { return Economy(world_); }
    bool IsActiveWorld() const { return ActiveWorld() == world_; }

    // Adds energy to this world and counts it towards its missions.
    void Earn(float energy);

    // Loading: builds the planet and starts the staged load, the first time only.
    void Initialize();
    bool IsInitializing = false;
    bool IsGameManagerLoadComplete = false;

    // In the worlds that have slots: for each element by position, the slots that it has not filled yet
    engine::List<NodeList> ElementsNotActivated, ElementsNotActivatedPreservation, AtmosphereElementsNotActivated;

    // Every element of every tab, in the order of the tabs.
    virtual engine::List<engine::Ref<ElementBase>> AllElements() const { return {}; }

    // Playing
    virtual void Operations() = 0;  // one second of the active, unlocked world
    // Re-evaluates every card, which also advances the disaster meters. Nothing happens before the load completes.
    virtual void CheckElements(bool IsForced = false) = 0;
    // The cheaper refresh, once a second, of the open tab.
    virtual void CheckEnergies() = 0;
    // Shows the missions icon if this world has missions left.
    virtual void CheckAllMissions() {}
    // Where the tutorial points a new player, once the world has loaded.
    virtual engine::Ref<engine::Button> FirstBuyButton() const { return {}; }
    Screens Screentype = Screens::Game;  // the open tab

    // The world switch. OnEnter runs while LastPlanetActive may still name the previous world.
    virtual void ActivateUI(bool IsActivate) = 0;
    virtual void OnEnter() = 0;
    engine::Ref<engine::Node> Atmosphere;  // optional; shown in this world only, and grown as the camera arrives

    // Unlocking, for the worlds that start locked. Earth's tick runs the countdowns, and passes none outside them.
    virtual void OpenUnlockPopup() {}
    virtual void CloseUnlockPopup() {}
    virtual void ShowUnlockCountdown(const std::optional<UnlockCountdown>&) {}

    // Time away. OfflineEarnings holds the screen that all worlds share.
    void CalculateOfflineEarnings();
    virtual OfflineTerms GetOfflineTerms() const;
    int GetOfflineMaxMinutes() const;
    virtual void OnOfflineScreenClosed() {}
    bool IsOfflineTaken = false;  // no second screen opens until this is cleared
    OfflinePayout lastOffline;    // what the latest screen paid

    // Disasters, for the worlds that have them
    virtual void SufferDisaster() {}
    virtual void AdvanceDisasterMeters(float /*amount*/) {}

    // What starter packs draw on: the creation elements, and on the second Earth its oceans and geographic continents.
    virtual engine::List<Gift> CreationGifts() const { return {}; }
    virtual engine::List<Gift> ContinentGifts() const { return {}; }

    // Sends how often each element and upgrade was bought.
    virtual void ReportPurchases() const {}

protected:
    using LoadStage = std::function<void()>;

    // The steps of loading. After BuildPlanet and a second's wait the stages run, `pause` seconds apart.
    struct LoadPlan {
        float pause;
        std::vector<LoadStage> stages;
    };
    virtual void BuildPlanet() = 0;
    virtual LoadPlan PlanLoading() = 0;
    virtual void OnLoaded() {}

    // Numbers the items of a list and loads each; one that fails is logged and the rest still load.
    template <class Items, class Load>
    static void LoadEach(const Items& items, Load load) {
        for (int i = 0; i < items.Count(); ++i) {
            engine::Guard("Loading an element", [&] {
                items[i]->index = i;
                load(*items[i]);
            });
        }
    }
    // Shows the nodes of these names at or under the root, then hides the tagged ones and lists them by tag.
    using SlotsByTag = std::initializer_list<std::pair<std::string_view, NodeList*>>;
    static void GatherSlots(const engine::Ref<engine::Node>& root, std::initializer_list<std::string_view> shownNames,
                            SlotsByTag slots);

    template <class... Lists>
    static engine::List<engine::Ref<ElementBase>> Joined(const Lists&... lists) {
        engine::List<engine::Ref<ElementBase>> all;
        (all.insert(all.end(), lists.begin(), lists.end()), ...);
        return all;
    }

    // The steps that every tick has
    void Produce();
    // "2X : 37/s" during a boost, else the rate with the latest sun tap, after the multiplier if there is one.
    std::string ProductionText(bool wholeNumbers) const;
    // Opens the starter pack, once, after enough play. Tells whether it did.
    bool OfferStarterPack() const;
    virtual void CountTowardsMissions(float /*earned*/) {}

    // The steps of ReportPurchases: "family:name:clicks"
    static void ReportClicks(std::string_view family, std::string_view name, int clicks);
    template <class Elements>
    static void ReportClicks(std::string_view family, const Elements& elements) {
        for (const auto& element : elements) ReportClicks(family, element->ElementName, element->NumberOfClicks());
    }

private:
    engine::Routine LoadAndSetElements();

    World world_;
};

}  // namespace game
