/*
 * Gathers polygons into batches by brush and sends them to GL in one go. Add() stores vertices in
 * one shared array and lets BatchFor() choose which batch gets the indices; Flush() uploads both,
 * then draws the batches in order. The depth test is off, so batch order alone decides what covers
 * what. Begin() must set the pixel size before the first Add(), because both the grid and the
 * shaders depend on it.
 */
#include "engine/draw/DrawList.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/draw/Atlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr glm::ivec2 kGrid{144, 256};

// Positions arrive in pixels and leave in GL's -1 to 1 range: at a width of 1080, x = 270 becomes
// -0.5. Texture coordinates arrive in texels, so polygons need not know how large the texture is
// until it is drawn.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
uniform vec2 textureSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texel / textureSize;
    tint = color;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFillShader = R"(
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

constexpr const char* kPictureShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

// With straightAlpha at 1 the sampled colour is multiplied by its own alpha, to suit the
// premultiplied blending in Flush(); at 0 the factor is 1 and the colour stays as it is.
constexpr const char* kFilterShader = R"(
uniform sampler2D picture;
uniform float greyscale;
uniform float straightAlpha;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    vec4 c = texture(picture, uv);
    c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), greyscale) * mix(1.0, c.a, straightAlpha);
    result = c * tint;
})";

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

DrawList::DrawList()
    : fillProgram_(kVertexShader, kFillShader),
      pictureProgram_(kVertexShader, kPictureShader),
      filterProgram_(kVertexShader, kFilterShader) {}

void DrawList::Begin(glm::ivec2 pixels) {
    pixels_ = pixels;
    vertices_.clear();
    batches_.clear();
    // Batch 0 everywhere means that nothing stands in the way, so the search in BatchFor() starts
    // at the first batch.
    topBatch_.assign(kGrid.x * kGrid.y, 0);
}

void DrawList::Add(const Brush& brush, std::span<const Vertex> polygon) {
    if (polygon.size() < 3) return;
    const auto first = std::uint32_t(vertices_.size());
    glm::vec2 low = polygon[0].position, high = low;
    for (const Vertex& vertex : polygon) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        // Conversion to bytes cuts off the fraction, so adding 0.5 rounds: 0.5 becomes 128. The
        // clamp keeps the value within a byte.
        vertices_.push_back({vertex.position, vertex.texel, glm::clamp(vertex.color, 0.f, 1.f) * 255.f + 0.5f});
    }
    std::vector<std::uint32_t>& indices = BatchFor(brush, low, high).indices;
    // A fan from the first vertex, which is why polygons must be convex: four corners give 0 1 2
    // and 0 2 3. Indices count from the start of the shared vertex array, not from the batch.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

DrawList::Batch& DrawList::BatchFor(const Brush& brush, glm::vec2 low, glm::vec2 high) {
    const auto cellOf = [&](glm::vec2 point) {
        // Points outside the canvas count towards the cells at its edge.
        return glm::clamp(glm::ivec2(point * glm::vec2(kGrid) / glm::vec2(pixels_)), glm::ivec2(0), kGrid - 1);
    };
    const glm::ivec2 from = cellOf(low), to = cellOf(high);
    const auto row = [&](int y) { return std::span(&topBatch_[y * kGrid.x + from.x], to.x - from.x + 1); };

    std::uint16_t index = 0;
    // The highest batch under the polygon is the earliest that it may join, since an earlier one
    // would be drawn beneath it. With a fill in batch 0 and a picture over it in batch 1, another
    // fill joins batch 0 if it misses the picture's cells, but opens batch 2 if it touches them.
    // Sharing a cell without really overlapping costs at most an extra batch.
    for (int y = from.y; y <= to.y; ++y) index = std::max(index, std::ranges::max(row(y)));
    while (index < batches_.size() && batches_[index].brush != brush) ++index;
    if (index == batches_.size()) batches_.push_back({brush});
    // The index is no lower than what these cells held, so their values only grow until the next
    // Begin().
    for (int y = from.y; y <= to.y; ++y) std::ranges::fill(row(y), index);
    return batches_[index];
}

int DrawList::Flush(Atlas& atlas) {
    const int calls = int(batches_.size());
    if (calls == 0) return 0;
    Upload();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Colours are already multiplied by alpha, hence GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t offset = 0;
    for (const Batch& batch : batches_) {
        Apply(batch.brush, atlas);
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_INT, Offset(offset));
        gl::CountDrawCall();
        // GL takes the start within the index buffer in bytes. This relies on Upload() joining the
        // indices in the same batch order.
        offset += batch.indices.size() * sizeof(std::uint32_t);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // Empties the list but keeps the size, so more can be added after a flush in the middle of a
    // frame.
    Begin(pixels_);
    return calls;
}

void DrawList::Upload() {
    const bool isNew = vertexArray_.Create();
    vertexBuffer_.Create();
    indexBuffer_.Create();
    // Bound before the buffers because the vertex array records the index buffer binding and, in
    // glVertexAttribPointer(), the vertex buffer bound at that moment. The attributes therefore
    // need setting only when it is new.
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Id());
    if (isNew) {
        constexpr GLsizei kStride = sizeof(PackedVertex);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(PackedVertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(PackedVertex, texel)));
        // GL_TRUE maps the bytes 0 to 255 back to 0 to 1 for the shader.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(PackedVertex, color)));
        for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    }
    std::vector<std::uint32_t> indices;
    for (const Batch& batch : batches_) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void DrawList::Apply(const Brush& brush, Atlas& atlas) {
    const bool isPicture = brush.kind == Brush::Kind::Picture;
    const bool straightAlpha = brush.texture && !brush.texture->GetOptions().premultiply;
    // The filter shader is kept for pictures that need grey or premultiplying; the rest use the
    // shorter one. Atlas pictures were premultiplied when added, so only a texture can ask for
    // straightAlpha.
    gl::Program& program = !isPicture                         ? fillProgram_
                           : brush.greyscale || straightAlpha ? filterProgram_
                                                              : pictureProgram_;
    program.Use();
    program.Set("targetSize", glm::vec2(pixels_));
    (brush.kind == Brush::Kind::Opaque ? glDisable : glEnable)(GL_BLEND);
    if (!isPicture) return;

    // The atlas is bound as it is at this moment, so its contents must not be wiped between Add()
    // and Flush().
    brush.texture ? brush.texture->Bind() : atlas.Bind();
    program.Set("textureSize", glm::vec2(brush.texture ? brush.texture->Size() : atlas.Size()));
    program.Set("greyscale", float(brush.greyscale));
    program.Set("straightAlpha", float(straightAlpha));
}

}  // namespace engine
