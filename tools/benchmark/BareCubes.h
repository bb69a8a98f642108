#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Program.h"

namespace benchmark {

// The yardstick for a frame: a ball of lit cubes in one instanced call, with no engine around it.
class BareCubes {
public:
    explicit BareCubes(int count);

    void Draw();

private:
    int count_;
    engine::Mesh cube_;
    engine::gl::Program program_;
    engine::gl::Handle places_{engine::gl::Kind::Buffer};
};

}  // namespace benchmark
