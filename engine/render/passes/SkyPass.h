#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

namespace engine {

// Draws a camera's backdrop: a soft pool of colour and drifting, twinkling stars. It needs no buffers or textures.
class SkyPass {
public:
    SkyPass();

    void Draw(const Material& sky);

private:
    gl::Program backdrop_, stars_;
    gl::Handle noVertices_{gl::Kind::VertexArray};
};

}  // namespace engine
