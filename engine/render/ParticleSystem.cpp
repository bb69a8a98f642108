/*
 * Simulates and draws short-lived particles. Begin starts a run that owes a burst; an update first
 * moves and ages the particles that are out, drops the expired ones, then emits the whole part of
 * what is owed. Particles live in the node's units, and PlaceOf turns them into places as they are
 * drawn. Play, Stop, Clear and IsAlive reach through the node's subtree, while updating and
 * drawing concern this system alone.
 */
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/draw/Batcher.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The shares of a particle's life in which it appears and in which it fades.
constexpr float kFadeIn = 0.08f;
// With 0.45 the fade begins at 0.55 of the life.
constexpr float kFadeOut = 0.45f;

// Shared by the systems, which take a new seed from it whenever they are enabled.
Static<std::mt19937> seeds;

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<FlatRenderer>()
        .Field("playsOnEnable", &Self::playsOnEnable)
        .Field("loops", &Self::loops)
        .Field("duration", &Self::duration)
        .Field("burst", &Self::burst)
        .Field("rate", &Self::rate)
        .Field("area", &Self::area)
        .Field("direction", &Self::direction)
        .Field("spread", &Self::spread)
        .Field("flat", &Self::flat)
        .Field("speed", &Self::speed)
        .Field("lifetime", &Self::lifetime)
        .Field("size", &Self::size)
        .Field("spin", &Self::spin)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("endScale", &Self::endScale)
        .Field("leavesTrail", &Self::leavesTrail)
        .Field("sprite", &Self::sprite)
        .Field("colors", &Self::colors)
        .Field("additive", &Self::additive)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : GetNode()->FindAllInChildren<ParticleSystem>()) {
        if (system->IsLive()) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : GetNode()->FindAllInChildren<ParticleSystem>()) system->isEmitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetNode()->FindAllInChildren<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(GetNode()->FindAllInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->IsPlaying(); });
}

void ParticleSystem::OnEnable() {
    FlatRenderer::OnEnable();
    random_.seed((*seeds)());
    if (playsOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    FlatRenderer::OnDisable();
    isEmitting_ = false;
    particles_.clear();
}

// The burst waits for the update, by when whoever spawned the effect has placed it.
void ParticleSystem::Begin() {
    // Particles still out from an earlier run are kept, so playing again adds to them.
    isEmitting_ = true;
    runTime_ = 0;
    owed_ = static_cast<float>(burst);
}

void ParticleSystem::OnUpdate() {
    const float delta = Time::Delta();
    for (Particle& particle : particles_) {
        particle.age += delta;
        // The exponential makes the loss to drag independent of the frame rate: a drag of 2 leaves
        // about 37% of the speed after half a second, in however many steps. Gravity acts in the
        // node's axes, as the velocity does.
        particle.velocity = (particle.velocity + gravity * delta) * std::exp(-drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    // Before emitting, so that a new particle is first drawn at age 0 where it was born.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!isEmitting_) return;

    // The fraction carries over, or a low rate would never emit: at 50 a second and 0.016 s a
    // frame, 0.8 is owed and nothing comes out, then 1.6 gives one particle and leaves 0.6.
    owed_ += rate * delta;
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    runTime_ += delta;
    if (runTime_ < duration) return;
    // A looping system owes the next burst at once and emits it in the next update. One that ends
    // keeps the debt unused, since Begin sets it anew.
    isEmitting_ = loops;
    runTime_ = 0;
    owed_ += static_cast<float>(burst);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the box on the node: an area of (2, 0, 0) gives x from -1 to 1 and leaves y and
        // z at 0.
        const Vec2 either(-0.5f, 0.5f);
        particles_.push_back({.position = area * Vec3{Between(either), Between(either), Between(either)},
                              .velocity = RandomDirection() * Between(speed),
                              .birthplace = GetNode()->Position(),
                              .color = colors.empty() ? Color::White() : colors[random_() % colors.size()],
                              .age = 0,
                              .lifetime = Between(lifetime),
                              .size = Between(size),
                              .angle = spin == Vec2(0) ? 0 : Between({0, 360}),
                              .spin = Between(spin)});
    }
}

float ParticleSystem::Between(Vec2 range) {
    return Lerp(range.x, range.y, std::generate_canonical<float, 24>(random_));
}

Vec3 ParticleSystem::RandomDirection() {
    // A zero vector cannot be normalized, so it counts as up.
    const Vec3 ahead = direction == Vec3(0) ? kUp : glm::normalize(direction);
    if (flat) return AngleAxis(Between({-spread, spread}), kForward) * ahead;
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the
    // sphere. A spread of 90 gives 0 to 1, the half ahead; 180 gives -1 to 1, the whole sphere.
    const float along = Between({std::cos(glm::radians(spread)), 1});
    // The cross product with a parallel axis would be zero, so a direction close to the x axis is
    // crossed with up instead of right.
    const Vec3 aside = glm::normalize(glm::cross(ahead, std::abs(ahead.x) < 0.9f ? kRight : kUp));
    return ahead * along + AngleAxis(Between({0, 360}), ahead) * aside * std::sqrt(std::max(0.f, 1 - along * along));
}

Vec3 ParticleSystem::PlaceOf(const Particle& particle) const {
    const Vec3 place = GetNode()->ToWorld(particle.position);
    // Takes back the node's movement since the birth: born with the node at x = 3 and drawn with
    // it at 5, a particle is shifted by -2. The node's present turn and scale still apply.
    return leavesTrail ? place + particle.birthplace - GetNode()->Position() : place;
}

void ParticleSystem::Draw(Batcher& batcher, const Camera& camera) {
    if (!showsInWorld) return;
    for (const Particle& particle : particles_) {
        const Vec3 seen = camera.WorldToCanvas(PlaceOf(particle));
        if (seen.z > camera.nearClip) DrawParticle(batcher, particle, seen, camera.CanvasScaleAt(seen.z));
    }
}

void ParticleSystem::DrawOnCanvas(Batcher& batcher) {
    for (const Particle& particle : particles_) DrawParticle(batcher, particle, PlaceOf(particle), 1);
}

void ParticleSystem::DrawParticle(Batcher& batcher, const Particle& particle, Vec2 centre, float scale) const {
    const float life = particle.age / particle.lifetime;
    // The lowest of the three wins: the opacity is 0.5 at 0.04 of the life, 1 from 0.08 to 0.55,
    // and 0.5 again at 0.775.
    const float opacity = std::min({1.f, life / kFadeIn, (1 - life) / kFadeOut});
    const Color color = particle.color.WithAlpha(particle.color.a * opacity);
    const float width = particle.size * Lerp(1.f, endScale, life) * scale * GetNode()->WorldScale().x;
    const Rect rect = Rect::FromCenter(Vec2(0), Vec2(width));

    Batcher::Scope scope(batcher);
    // The rotation applies first, while the rect is still centred on the origin, so the particle
    // turns about its own middle.
    batcher.SetTransform(glm::rotate(glm::translate(Mat4(1), Vec3(centre, 0)), glm::radians(particle.angle), kForward));
    batcher.SetAdditive(additive);
    if (sprite) {
        batcher.DrawSpriteFitted(sprite, rect, color);
    } else {
        batcher.DrawBox(rect, {.fill = color, .radius = width / 2});
    }
}

}  // namespace engine
