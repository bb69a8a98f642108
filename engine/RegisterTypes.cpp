#include "engine/RegisterTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterTypes(TypeRegistry& registry) {
    RegisterInterfaceTypes(registry);
    registry.Add<AudioSource, VideoPlayer, Rigidbody2D, CircleCollider2D, BoxCollider2D>();
    registry.Reader<AudioClip>(&AudioClip::Load);
}

}  // namespace engine
