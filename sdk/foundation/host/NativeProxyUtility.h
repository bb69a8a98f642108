#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Node.h"

namespace Velmora::Utility {

// Named, persistent components that receive the calls of native bridges. Each type has its own set of names.
class NativeProxyUtility {
public:
    static constexpr const char* NativeProxyParentName = "NativeProxyParent";
    using Components = std::vector<engine::Ref<engine::Component>>;

    static engine::Ref<engine::Node> NativeProxyParent();

    // The initializer gets the proxy and all components of its node, before any of their hooks has run.
    template <class T, class... AdditionalComponents>
    static engine::Ref<T> GetOrAddNativeProxy(
        const std::string& proxyName, const std::function<void(engine::Ref<T>, const Components&)>& initializer = {}) {
        if (const auto existing = GetNativeProxy<T>(proxyName)) return existing;

        const auto node = AddInactiveNode(proxyName);
        const engine::Ref<T> proxy = node->Add<T>();
        const Components components{proxy, node->Add<AdditionalComponents>()...};
        Record(typeid(T), proxyName, proxy);
        if (initializer) initializer(proxy, components);
        node->SetActive(true);
        return proxy;
    }
    template <class T>
    static engine::Ref<T> GetNativeProxy(const std::string& proxyName) {
        return Find(typeid(T), proxyName).template As<T>();
    }
    // Destroys the proxy's node, and tells whether the name was known.
    template <class T>
    static bool RemoveNativeProxy(const std::string& proxyName) {
        return Remove(typeid(T), proxyName);
    }

private:
    static engine::Ref<engine::Node> AddInactiveNode(const std::string& name);
    static void Record(std::type_index type, const std::string& name, engine::Ref<engine::Component> proxy);
    static engine::Ref<engine::Component> Find(std::type_index type, const std::string& name);
    static bool Remove(std::type_index type, const std::string& name);
};

}  // namespace Velmora::Utility
