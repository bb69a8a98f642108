#pragma once

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace engine {
class Material;
}

namespace game {

class AtmosphereElement;
class Element;
class MarsAtmosphereElement;
class MarsAtmosphereElement2;
class MarsElement;
class MarsElement2;
class MarsPreservationElement;
class MarsPreservationElement2;
class PreservationElement;
class World2Element;

// One object to switch on, and the material that it is to wear; without one it keeps its look.
struct EnableObjectsClass {
    engine::Ref<engine::Node> obj;
    engine::Ref<engine::Material> mat;
};

// The host of one purchase or grant, alone on a node of its own that lasts until the planet shows what was bought.
//
// Each kind of element has a starter here, which picks an algorithm and gives it the kind's rules. The algorithms are
// lists of the steps in Purchase.h, which all worlds share: PooledPlacement fills slots, and others may build in
// stages or reveal a material.
class EnableObjects : public engine::Component {
public:
    using Objects = engine::List<EnableObjectsClass>;

    // Earth
    engine::Routine CalculateObjects(engine::Ref<Element> element);
    engine::Routine CalculateObjectsFree(engine::Ref<Element> element, int numberOfElements);
    engine::Routine CalculateObjects(engine::Ref<PreservationElement> element);
    engine::Routine CalculateObjects(engine::Ref<AtmosphereElement> element);

    // Mars
    engine::Routine CalculateObjects(engine::Ref<MarsElement> element);
    engine::Routine CalculateObjectsFree(engine::Ref<MarsElement> element, int numberOfElements);
    engine::Routine CalculateObjects(engine::Ref<MarsPreservationElement> element);
    engine::Routine CalculateObjects(engine::Ref<MarsAtmosphereElement> element);

    // The buildings of its second stage
    engine::Routine CalculateObjects2(engine::Ref<MarsElement2> element);
    engine::Routine CalculateObjectsFree2(engine::Ref<MarsElement2> element, int numberOfElements);
    engine::Routine CalculateObjects2(engine::Ref<MarsPreservationElement2> element);
    engine::Routine CalculateObjectsFree2(engine::Ref<MarsPreservationElement2> element, int numberOfElements);
    engine::Routine CalculateObjects2(engine::Ref<MarsAtmosphereElement2> element);

    // Switches the objects on, one a frame, and then destroys this node. `isBool` also gives each its mesh and depth.
    engine::Routine EnableObjectsSmoothly(Objects objects, bool isBool);

    // The second Earth
    engine::Routine CalculateObjects(engine::Ref<World2Element> element);
    engine::Routine CalculateObjectsFree(engine::Ref<World2Element> element, int numberOfElements);

    // The callbacks of a tween that reveals a material
    void LerpMaterial(float amount);
    void LerpCountryMaterial(float amount);
    void DestroyGO();
    engine::Ref<engine::Material> World2ElementMaterial;
};

}  // namespace game
