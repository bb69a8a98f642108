/*
 * Draws a ball of lit cubes as a fixed load to compare a frame with. The constructor computes one
 * matrix for each cube and uploads them all once; Draw sets the state and the view and issues a
 * single instanced call. Both need a current GL context, and presenting the picture is left to the
 * caller.
 */
#include "tools/benchmark/BareCubes.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/os/Window.h"
#include "engine/render/Shapes.h"

using namespace engine;

namespace benchmark {
namespace {

// A mat4 attribute takes four locations in a row, so this one fills 4 to 7. It must agree with the
// layout in the shader.
constexpr GLuint kPlaceAttribute = 4;
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 4) in mat4 place;
uniform mat4 viewProjection;
out vec4 shade;
void main() {
    float light = 0.4 + 0.6 * max(dot(normalize(mat3(place) * normal), vec3(0.55, 0.55, -0.63)), 0.0);
    shade = vec4(vec3(0.2, 0.5, 0.9) * light, 1.0);
    gl_Position = viewProjection * place * vec4(position, 1.0);
})";
constexpr const char* kFragmentShader = "in vec4 shade; out vec4 result; void main() { result = shade; }";

}  // namespace

BareCubes::BareCubes(int count) : count_(count), program_(kVertexShader, kFragmentShader) {
    constexpr float kGoldenAngle = 137.5078f, kRadius = 0.56f, kWidth = 0.031f;
    std::vector<Mat4> places;
    // Each cube turns on by the golden angle and rises by an equal step, which spreads them
    // evenly. For 5000 cubes the sine of the latitude runs from -0.9998 to 0.9998, so asin stays
    // in its range.
    for (float i = 0; i < count; ++i) {
        const Vec3 outwards =
            shapes::GlobeDirection({i * kGoldenAngle, glm::degrees(std::asin((2 * i + 1) / count - 1))});
        places.push_back(glm::scale(
            glm::translate(Mat4(1), outwards * kRadius) * glm::mat4_cast(LookRotation(outwards)), Vec3(kWidth)));
    }
    cube_.SetGeometry(shapes::Box());
    // Attribute pointers are recorded in the vertex array that is bound, so the cube is bound
    // before they are set.
    cube_.Bind();
    places_.Create();
    glBindBuffer(GL_ARRAY_BUFFER, places_.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(places).size_bytes(), places.data(), GL_STATIC_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(kPlaceAttribute + column);
        glVertexAttribPointer(kPlaceAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              reinterpret_cast<const void*>(column * sizeof(Vec4)));
        // Moves on to the next matrix once for each cube instead of once for each vertex.
        glVertexAttribDivisor(kPlaceAttribute + column, 1);
    }
}

void BareCubes::Draw() {
    const Vec2 size = Window::PixelSize();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    program_.Use();
    // The ball's centre lies 3.3 away with a radius of 0.56, well between the planes at 0.3 and 6.
    program_.Set("viewProjection", glm::translate(glm::perspectiveLH_NO(glm::radians(60.f), size.x / size.y, 0.3f, 6.f),
                                                  {0, 0.7f, 3.3f}));
    cube_.Bind();
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(cube_.GetGeometry().indices.size()), GL_UNSIGNED_INT,
                            nullptr, count_);
    // Switched off again so that they do not carry over into what is drawn next.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

}  // namespace benchmark
