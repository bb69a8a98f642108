#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"

// The engine types that the game's headers hold handles to, without their headers.
namespace engine {
class Button;
class Image;
class Label;
class Node;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

using NodeList = engine::List<engine::Ref<engine::Node>>;

}  // namespace game
