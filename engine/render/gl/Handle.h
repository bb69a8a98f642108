#pragma once

#include "engine/core/Object.h"

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

// Owns one GL object. The object is made on first use, so whatever is never drawn needs no GL at all.
class Handle {
public:
    explicit Handle(Kind kind) : kind_(kind) {}
    // A copy starts empty, so that the owner's copy uploads its own data.
    Handle(const Handle& other) : kind_(other.kind_) {}
    Handle& operator=(const Handle& other);
    ~Handle() { Release(); }

    // Makes the object unless it exists in the present context; true when it is new and needs filling.
    bool Create();
    void Release();
    unsigned Id() const { return id_; }

private:
    Kind kind_;
    unsigned id_ = 0;
    Lifetime context_;
};

}  // namespace engine::gl
