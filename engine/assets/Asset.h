#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class TypeBuilder;

// The base of designer-made data. An asset is shared and mutable, and is read afresh after a scene load (see
// Resources).
class Asset : public Object {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Called once the asset and the others of its file have their values.
    virtual void OnLoad() {}

private:
    std::string name_;
};

}  // namespace engine
