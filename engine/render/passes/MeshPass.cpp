/*
 * Draws the batches that a camera can see. Gather sorts them, copies the instances in sight into
 * one list and finds the pixels they cover; Draw then sets up a material and issues one instanced
 * call for each batch that has any. Shader variants are built from the features a material uses
 * and kept by their switches. Gather also notes when textures were last in view, and
 * ReleaseIdleTextures uses those times to free the ones that have gone unseen.
 */
#include "engine/render/passes/MeshPass.h"

#include <GLES3/gl3.h>

#include <tuple>

#include "engine/core/Time.h"
#include "engine/os/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Matches row0 in the vertex shader; the instance data fills locations 4 to 7.
constexpr GLuint kFirstInstanceAttribute = 4;
// In real seconds: long enough that a glance elsewhere keeps the pictures, short enough that another world frees them.
constexpr double kIdleSeconds = 10;

// Light is worked out at the vertices: it is exact on flat faces, and pixels are what a software renderer pays for.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 paint;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
uniform vec4 eye;  // a point, or with w = 0 the direction towards an orthographic camera
uniform vec3 cameraUp, towardsSun;
uniform vec4 color, rim, sunlight, ambient;
uniform float glow, gloss, falloff;
out vec4 shade;
out vec2 place;

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    vec3 x = vec3(row0.x, row1.x, row2.x), y = vec3(row0.y, row1.y, row2.y), z = vec3(row0.z, row1.z, row2.z);
    shade = color * tint * vec4(paint.rgb, 1.0);
    place = uv;
#ifdef HALO
    vec3 centre = vec3(row0.w, row1.w, row2.w);
    vec3 back = normalize(eye.xyz - centre * eye.w);
    vec3 right = normalize(cross(back, cameraUp));
    world = centre + right * position.x * length(x) + cross(right, back) * position.y * length(y);
#else
    vec3 facing = normalize(cross(y, z) * normal.x + cross(z, x) * normal.y + cross(x, y) * normal.z);
    vec3 towardsEye = normalize(eye.xyz - world * eye.w);
    float outline = pow(max(1.0 - abs(dot(facing, towardsEye)), 1e-4), falloff);
#endif
#ifdef LIT
    // The light wraps a little round the shadow's edge, which keeps the night side readable.
    float day = clamp((dot(facing, towardsSun) + 0.25) / 1.25, 0.0, 1.0);
    shade.rgb *= mix(ambient.rgb + sunlight.rgb * day, vec3(1.0), max(glow, paint.a));
    shade.rgb += sunlight.rgb * gloss * pow(max(dot(facing, normalize(towardsSun + towardsEye)), 1e-4), 28.0);
    shade.rgb = mix(shade.rgb, rim.rgb, rim.a * outline);
#endif
#ifdef SHELL
    shade.a *= outline;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
})";

// The seam's strength depends on the distance to the nearest edge of the face in pixels: full up
// to 0.2, half at 0.7 and gone from 1.2. With a mask, a pixel appears once revealed reaches the
// mask's red value, and the mask takes precedence over the plain sweep along x.
constexpr const char* kFragmentShader = R"(
in vec4 shade;
in vec2 place;
uniform sampler2D picture, mask;
uniform vec2 pictureOffset;
uniform float seams, falloff, revealed;
out vec4 result;

void main() {
    result = shade;
#ifdef PICTURE
    result *= texture(picture, place + pictureOffset);
#endif
#ifdef SEAMS
    // A border a pixel wide, with soft edges: it hides the steps where two faces meet.
    vec2 pixels = (0.5 - abs(place - 0.5)) / fwidth(place);
    result.rgb *= 1.0 - seams * clamp(1.2 - min(pixels.x, pixels.y), 0.0, 1.0);
#endif
#ifdef HALO
    result.a *= pow(max(1.0 - place.y, 1e-4), falloff) * min(place.y * 16.0, 1.0);
#endif
#ifdef SOLID
    result.a = 1.0;
#endif
#ifdef MASK
    vec4 turn = texture(mask, place);
    if (turn.r > revealed || turn.a < 0.5) discard;
#elif defined(REVEAL)
    if (place.x > revealed) discard;
#endif
})";

Vec4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// The result serves both as the key of a program and as the head of its sources. The tests run in
// a fixed order, so materials with the same features share one program.
std::string SwitchesOf(const Material& material) {
    std::string switches;
    if (material.shading == Shading::Lit) switches += "#define LIT\n";
    if (material.shading == Shading::Shell) switches += "#define SHELL\n";
    if (material.shading == Shading::Halo) switches += "#define HALO\n";
    if (material.blend == Blend::Opaque) switches += "#define SOLID\n";
    if (material.texture) switches += "#define PICTURE\n";
    if (material.seams > 0) switches += "#define SEAMS\n";
    if (material.revealMask) switches += "#define MASK\n";
    if (material.Revealed() < 1) switches += "#define REVEAL\n";
    return switches;
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

void MeshPass::Draw(const Camera& camera, const Sight& sight, bool multisample) {
    const PixelRect area = Gather(camera, sight);
    // With nothing in sight the area comes out negative, and neither the sheet nor the GL state is
    // touched.
    if (area.width <= 0 || area.height <= 0) return;
    // Without the sheet only depth is cleared, so the meshes go over what has already been drawn.
    multisample ? target_.Begin(Window::Viewport(), area) : glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    for (const Call& call : calls_) {
        UseMaterial(MaterialOf(*call.batch), camera);
        Draw(call);
    }
    // See-through materials turn depth writes off, and glClear obeys that mask: left off, it would
    // keep the next clear from resetting the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (multisample) target_.End();
}

// Renews the time of both pictures. The entries hold weak pointers, so they do not keep a texture
// alive, and a new texture at an old address simply replaces the entry.
void MeshPass::KeepTextures(const Material& material) {
    for (const std::shared_ptr<Texture>& texture : {material.texture, material.revealMask}) {
        if (texture) textureUses_[texture.get()] = {texture, Time::Real()};
    }
}

void MeshPass::ReleaseIdleTextures() {
    const double now = Time::Real();
    // Looks at most once a second. If the clock has gone back, the second test fails and the
    // search runs at once instead of waiting for the old time to return.
    if (now < lastRelease_ + 1 && now >= lastRelease_) return;
    lastRelease_ = now;
    bool released = false;
    // An entry leaves when its texture has died or has not been renewed for ten seconds. A texture
    // that is drawn later is entered again by KeepTextures.
    std::erase_if(textureUses_, [&](const auto& entry) {
        const std::shared_ptr<const Texture> texture = entry.second.texture.lock();
        if (texture && std::abs(now - entry.second.seconds) < kIdleSeconds) return false;
        if (texture) texture->Release();
        released |= texture != nullptr;
        return true;
    });
    if (released) Device::ReturnFreedMemory();
}

PixelRect MeshPass::Gather(const Camera& camera, const Sight& sight) {
    calls_.clear();
    visible_.clear();
    // Starts inside out, so the first outline replaces it whole: one from 0.2 to 0.5 gives min(1,
    // 0.2) and max(0, 0.5).
    Rect covered{Vec2(1), Vec2(0)};
    for (MeshBatch* batch : InDrawingOrder(camera)) {
        const std::size_t first = visible_.size();
        bool isFramed = false;
        for (std::size_t i = 0; i < batch->bounds.size(); ++i) {
            if (!sight.Frames(batch->bounds[i])) continue;
            isFramed = true;
            // Being framed is enough to keep the textures, so something hidden behind another
            // object for a while does not lose its pictures.
            if (sight.IsOccluded(batch->bounds[i])) continue;
            visible_.push_back(batch->instances[i]);
            const Rect outline = sight.Outline(batch->bounds[i]);
            covered = {glm::min(covered.min, outline.min), glm::max(covered.max, outline.max)};
        }
        if (isFramed && batch->material) KeepTextures(*batch->material);
        if (visible_.size() > first) calls_.push_back({batch, first, visible_.size() - first});
    }
    const PixelRect viewport = Window::Viewport();
    const Vec2 pixels(viewport.width, viewport.height);
    // Clamps to the viewport and rounds outwards, so pixels that are partly covered count. On a
    // width of 802, 0.25 to 0.5 runs from 200.5 to 401 and gives 200 to 401, a width of 201. With
    // nothing visible, low lies at the far corner and high at zero.
    const glm::ivec2 low = glm::floor(glm::max(covered.min, 0.f) * pixels),
                     high = glm::ceil(glm::min(covered.max, 1.f) * pixels);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

const Material& MeshPass::MaterialOf(const MeshBatch& batch) const {
    return batch.material ? *batch.material : plain_;
}

std::vector<MeshBatch*> MeshPass::InDrawingOrder(const Camera& camera) const {
    std::vector<MeshBatch*> batches;
    for (const auto& batch : MeshBatches::Current()) {
        if (HasLayer(camera.layers, batch->layer) && MaterialOf(*batch).Revealed() > 0) batches.push_back(batch.get());
    }
    const Vec3 eye = camera.GetNode()->Position();
    // Solid batches come first, then the material's order decides. See-through ones of equal order
    // go from far to near: distances 10 and 3 sort as -10 and -3. The first sphere stands for its
    // whole batch, and there is one, because Current leaves out empty batches. Equal keys keep the
    // order of Current.
    std::ranges::stable_sort(batches, {}, [&](const MeshBatch* batch) {
        const Material& material = MaterialOf(*batch);
        const bool isSeeThrough = material.blend != Blend::Opaque;
        return std::tuple(isSeeThrough, material.order,
                          isSeeThrough ? -glm::distance(eye, batch->bounds[0].centre) : 0.f);
    });
    return batches;
}

void MeshPass::UseMaterial(const Material& material, const Camera& camera) {
    const std::string switches = SwitchesOf(material);
    // Looking first avoids joining the long sources for a program that exists. The shaders are
    // compiled only in Use, which must come before the uniforms are set. Variants lack some of
    // these uniforms, and Set ignores those.
    if (!programs_.contains(switches))
        programs_.try_emplace(switches, switches + kVertexShader, switches + kFragmentShader);
    gl::Program& program = programs_.at(switches);
    program.Use();

    const Node& eye = *camera.GetNode();
    program.Set("viewProjection", camera.Projection() * camera.View());
    // The shader computes eye.xyz - world * eye.w, so w = 1 gives a direction from the point to
    // the camera, and w = 0 gives the same direction everywhere.
    program.Set("eye", camera.orthographic ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1));
    program.Set("cameraUp", eye.Up());
    // The sun's direction is given relative to the camera and turned into world space here, so the
    // light follows the camera's rotation.
    program.Set("towardsSun", eye.Rotation() * glm::normalize(camera.towardsSun));
    program.Set("sunlight", ToVector(camera.sunlight));
    program.Set("ambient", ToVector(camera.ambient));

    program.Set("color", ToVector(material.color));
    program.Set("rim", ToVector(material.rim));
    program.Set("glow", material.glow);
    program.Set("gloss", material.gloss);
    program.Set("falloff", material.falloff);
    program.Set("seams", material.seams);
    program.Set("revealed", material.Revealed());
    program.Set("pictureOffset", material.textureOffset);
    // The mask reads unit 1, while picture stays at unit 0, where samplers start after linking.
    program.Set("mask", 1);
    if (material.revealMask) material.revealMask->Bind(1);
    if (material.texture) material.texture->Bind(0);
    // Leaves unit 0 active whatever was bound last, as the overlay in SmoothTarget binds its
    // picture to the active unit and samples unit 0.
    glActiveTexture(GL_TEXTURE0);

    Switch(GL_CULL_FACE, !material.twoSided);
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    const bool adds = material.blend == Blend::Additive;
    // Alpha is blended separately so that the clear sheet ends up premultiplied: white at alpha
    // 0.5 leaves colour 0.5 and alpha 0.5. Additive colours leave the alpha alone, so the overlay
    // adds their light without dimming the window behind.
    glBlendFuncSeparate(GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, adds ? GL_ZERO : GL_ONE,
                        adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are tested against depth but do not write it, so they cannot hide one
    // another.
    glDepthMask(material.blend == Blend::Opaque);
}

void MeshPass::Draw(const Call& call) {
    MeshBatch& batch = *call.batch;
    batch.mesh->Bind();
    batch.instanceBuffer.Create();
    glBindBuffer(GL_ARRAY_BUFFER, batch.instanceBuffer.Id());
    // Replaces the buffer's whole contents, since the visible instances depend on the camera and
    // may differ at the next draw.
    glBufferData(GL_ARRAY_BUFFER, call.count * sizeof(MeshInstance), &visible_[call.first], GL_STREAM_DRAW);
    // Vector i of an instance goes to location 4 + i and starts at byte i * 16, so row2 is
    // location 6 at byte 32.
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vec4); ++i) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + i);
        glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(i * sizeof(Vec4)));
        // Steps on once per instance; with the default of 0 the rows would change from vertex to
        // vertex.
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    // The null pointer is an offset of zero into the bound index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->GetGeometry().indices.size()),
                            GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(call.count));
    gl::CountDrawCall();
}

}  // namespace engine
