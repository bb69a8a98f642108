#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

// Decoration for a Mars planet.
namespace game {

// Keeps one prop, picked at random, of two sets that hold the same props in high and in low detail. The low one shows.
class MarsObjs : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MarsObjs>& type);
    void CreateRandomObj();

    engine::Ref<engine::Node> MarsProps_H, MarsProps_L;  // set in the scene
    int randomNo = 0;
    engine::Ref<engine::Node> highPolyObj, lovPolyObj;

private:
    void OnStart() override { CreateRandomObj(); }
};

// For trying out how many props a planet can carry: each press of G strews another batch over a sphere.
class MarsObjsManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MarsObjsManager>& type);
    void CreateMarsObjs();

    // Set in the scene
    engine::Template marsObjs;
    int spawnCount = 200;
    float radius = 100;
    engine::Ref<engine::Label> MarsObjCountTxt;

    int totalMarsObjCount = 0;

private:
    void OnUpdate() override;
};

}  // namespace game
