/*
 * Enters the presentation layer's types in the registry it is given, after installing the
 * translator for labels. The types come in groups: texts, interface, tutorials and hints, sound
 * and gain effects, particles, animation and scenery, and the camera shake. The function keeps no
 * state of its own and works on the caller's registry and the label's translator.
 */
#include "game/presentation/RegisterTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/presentation/DebugPanel.h"
#include "game/presentation/ShareManager.h"
#include "game/presentation/ShowVersion.h"
#include "game/presentation/effects/AnimateMe.h"
#include "game/presentation/effects/CameraShake.h"
#include "game/presentation/effects/Highlights.h"
#include "game/presentation/effects/Scenery.h"
#include "game/presentation/feedback/GainEffect.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/feedback/SelfRemoval.h"
#include "game/presentation/feedback/SoundManager.h"
#include "game/presentation/hints/TextTypingEffect.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/hud/BannerStrip.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/presentation/text/LocalizationUIText.h"
#include "game/presentation/text/QuoteManager.h"
#include "game/presentation/tutorial/NewTutorial.h"

namespace game {

void RegisterPresentationTypes(engine::TypeRegistry& registry) {
    // From here on, a scene that names an unknown text key does not load.
    engine::Label::SetTranslator(&LocalizationManager::FindText);

    // A new type of this layer needs its header above and its name in one of these calls.
    // DebugPanel, for one, lists its fields and button methods in a static Describe.
    registry.Add<LocalizationManager, LocalizationUIText, LocalizationUITextSdf, QuoteManager>();
    registry.Add<UIManager, BannerStrip, DebugPanel, ShareManager, ShowVersion>();
    registry.Add<NewTutorial, TutorialManager, TextTypingEffect>();
    registry.Add<SoundManager, SFXObject, ParticleManager, EnergyGainEffect, DiamondGainEffect>();
    registry.Add<MoveAndDestroyParticle, ParticleAutoDestroy>();
    registry.Add<AnimateMe, ButtonShineEffect, FadeInOut, SearchIconAnimator, ZoomInOut, HandAnim>();
    registry.Add<RotateMe, ObjectRotation, RotateOnly, UFOOnOffLights, AnimationSpeed, BringRandomMeteor>();
    registry.Add<CameraShake, CameraShakeData>();
}

}  // namespace game
