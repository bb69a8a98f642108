#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class Shading {
    Lit,
    Unlit,
    Shell,  // clear where it faces the camera, and ever stronger towards its outline
    Halo,   // for a ring: it turns to the camera and fades from the inside out
};

enum class Blend { Opaque, Alpha, Additive };

// How a surface looks. It is shared: a change shows on everything that wears it.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    // Named numbers, such as "_Cutoff". One that was never set is 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    // The ramp's colour at a position from 0 to 1; white without a ramp.
    Color RampAt(float position) const;

    // Colour: this times the mesh's, the texture's and the renderer's.
    Color color;
    List<Color> ramp;  // evenly spaced; each renderer picks its own place on it when it is given the material
    std::shared_ptr<Texture> texture;
    Vec2 textureOffset{0};

    // Light.
    Shading shading = Shading::Lit;
    float glow = 0;   // 1 ignores the light
    float gloss = 0;  // strength of the highlight
    Color rim = Color::Clear();
    float falloff = 3;  // the power by which a rim, shell or halo fades
    float seams = 0;    // how much darker the border of each face is

    // Transparency. See-through things are drawn after solid ones, by rising order.
    Blend blend = Blend::Opaque;
    int order = 0;
    bool twoSided = false;

    // Revealing. Every point has a turn from 0 to 1: the mask's red, or without a mask the mesh's u. It shows once the
    // float named here has passed its turn, so 0.01 shows nothing and 1 all. The mask's alpha cuts out the shape.
    std::string revealBy;
    std::shared_ptr<Texture> revealMask;
    bool revealInverted = false;  // 1 shows nothing and 0 all

    // Of a sky: `color` at its centre, this at its edges, and so many stars, which textureOffset moves.
    Color edgeColor = Color::Black();
    int stars = 0;

    // How far the revealing has come, from 0 to 1.
    float Revealed() const;

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
