#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/minigames/gridmerge/MergeItem.h"

namespace Pendrel::GridMerge {

// One cell of the board. Its item is its child.
class MergeGridNode final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MergeGridNode>& type);

    NodeState State() const { return state_; }
    void LoadState(NodeState state);
    // Empty, and in its first state.
    void Reset();

    const engine::Ref<MergeItem>& Item() const { return _item; }
    bool IsEmpty() const { return !_item; }
    engine::Vec3 GetSpawnPoint() const;
    // The item keeps its place in the world, to move in from there.
    void PlaceItemOnGridNode(const engine::Ref<MergeItem>& item);
    void DestroyItem();

    void HighLight();
    void UnHighLight();
    // A cell that takes no touches is dimmed.
    void SetInteractable(bool interactable);

private:
    NodeState _initialState = NodeState::Available, state_ = NodeState::Available;
    engine::Ref<MergeItem> _item;
    engine::Ref<engine::Node> _highLightObject, _rvIconObj;
    engine::Ref<engine::SpriteRenderer> _tileSpriteRenderer;
};

}  // namespace Pendrel::GridMerge
