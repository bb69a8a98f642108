#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

// A named place in the scene's tree, with a transform, children and components.
//
// A node made with std::make_unique is detached: children and components can be added and wired, and no hook runs
// until Scene::Add or Adopt puts it into the scene.
class Node final : public Object {
public:
    static void Describe(TypeBuilder<Node>& type);

    explicit Node(std::string name = {});
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the top of the tree down to this node, as "a/b/c".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // Showing and hiding. The hooks of the whole subtree run inside the call.
    bool Active() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Destruction happens at the end of the frame. A persistent top-level node outlives scene loads.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDoomed() const { return doomed_; }
    bool Persistent() const { return persistent_; }
    void SetPersistent(bool persistent) { persistent_ = persistent; }

    // The tree. Lookups take a name or "a/b/c" and see inactive nodes. Child throws where FindChild gives empty.
    Ref<Node> Parent() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Node> Child(int index) const;
    Ref<Node> Child(std::string_view path) const;
    Ref<Node> FindChild(std::string_view path) const;
    // The first node of that name at any depth below this one.
    Ref<Node> FindDescendant(std::string_view name) const;
    // A copy, safe to walk while the tree changes.
    List<Ref<Node>> Children() const;
    // No copy: only for walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildSpan() const { return children_; }
    bool IsWithin(const Node& ancestor) const;

    Ref<Node> AddChild(std::string name);
    Ref<Node> Adopt(std::unique_ptr<Node> child);
    // An empty parent makes this a top-level node. The local transform is kept unless told otherwise.
    void SetParent(const Ref<Node>& parent, bool keepWorldTransform = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Components, by class, base or interface. Get throws where Find gives empty.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    Ref<Component> Attach(std::unique_ptr<Component> component);
    std::span<const std::unique_ptr<Component>> ComponentSpan() const { return components_; }

    template <class T>
    Ref<T> Find() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return {match, component->GetLifetime()};
        }
        return {};
    }
    template <class T>
    Ref<T> Get() const {
        Ref<T> found = Find<T>();
        if (!found) ThrowMissingComponent(typeid(T));
        return found;
    }
    // These three include this node, and inactive ones.
    template <class T>
    Ref<T> FindInParents() const {
        Ref<T> found = Find<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }
    template <class T>
    Ref<T> FindInChildren() const {
        Ref<T> found = Find<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->FindInChildren<T>();
        }
        return found;
    }
    template <class T>
    List<Ref<T>> FindAllInChildren() const {
        List<Ref<T>> found;
        Visit([&](const Node& node) {
            for (const auto& component : node.components_) {
                if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component->GetLifetime());
            }
        });
        return found;
    }

    // The transform within the parent. The local position counts from the origin, which is zero except where the
    // interface's layout has put it on the node's anchor.
    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation_; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEuler() const { return ToEuler(rotation_); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);
    Vec3 Origin() const { return origin_; }
    void SetOrigin(Vec3 origin);

    // The transform in the world; for the interface, in canvas units.
    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = kUp) { SetRotation(LookRotation(worldPoint - Position(), up)); }

private:
    friend class Scene;

    template <class Visitor>
    void Visit(const Visitor& visit) const {
        visit(*this);
        for (const auto& child : children_) child->Visit(visit);
    }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    void Link(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Unlink();
    void Remove(Component& component);
    void FinishComponents();
    void NotifyChildrenChanged();
    void Invalidate();
    void SyncActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    static void RunActivationHooks(const std::vector<Ref<Component>>& affected);

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 origin_{0};
    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    mutable Mat4 world_{1};
    mutable bool worldStale_ = true;

    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool isSceneRoot_ = false;
    bool persistent_ = false;
    bool doomed_ = false;
};

}  // namespace engine
