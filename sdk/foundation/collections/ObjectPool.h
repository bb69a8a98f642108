#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/foundation/core/Exceptions.h"

namespace Velmora {

// Lends out elements and takes them back for reuse. T is a handle, such as a shared_ptr or an engine::Ref, that tests
// as false once its element has been destroyed.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual T Get() = 0;
    // An element that is not out on loan is ignored.
    virtual void Release(const T& element) = 0;
    // Makes elements until that many are inactive.
    virtual void Populate(int size) = 0;
    // Destroys the inactive elements.
    virtual void Clear() = 0;

    virtual int Active() const = 0;
    virtual int Inactive() const = 0;
    int Count() const { return Active() + Inactive(); }

    // Release destroys what would exceed this; 0 is no limit.
    unsigned MaximumInactiveElements = 0;
};

template <class T>
class BaseObjectPool : public IObjectPool<T> {
public:
    T Get() override {
        while (!stack_.empty() && !stack_.back()) stack_.pop_back();
        if (stack_.empty()) stack_.push_back(CreateElement());
        T element = std::move(stack_.back());
        stack_.pop_back();
        objectsInUse_.push_back(element);
        OnObjectTaken(element);
        return element;
    }

    void Release(const T& element) override {
        const auto lent = std::ranges::find(objectsInUse_, element);
        if (lent == objectsInUse_.end()) return;
        objectsInUse_.erase(lent);

        const unsigned limit = this->MaximumInactiveElements;
        const bool keep = element && (limit == 0 || stack_.size() < limit);
        if (keep) stack_.push_back(element);
        OnObjectReturned(element);
        if (!keep) DestroyElement(element);
    }

    void Populate(int size) override {
        while (Inactive() < size) stack_.push_back(CreateElement());
    }

    void Clear() override {
        const std::vector<T> inactive = std::exchange(stack_, {});
        std::for_each(inactive.rbegin(), inactive.rend(), [this](const T& element) { DestroyElement(element); });
    }

    int Active() const override { return static_cast<int>(objectsInUse_.size()); }
    int Inactive() const override { return static_cast<int>(stack_.size()); }

protected:
    // The last three may be given an element that was destroyed from outside.
    virtual T CreateElement() = 0;
    virtual void OnObjectTaken(const T& /*element*/) {}
    virtual void OnObjectReturned(const T& /*element*/) {}
    virtual void DestroyElement(const T& element) = 0;

private:
    std::vector<T> stack_;
    std::vector<T> objectsInUse_;
};

// A pool that is told by callbacks how to treat its elements. A pool of shared_ptr needs none of them.
template <class T>
class ObjectPool : public BaseObjectPool<T> {
public:
    using Callback = std::function<void(const T&)>;

    ObjectPool() = default;
    ObjectPool(std::function<T()> creator, Callback destructor, Callback resetter = {}, int initialSize = 0)
        : elementCreator_(std::move(creator)),
          elementDestructor_(std::move(destructor)),
          elementResetter_(std::move(resetter)) {
        this->Populate(initialSize);
    }

private:
    T CreateElement() final {
        if (elementCreator_) return elementCreator_();
        if constexpr (requires { typename T::element_type(); }) return std::make_shared<typename T::element_type>();
        throw InvalidOperationException("The pool has no way to create an element.");
    }
    void OnObjectReturned(const T& element) final {
        if (elementResetter_ && element) elementResetter_(element);
    }
    void DestroyElement(const T& element) final {
        if (elementDestructor_ && element) elementDestructor_(element);
    }

    std::function<T()> elementCreator_;
    Callback elementDestructor_;
    Callback elementResetter_;
};

}  // namespace Velmora
