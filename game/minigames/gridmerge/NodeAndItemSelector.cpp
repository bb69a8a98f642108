/*
 * Reads the pointer in each frame and turns it into placements on the grid. Follow moves a held
 * item and lights the cell under the pointer. Pressing a cell places the next item at once, while
 * a dragged item is placed on release. Release ends both kinds of touch and sends an unplaced item
 * home.
 */
#include "game/minigames/gridmerge/NodeAndItemSelector.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "game/minigames/common/MiniGame.h"

namespace Pendrel::GridMerge {

using namespace engine;

void NodeAndItemSelector::Describe(TypeBuilder<NodeAndItemSelector>& type) {
    type.Field("grid", &NodeAndItemSelector::grid).Field("_nodeMask", &NodeAndItemSelector::_nodeMask);
}

void NodeAndItemSelector::OnUpdate() {
    // This runs in each blocked frame, so Release must do no harm when nothing is held. An item in
    // hand goes back without being placed.
    if (!grid->CanSelect() || MiniGame::Instance()->State() == GameState::Pause) return Release(false);
    // A press that begins over the interface is ignored until the next press.
    if (Input::PointerDown()) _isTouching = !EventSystem::IsPointerOverInterface();
    if (!_isTouching) return;
    Follow(Input::PointerPosition(), Input::PointerDown());
    if (Input::PointerUp()) Release(true);
}

void NodeAndItemSelector::Follow(Vec2 position, bool pressed) {
    const Ref<Camera> camera = Camera::Main();
    if (_selectedItem) _selectedItem->GetNode()->SetPosition(camera->CanvasToWorld({position, camera->nearClip + 5}));

    const auto hit = Raycast(camera->RayThrough(position), _nodeMask);
    Select(hit ? hit->node->Find<MergeGridNode>() : nullptr);
    if (!hit || !pressed) return;
    if (_selectedNode) return grid->OnNodeSelect(_selectedNode, PlaceMentType::Tap);
    if (const auto item = hit->node->Find<MergeItem>()) PickUp(item);
}

void NodeAndItemSelector::Select(const Ref<MergeGridNode>& node) {
    if (_selectedNode) _selectedNode->UnHighLight();
    _selectedNode = node;
    if (node) node->HighLight();
}

void NodeAndItemSelector::PickUp(const Ref<MergeItem>& item) {
    _selectedItem = item;
    // With its collider off, the held item does not block the ray to the cell behind it.
    item->ChangeDrgeTo(false);
    Tween::CancelAll(item->GetNode());
    Tween::Scale(item->GetNode(), 0.8f, 0.2f);
}

void NodeAndItemSelector::Release(bool places) {
    // Both are copied before the members are cleared, as the placement below still needs them.
    const Ref<MergeGridNode> cell = _selectedNode;
    const Ref<MergeItem> item = std::exchange(_selectedItem, {});
    _isTouching = false;
    Select({});
    if (!item) return;

    if (places && cell) grid->OnNodeSelect(cell, PlaceMentType::Drag);
    // If the cell now holds the item, the placement took it, and the tweens below would cut off
    // its flight.
    if (cell && cell->Item() == item) return;
    Tween::CancelAll(item->GetNode());
    Tween::Scale(item->GetNode(), 0.92f, 0.1f);
    // It can be picked up again only after it is back at its parent's origin.
    Tween::MoveLocal(item->GetNode(), Vec3(0), 0.2f).OnComplete([item] { item->ChangeDrgeTo(true); });
}

}  // namespace Pendrel::GridMerge
