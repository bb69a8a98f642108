/*
 * Keeps the proxies in a map by type and name, with their nodes under one parent that is made on
 * first need. The header's templates call Find first, and only if that gives nothing do they add
 * an inactive node, Record the proxy and activate it.
 */
#include "sdk/foundation/host/NativeProxyUtility.h"

#include <map>

#include "engine/core/Static.h"
#include "engine/scene/Scene.h"

namespace Velmora::Utility {
namespace {

using engine::Component;
using engine::Node;
using engine::Ref;

engine::Static<Ref<Node>> parent;
engine::Static<std::map<std::pair<std::type_index, std::string>, Ref<Component>>> proxies;

}  // namespace

Ref<Node> NativeProxyUtility::NativeProxyParent() {
    if (!*parent) {
        parent = engine::Scene::Add(NativeProxyParentName);
        (*parent)->SetPersistent(true);
    }
    return *parent;
}

Ref<Node> NativeProxyUtility::AddInactiveNode(const std::string& name) {
    const Ref<Node> node = NativeProxyParent()->AddChild(name);
    node->SetActive(false);
    return node;
}

void NativeProxyUtility::Record(std::type_index type, const std::string& name, Ref<Component> proxy) {
    (*proxies)[{type, name}] = std::move(proxy);
}

// Looks up without operator[], which would insert an empty entry and make Remove report an unknown
// name as known.
Ref<Component> NativeProxyUtility::Find(std::type_index type, const std::string& name) {
    const auto found = proxies->find({type, name});
    return found == proxies->end() ? nullptr : found->second;
}

bool NativeProxyUtility::Remove(std::type_index type, const std::string& name) {
    // The result depends on the entry alone, so a recorded name gives true even if its proxy is
    // already gone.
    if (const auto proxy = Find(type, name)) proxy->GetNode()->Destroy();
    return proxies->erase({type, name}) > 0;
}

}  // namespace Velmora::Utility
