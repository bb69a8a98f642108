/*
 * Holds the lookups behind a material's settings: textures by path, named floats, the colour ramp
 * and the progress of a reveal. Describe exposes the settings by name, and the two textures go
 * through LoadTexture because they are given as paths. Revealed reads its progress from the same
 * named floats that SetFloat writes, so a reveal is driven by setting the float that revealBy
 * names.
 */
#include "engine/render/Material.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kRevealsNothing = 0.01f;

std::shared_ptr<Texture> LoadTexture(const std::string& path, Texture::Options options) {
    // Checked here so that a wrong path fails when it is set, whenever the decoding itself takes
    // place. The loader holds its own copy of the path, as it outlives this call.
    if (!Resources::Exists(path)) throw BitmapError("there is no picture " + path);
    return std::make_shared<Texture>([path] { return Bitmap::Decode(Resources::ReadText(path).value()); }, options);
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("color", &Material::color)
        .Field("ramp", &Material::ramp)
        .Property("texture",
                  [](Material& self, const std::string& path) { self.texture = LoadTexture(path, {.repeat = true}); })
        .Field("textureOffset", &Material::textureOffset)
        .Field("shading", &Material::shading)
        .Field("glow", &Material::glow)
        .Field("gloss", &Material::gloss)
        .Field("rim", &Material::rim)
        .Field("falloff", &Material::falloff)
        .Field("seams", &Material::seams)
        .Field("blend", &Material::blend)
        .Field("order", &Material::order)
        .Field("twoSided", &Material::twoSided)
        .Field("revealBy", &Material::revealBy)
        .Property("revealMask",
                  [](Material& self, const std::string& path) {
                      // Only red, the turn, and alpha, the shape, are used from a mask.
                      self.revealMask = LoadTexture(path, {.channels = Texture::Channels::RedAndAlpha});
                  })
        .Field("revealInverted", &Material::revealInverted)
        .Field("edgeColor", &Material::edgeColor)
        .Field("stars", &Material::stars)
        .Field("floats", &Material::floats_);
}

float Material::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.f : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats_.insert_or_assign(std::string(name), value);
}

Color Material::RampAt(float position) const {
    if (ramp.empty()) return Color::White();
    // Three colours and position 0.75 give place 1.5, halfway between the colours 1 and 2. At
    // position 1 the place is the last colour, and the minimum below stops the upper neighbour
    // from running past the end.
    const float place = Clamp01(position) * static_cast<float>(ramp.Count() - 1);
    const int below = static_cast<int>(place);
    return Lerp(ramp[below], ramp[std::min(below + 1, ramp.Count() - 1)], place - static_cast<float>(below));
}

float Material::Revealed() const {
    if (revealBy.empty()) return 1;
    const float value = GetFloat(revealBy);
    // Maps 0.01 to 0 and 1 to 1, so 0.505 is half way. When inverted, a float that was never set
    // counts as 0 and so shows everything.
    return InverseLerp(kRevealsNothing, 1, revealInverted ? 1 - value : value);
}

}  // namespace engine
