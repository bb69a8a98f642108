/*
 * Decorates a planet in two separate ways. MarsObjs reduces two parallel sets of props to one
 * random pick when it starts, while MarsObjsManager adds a batch of instances on each key press
 * and keeps a running total.
 */
#include "game/mars/MarsObjs.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

void MarsObjs::Describe(TypeBuilder<MarsObjs>& type) {
    type.Field("MarsProps_H", &MarsObjs::MarsProps_H).Field("MarsProps_L", &MarsObjs::MarsProps_L);
}

void MarsObjs::CreateRandomObj() {
    if (MarsProps_H->ChildCount() == 0) return;
    // The same index is used in both sets, so they need the same props in the same order, and the
    // low set at least as many.
    randomNo = Random::Range(0, MarsProps_H->ChildCount());
    highPolyObj = MarsProps_H->Child(randomNo);
    lovPolyObj = MarsProps_L->Child(randomNo);
    for (int i = 0; i < MarsProps_H->ChildCount(); ++i) {
        for (const Ref<Node>& prop : {MarsProps_H->Child(i), MarsProps_L->Child(i)}) {
            prop->SetLocalScale(Vec3(1));
            // The low-detail pick keeps the active state it already has; its high-detail twin is
            // switched off with the others.
            if (prop != lovPolyObj) prop->SetActive(false);
        }
    }
}

void MarsObjsManager::Describe(TypeBuilder<MarsObjsManager>& type) {
    type.Field("marsObjs", &MarsObjsManager::marsObjs)
        .Field("spawnCount", &MarsObjsManager::spawnCount)
        .Field("radius", &MarsObjsManager::radius)
        .Field("MarsObjCountTxt", &MarsObjsManager::MarsObjCountTxt);
}

void MarsObjsManager::OnUpdate() {
    if (Input::KeyDown(KeyOf('g'))) CreateMarsObjs();
}

void MarsObjsManager::CreateMarsObjs() {
    const Vec3 centre = GetNode()->Position();
    for (int i = 0; i < spawnCount; ++i) {
        const Ref<Node> prop = Instantiate(marsObjs, GetNode());
        // A random direction times the radius puts each prop on the surface of the sphere, not
        // inside it.
        prop->SetPosition(centre + Random::OnUnitSphere() * radius);
        prop->LookAt(centre);
        prop->SetLocalScale(Vec3(1));
    }
    // With the default spawnCount of 200, the label reads 200 after the first press and 400 after
    // the second.
    totalMarsObjCount += spawnCount;
    SetTextIfPresent(MarsObjCountTxt, ToText(totalMarsObjCount));
}

}  // namespace game
