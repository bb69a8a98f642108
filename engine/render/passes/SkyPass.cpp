/*
 * Paints a background in two draws whose vertices are computed from gl_VertexID, so no vertex
 * buffer is read. The fan of colour goes first, unblended, and the stars are blended over it. A
 * star's place and tint are hashed from its number, so between frames just the offset and time
 * uniforms move it or change its light.
 */
#include "engine/render/passes/SkyPass.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"

namespace engine {
namespace {

// The pool of colour is a fan of triangles over a cleared screen, so the pixels outside it cost nothing.
constexpr int kBackdropSides = 24;
constexpr const char* kBackdropVertex = R"(
uniform float sides;
out float closeness;
void main() {
    float angle = float(gl_VertexID) * 6.2831853 / sides;
    closeness = gl_VertexID == 0 ? 1.0 : 0.0;
    gl_Position = vec4(vec2(0.0, 0.36) + vec2(cos(angle) * 1.5, sin(angle) * 0.84) * (1.0 - closeness), 0.0, 1.0);
})";
constexpr const char* kBackdropFragment = R"(
uniform vec3 centre, edge;
in float closeness;
out vec4 result;
void main() {
    result = vec4(mix(edge, centre, smoothstep(0.0, 0.85, closeness)), 1.0);
})";

constexpr const char* kStarVertex = R"(
uniform vec2 offset;
uniform float time;
out vec2 place;
out vec4 shade;

float Chance(int star, int which) {
    uint bits = uint(star * 8 + which) * 747796405u + 2891336453u;
    bits = ((bits >> ((bits >> 28u) + 4u)) ^ bits) * 277803737u;
    return float(((bits >> 22u) ^ bits) & 65535u) / 65535.0;
}

void main() {
    const vec2 corners[6] = vec2[](vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(1, -1));
    int star = gl_VertexID / 6;
    float nearness = pow(Chance(star, 0), 3.0);
    vec2 centre = fract(vec2(Chance(star, 1), Chance(star, 2)) - offset * (0.5 + nearness)) * 2.04 - 1.02;
    float twinkle = 0.8 + 0.2 * sin(time * (0.6 + 2.0 * Chance(star, 3)) + float(star));
    place = corners[gl_VertexID % 6];
    shade = vec4(mix(vec3(0.72, 0.8, 1.0), vec3(1.0, 0.96, 0.88), Chance(star, 4)), (0.4 + 0.6 * nearness) * twinkle);
    gl_Position = vec4(centre + place * (1.9 + 1.9 * nearness) / vec2(360.0, 640.0), 0.0, 1.0);
})";
constexpr const char* kStarFragment = R"(
in vec2 place;
in vec4 shade;
out vec4 result;
void main() {
    float light = max(1.0 - dot(place, place), 0.0);
    result = vec4(shade.rgb, shade.a * light * light);
})";

}  // namespace

SkyPass::SkyPass() : backdrop_(kBackdropVertex, kBackdropFragment), stars_(kStarVertex, kStarFragment) {}

void SkyPass::Draw(const Material& sky) {
    noVertices_.Create();
    // With an empty vertex array bound, attributes enabled in another one play no part in these
    // draws.
    glBindVertexArray(noVertices_.Id());

    glDisable(GL_BLEND);
    backdrop_.Use();
    backdrop_.Set("sides", static_cast<float>(kBackdropSides));
    backdrop_.Set("centre", Vec3(sky.color.r, sky.color.g, sky.color.b));
    backdrop_.Set("edge", Vec3(sky.edgeColor.r, sky.edgeColor.g, sky.edgeColor.b));
    // 24 sides take 26 vertices: the hub, 24 rim points and the first rim point again to close the
    // fan.
    glDrawArrays(GL_TRIANGLE_FAN, 0, kBackdropSides + 2);
    gl::CountDrawCall();

    glEnable(GL_BLEND);
    // The zero and one factors leave the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    stars_.Use();
    stars_.Set("offset", sky.textureOffset);
    stars_.Set("time", static_cast<float>(Time::Real()));
    glDrawArrays(GL_TRIANGLES, 0, std::max(sky.stars, 0) * 6);
    gl::CountDrawCall();
}

}  // namespace engine
