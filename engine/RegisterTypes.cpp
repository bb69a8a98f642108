/*
 * Fills the type registry with what the engine itself offers: components and assets by type, and
 * values such as curves through functions that read them. The interface types come from a
 * registration function of their own, called in the middle.
 */
#include "engine/RegisterTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/panels/Document.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/tween/Curve.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<AnimationClip, ClipPlayer>();
    // Readers turn text into a value; a list of keyframes has a reader of its own, apart from that
    // of a curve.
    registry.Reader<Curve>(&Curve::Parse).Reader<std::vector<Keyframe>>(&Keyframe::ParseList);
    RegisterInterfaceTypes(registry);
    registry.Add<Mesh, Material, Camera, MeshRenderer, Occluder, SpriteRenderer, ParticleSystem>();
    registry.Add<WorldText, panels::Document, panels::PanelSettings>();
    registry.Add<BoxCollider, SphereCollider>();
    registry.Add<AudioSource, VideoPlayer, Rigidbody2D, CircleCollider2D, BoxCollider2D>();
    // A clip is obtained through its Load function, not added as a type like the AudioSource
    // above.
    registry.Reader<AudioClip>(&AudioClip::Load);
}

}  // namespace engine
