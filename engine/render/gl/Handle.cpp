/*
 * Ties each GL object to the life of the context that made it. After that context is lost, the
 * next Create makes a fresh object and returns true, so owners call Create before they use Id and
 * fill the object when told to.
 */
#include "engine/render/gl/Handle.h"

#include <GLES3/gl3.h>

#include "engine/os/Window.h"

namespace engine::gl {

Handle& Handle::operator=(const Handle& other) {
    // The old object goes before kind_ changes, because the kind picks the delete call.
    if (this != &other) Release();
    kind_ = other.kind_;
    return *this;
}

bool Handle::Create() {
    if (!context_.expired()) return false;
    Window::EnsureOpen();
    context_ = Window::ContextLifetime();
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
    return true;
}

void Handle::Release() {
    // An id from a lost context is only forgotten: the same number may name another object in the
    // new one.
    if (!context_.expired()) {
        switch (kind_) {
            case Kind::Buffer: glDeleteBuffers(1, &id_); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
            case Kind::Texture: glDeleteTextures(1, &id_); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
            case Kind::Program: glDeleteProgram(id_); break;
        }
    }
    id_ = 0;
    context_.reset();
}

}  // namespace engine::gl
