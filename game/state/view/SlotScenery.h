#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// One thing that may stand on a slot. Its mesh stands on y = 0, and is measured in tile widths.
struct Prop {
    static void Describe(engine::TypeBuilder<Prop>& type);

    engine::Ref<engine::Mesh> mesh;
    float share = 0.1f;       // of the slots that suit it
    engine::Vec2 ramp{0, 1};  // those whose place on the ramp lies in this range do
};

// An element's 3D model on one slot of a TiledGlobe: the slot's own tile, with a prop on some of them. A prop on every
// tile would bury the coasts and the colours.
class SlotScenery : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SlotScenery>& type);

    engine::List<Prop> props;
    int seed = 0;
    // A lasting prop stays when a later element takes over the slot, as a town does among new woods.
    bool lasting = false;

private:
    void OnCreate() override;
    engine::Ref<engine::Mesh> Choose(float chance, float rampPosition) const;
};

}  // namespace game
