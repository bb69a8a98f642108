/*
 * Sets the camera's size once, when the node is created, from the ratio of the reference shape to
 * the canvas shape.
 */
#include "game/minigames/common/OrthogonalCameraSizeHandler.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace Pendrel {

using namespace engine;

void OrthogonalCameraSizeHandler::Describe(TypeBuilder<OrthogonalCameraSizeHandler>& type) {
    type.Field("_referenceWidth", &OrthogonalCameraSizeHandler::_referenceWidth)
        .Field("_referenceHeight", &OrthogonalCameraSizeHandler::_referenceHeight)
        .Field("_isPortrait", &OrthogonalCameraSizeHandler::_isPortrait)
        .Field("_referenceOrthoSize", &OrthogonalCameraSizeHandler::_referenceOrthoSize);
}

void OrthogonalCameraSizeHandler::OnCreate() {
    // A narrower canvas gets a larger size. With the defaults, a 16:9 canvas keeps 5, while a 4:3
    // one gets 5 * 1.778 / 1.333, about 6.67. Portrait turns the reference ratio over.
    const float aspect = _isPortrait ? _referenceHeight / _referenceWidth : _referenceWidth / _referenceHeight;
    GetNode()->Get<Camera>()->orthographicSize = _referenceOrthoSize * (aspect / (Screen::kWidth / Screen::kHeight));
}

}  // namespace Pendrel
