/*
 * Keeps one cell of the board: its state, the item on it and its highlight. The item's node hangs
 * under the cell's node, so a cell that moves carries its item along. Reset clears the item first
 * and then goes back to the state set in the scene.
 */
#include "game/minigames/gridmerge/MergeGridNode.h"

#include <utility>

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Collider.h"
#include "engine/scene/Node.h"

namespace Pendrel::GridMerge {

using namespace engine;

void MergeGridNode::Describe(TypeBuilder<MergeGridNode>& type) {
    type.Field("_initialState", &MergeGridNode::_initialState)
        .Field("_highLightObject", &MergeGridNode::_highLightObject)
        .Field("_rvIconObj", &MergeGridNode::_rvIconObj)
        .Field("_tileSpriteRenderer", &MergeGridNode::_tileSpriteRenderer);
}

void MergeGridNode::LoadState(NodeState state) {
    state_ = state;
    // An RV state changes only the icon and leaves the node shown or hidden as it was.
    _rvIconObj->SetActive(state == NodeState::RV);
    // A video tile is shown when the board offers it.
    if (state != NodeState::RV) GetNode()->SetActive(state == NodeState::Available);
}

void MergeGridNode::Reset() {
    DestroyItem();
    LoadState(_initialState);
}

Vec3 MergeGridNode::GetSpawnPoint() const {
    return GetNode()->Position();
}

void MergeGridNode::PlaceItemOnGridNode(const Ref<MergeItem>& item) {
    _item = item;
    item->GetNode()->SetParent(GetNode(), true);
}

void MergeGridNode::DestroyItem() {
    // The cell gives up its item before the node is destroyed, so it counts as empty at once and a
    // second call does nothing.
    if (const auto item = std::exchange(_item, {})) item->GetNode()->Destroy();
}

void MergeGridNode::HighLight() {
    // On a cell that holds an item this turns the highlight off.
    _highLightObject->SetActive(IsEmpty());
}

void MergeGridNode::UnHighLight() {
    _highLightObject->SetActive(false);
}

void MergeGridNode::SetInteractable(bool interactable) {
    GetNode()->Get<Collider>()->SetEnabled(interactable);
    _tileSpriteRenderer->color.a = interactable ? 1 : 0.5f;
}

}  // namespace Pendrel::GridMerge
