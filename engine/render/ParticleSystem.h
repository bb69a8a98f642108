#pragma once

#include <random>
#include <vector>

#include "engine/core/List.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FlatRenderer.h"

namespace engine {

// Throws out little sprites that fly, turn and fade. It works in the world and, with CanvasParticles, on the canvas;
// lengths are in its node's units either way. A pair of numbers is the range that each particle's value is drawn from.
class ParticleSystem : public FlatRenderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    // These include the systems below this one. Stop lets the particles that are out finish.
    void Play();
    void Stop();
    void Clear();
    bool IsAlive() const;

    // Whether it still emits or has particles out.
    bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(Batcher& batcher, const Camera& camera) override;
    void DrawOnCanvas(Batcher& batcher);

    // Emitting: a burst at the start of each run, and a steady rate during it.
    bool playsOnEnable = true;
    bool loops = false;
    float duration = 1;
    int burst = 12;
    float rate = 0;

    // Birth: somewhere in a box about the node, flying within `spread` degrees of `direction`.
    Vec3 area{0};
    Vec3 direction = kUp;
    float spread = 180;
    bool flat = true;  // keeps to the node's x-y plane
    Vec2 speed{60, 160};
    Vec2 lifetime{0.5f, 0.9f};
    Vec2 size{10, 20};
    Vec2 spin{0};

    // Flight.
    Vec3 gravity{0};
    float drag = 0;
    float endScale = 0.3f;
    bool leavesTrail = false;  // particles stay behind when the node moves

    // Looks. Without a sprite a particle is a dot; each takes one of the colours.
    Sprite sprite;
    List<Color> colors;
    bool additive = false;
    bool showsInWorld = true;

private:
    struct Particle {
        Vec3 position, velocity, birthplace;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Begin();
    void Emit(int count);
    float Between(Vec2 range);
    Vec3 RandomDirection();
    Vec3 PlaceOf(const Particle& particle) const;
    void DrawParticle(Batcher& batcher, const Particle& particle, Vec2 centre, float scale) const;

    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    float runTime_ = 0;
    float owed_ = 0;
    // Its own, so that an effect never changes what the game draws next from the shared numbers.
    std::minstd_rand random_;
};

}  // namespace engine
