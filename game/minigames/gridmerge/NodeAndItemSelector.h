#pragma once

#include "engine/render/Camera.h"
#include "game/minigames/gridmerge/MergeGrid.h"

namespace Pendrel::GridMerge {

// Turns a tap on a cell, or a drag of the next item onto one, into a placement.
class NodeAndItemSelector final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NodeAndItemSelector>& type);

private:
    void OnUpdate() override;
    void Follow(engine::Vec2 position, bool pressed);
    void Select(const engine::Ref<MergeGridNode>& node);
    void PickUp(const engine::Ref<MergeItem>& item);
    void Release(bool places);

    engine::Ref<MergeGrid> grid;
    engine::LayerMask _nodeMask = engine::kAllLayers;  // of cells and items
    engine::Ref<MergeGridNode> _selectedNode;
    engine::Ref<MergeItem> _selectedItem;
    bool _isTouching = false;
};

}  // namespace Pendrel::GridMerge
