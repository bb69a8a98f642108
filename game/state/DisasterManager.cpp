/*
 * Turns the failure of a protection layer into a screen for the player and losses for the worlds.
 * StrikeDisaster fills in the pictures, causes and title and makes the unlocked worlds suffer, but
 * leaves the screen closed. OpenDisaster shows it after a delay, and CloseDisaster hides it.
 */
#include "game/state/DisasterManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/WorldManager.h"

namespace game {

using namespace engine;

namespace {

// Two text keys for one index; which one is used depends on whether Mars is unlocked, not on the
// world being played.
struct Titles {
    const char* beforeMars;
    const char* withMars;
};

// The keys of the titles, by the layer that was struck.
constexpr Titles kTitles[] = {
    {"disaster_oxygen", "disaster_magnetic_shield"},   {"disaster_heat", "disaster_energetic_rays"},
    {"disaster_radiation", "disaster_electric_field"}, {"disaster_ultraviolet", "disaster_space_radiation"},
    {"disaster_meteor", "disaster_sun_radiation"},
};

}  // namespace

void DisasterManager::Describe(TypeBuilder<DisasterManager>& type) {
    type.Field("g_DisasterScreen", &DisasterManager::g_DisasterScreen)
        .Field("t_Title", &DisasterManager::t_Title)
        .Field("g_DisasterObjects", &DisasterManager::g_DisasterObjects)
        .Field("causesBeforeMars", &DisasterManager::causesBeforeMars)
        .Field("causesWithMars", &DisasterManager::causesWithMars)
        .Field("planetPictures", &DisasterManager::planetPictures)
        .Field("earthSprite", &DisasterManager::earthSprite)
        .Field("marsSprite", &DisasterManager::marsSprite)
        .Method("CloseDisaster", &DisasterManager::CloseDisaster);
}

// With index 1 and Mars unlocked, the second picture shows and the title key is
// "disaster_energetic_rays"; before Mars it is "disaster_heat".
void DisasterManager::StrikeDisaster(int index) {
    for (int i = 0; i < g_DisasterObjects.Count(); ++i) g_DisasterObjects[i]->SetActive(i == index);
    const bool hasMars = Economy(World::Mars).IsUnlocked();
    for (const Ref<Node>& cause : causesBeforeMars) cause->SetActive(!hasMars);
    for (const Ref<Node>& cause : causesWithMars) cause->SetActive(hasMars);
    for (const Ref<Image>& planet : planetPictures) planet->sprite = IsMars(ActiveWorld()) ? marsSprite : earthSprite;
    // An index outside the table keeps the previous title, and the losses below still happen.
    if (index >= 0 && index < std::ssize(kTitles)) {
        t_Title->SetText(GetText(hasMars ? kTitles[index].withMars : kTitles[index].beforeMars));
    }
    // The strike reaches every unlocked world, not just the active one.
    for (const Ref<WorldManager>& world : WorldManager::All()) {
        if (world->GetEconomy().IsUnlocked()) world->SufferDisaster();
    }
}

void DisasterManager::OpenDisaster() {
    Invoke(1, &DisasterManager::OpenInSomeTime);
}

void DisasterManager::OpenInSomeTime() {
    g_DisasterScreen->SetActive(true);
}

void DisasterManager::CloseDisaster() {
    g_DisasterScreen->SetActive(false);
}

}  // namespace game
