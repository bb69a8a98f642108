#pragma once

#include <memory>

namespace engine {

// Tells whether an object still exists, without keeping it alive.
using Lifetime = std::weak_ptr<const void>;

// The base of everything that a Ref can point at or a Delegate can bind weakly: nodes, components, assets, services.
class Object {
public:
    Object() = default;
    // A copy is another object: handles to the original do not follow it.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    Lifetime GetLifetime() const { return alive_; }

protected:
    // Empties every handle to this object ahead of its deletion.
    void EndLifetime() { alive_.reset(); }

private:
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace engine
