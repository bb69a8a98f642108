#pragma once

#include "engine/scene/Node.h"

namespace engine {

template <class T>
class TypeBuilder;

// Shows one of several pages. Its node's children are the pages' tabs, in order; each has a child "Selected".
class Pager final : public Component {
public:
    static void Describe(TypeBuilder<Pager>& type);

    void Show(int index);

    List<Ref<Node>> pages;

private:
    void OnCreate() override { Show(0); }
};

}  // namespace engine
