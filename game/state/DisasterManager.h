#pragma once

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "game/state/Forward.h"
#include "game/state/Singleton.h"

namespace game {

// What happens when a protection meter fills: elements lose units, and a screen tells which layer failed.
class DisasterManager : public Singleton<DisasterManager> {
public:
    static void Describe(engine::TypeBuilder<DisasterManager>& type);

    // The index is the failing layer's position in its world's list.
    void StrikeDisaster(int index);
    void OpenDisaster();  // a second from now
    void CloseDisaster();

    // Takes a tenth of `base` from each element that can be bought right now, but never more than it owns.
    template <class Elements, class Base>
    static void TakeTenth(const Elements& elements, Base base) {
        for (const auto& element : elements) {
            if (!element->CheckElement()) continue;
            element->NewSaveElements(-std::min(TenthOf(base(*element)), element->GetSavedElements()));
        }
    }
    template <class Elements>
    static void TakeTenth(const Elements& elements) {
        TakeTenth(elements, [](auto& element) { return element.GetSavedElements(); });
    }

    // Raises the meters of the layers that are in play, for time away. They stop short of a strike.
    template <class Layers>
    static void AdvanceMeters(const Layers& layers, float amount) {
        for (const auto& layer : layers) {
            if (layer->IsMaxed() || !layer->IsActivated()) continue;
            layer->SetDisasterMeter(std::min(layer->DisasterMeter() + amount, 0.9f));
        }
    }

    engine::Ref<engine::Node> g_DisasterScreen;
    engine::Ref<engine::Label> t_Title;
    NodeList g_DisasterObjects;                               // one picture for each index
    NodeList causesBeforeMars, causesWithMars;                // in those; they go with the two sets of titles
    engine::List<engine::Ref<engine::Image>> planetPictures;  // these show where the player is
    engine::Sprite earthSprite, marsSprite;

private:
    static int TenthOf(int units) { return static_cast<int>(static_cast<float>(units) * 0.1f); }
    void OpenInSomeTime();
};

}  // namespace game
