/*
 * Supplies the scene side of BaseObjectPool, which itself tracks what is lent and what is idle:
 * how an element is made, announced and destroyed. The first pool gives each element its own copy
 * of a template and later destroys that whole node; the second adds components to one shared node
 * and destroys only the component. Neither makes an element before Get or Populate asks for one.
 */
#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "sdk/foundation/collections/ObjectPool.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace Velmora {

// A pool of copies of a template, lent out as nodes or as their component T. It neither shows nor hides them.
// A template that is missing, or has no T, is reported through Exceptions.
template <class T = engine::Node>
class TemplateObjectPool : public BaseObjectPool<engine::Ref<T>> {
public:
    using Element = engine::Ref<T>;
    struct Options {
        engine::Ref<engine::Node> parent;
        // Gives a copy the template's local scale, whatever the scale of the parent.
        bool applyTemplateScale = false;
        std::function<void(const Element&)> objectCreated, willDestroyObject, objectTaken, objectReturned;
    };

    explicit TemplateObjectPool(engine::Ref<engine::Node> source, Options options = {})
        : options_(std::move(options)), instantiate_([source] { return engine::Instantiate(source); }) {
        if (source) {
            CheckComponent(*source);
        } else {
            Exceptions::Throw(ArgumentException("The pool requires a template that is not a null reference."));
        }
    }

    explicit TemplateObjectPool(const std::string& resourcePath, Options options = {})
        : options_(std::move(options)),
          instantiate_([resourcePath] { return engine::Instantiate(engine::Template::Load(resourcePath)); }) {
        // The component check needs a node, so the template is built once here; the lambda loads
        // it by path again for each new element.
        if (engine::Template::Exists(resourcePath)) {
            CheckComponent(*engine::Template::Load(resourcePath).Build());
        } else {
            Exceptions::Throw(Exception(
                engine::Format("Resource Load Exception. The resource under {0} can't be found!", resourcePath)));
        }
    }

private:
    static constexpr bool kLendsNodes = std::same_as<T, engine::Node>;

    static void CheckComponent(const engine::Node& source) {
        if (kLendsNodes || source.Find<T>()) return;
        Exceptions::Throw(ArgumentException(engine::Format(
            "The pool for {0} requires a component of type {0} on its template.", DottedName(typeid(T)))));
    }

    // Hands the element back even if no callback ran, so callers can notify and then return or
    // test it in one step. An element already destroyed is not announced.
    static Element Notify(const std::function<void(const Element&)>& callback, const Element& element) {
        if (callback && element) callback(element);
        return element;
    }

    Element CreateElement() override {
        const engine::Ref<engine::Node> copy = instantiate_();
        // Read before SetParent, which may alter the local scale. With applyTemplateScale, a copy
        // of scale 2 under a parent of scale 3 ends with a local scale of 2 again.
        const engine::Vec3 scale = copy->LocalScale();
        copy->SetPosition(engine::Vec3(0));
        copy->SetRotation(engine::kNoRotation);
        if (options_.parent) copy->SetParent(options_.parent, true);
        if (options_.applyTemplateScale) copy->SetLocalScale(scale);
        if constexpr (kLendsNodes) {
            return Notify(options_.objectCreated, copy);
        } else {
            return Notify(options_.objectCreated, copy->Get<T>());
        }
    }
    void OnObjectTaken(const Element& element) override { Notify(options_.objectTaken, element); }
    void OnObjectReturned(const Element& element) override { Notify(options_.objectReturned, element); }
    void DestroyElement(const Element& element) override {
        // Tested after the callback has run, so an element that willDestroyObject already
        // destroyed is not destroyed twice.
        if (!Notify(options_.willDestroyObject, element)) return;
        if constexpr (kLendsNodes) {
            element->Destroy();
        } else {
            element->GetNode()->Destroy();
        }
    }

    Options options_;
    std::function<engine::Ref<engine::Node>()> instantiate_;
};

// A pool of components that all sit on one node of its own.
template <class T>
class ComponentObjectPool : public BaseObjectPool<engine::Ref<T>> {
public:
    const engine::Ref<engine::Node>& HostObject() const { return host_; }

private:
    engine::Ref<T> CreateElement() override { return host_->Add<T>(); }
    void DestroyElement(const engine::Ref<T>& element) override {
        if (element) element->Destroy();
    }

    // The name includes T, so hosts of pools for different components can be told apart.
    engine::Ref<engine::Node> host_ = engine::Scene::Add(DottedName(typeid(ComponentObjectPool)) + "Root");
};

}  // namespace Velmora
