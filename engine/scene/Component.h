#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Node;
template <class T>
class TypeBuilder;

namespace detail {
struct ComponentPlan;
struct DelayedCall;
class NodeBuilder;
class Scheduler;
}  // namespace detail

// One behaviour of a node. Override the hooks at the bottom; the engine catches and logs what any of them throws.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    Component();
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const Ref<Node>& GetNode() const { return node_; }
    // The type and the node's path, for messages.
    std::string Description() const;

    // A component is live while it is enabled and its node is active in the hierarchy.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }
    // Removes this component from its node at the end of the frame.
    void Destroy();

    // A routine runs to its first wait inside the start call, and ends when the node is hidden or this component is
    // destroyed. On a hidden node it does not start. The second form keeps a lambda's captures alive.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    RoutineHandle StartRoutine(std::function<Routine()> closure, std::string name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    // Delayed calls count game time, and survive hiding but not destruction. A call is known by the name given to
    // it, or by its method: Invoke(2, &Shop::Close) is undone by CancelInvoke(&Shop::Close).
    void Invoke(float delay, std::function<void()> call, std::string name = {});
    void InvokeRepeating(float delay, float interval, std::function<void()> call, std::string name = {});
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();

    template <std::derived_from<Component> T>
    void Invoke(float delay, void (T::*method)()) {
        InvokeRepeating(delay, 0, method);
    }
    template <std::derived_from<Component> T>
    void InvokeRepeating(float delay, float interval, void (T::*method)()) {
        InvokeRepeating(
            delay, interval, [this, method] { (static_cast<T*>(this)->*method)(); }, detail::PointerIdentity(method));
    }
    template <std::derived_from<Component> T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvoking(detail::PointerIdentity(method));
    }
    template <std::derived_from<Component> T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvoke(detail::PointerIdentity(method));
    }

private:
    // Once, when the node is first active; its whole scene or template is built and wired by then.
    virtual void OnCreate() {}
    // At once, each time the component becomes live or stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, after every OnCreate of its scene and before its own first update.
    virtual void OnStart() {}
    // Every frame while live. A component that does not override them costs nothing per frame.
    virtual void OnUpdate() { updates_ = false; }
    virtual void OnLateUpdate() { lateUpdates_ = false; }
    // Only if OnCreate has run. Handles to the dying nodes still work here.
    virtual void OnDestroy() {}

    // Sent to the components of active nodes.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    // For the engine's own components. These reach components that are not live too, and must not change the tree.
    // The node's world transform changed; sent once until somebody reads that transform again.
    virtual void OnTransformChanged() {}
    // The node or one of its ancestors was given another parent.
    virtual void OnParentChanged() {}
    // A child was added, removed, moved among its siblings, shown or hidden.
    virtual void OnChildrenChanged() {}

    friend class Node;
    friend class Engine;
    friend class detail::NodeBuilder;
    friend class detail::Scheduler;

    template <class Hook>
    void Call(std::string_view hookName, Hook hook) {
        try {
            hook();
        } catch (...) {
            ReportCurrentException(std::string(hookName) + " of " + Description());
        }
    }
    void CreateIfDue();
    void SyncLive();
    void Finish();
    RoutineHandle Launch(std::shared_ptr<detail::RoutineRun> run, std::string name);

    Ref<Node> node_;
    std::shared_ptr<const detail::ComponentPlan> plan_;  // what its file said, which a clone needs again
    std::vector<std::weak_ptr<detail::RoutineRun>> routines_;
    std::vector<std::weak_ptr<detail::DelayedCall>> calls_;
    bool enabled_ = true;
    bool created_ = false;
    bool creating_ = false;
    bool live_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool scheduled_ = false;
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace engine
