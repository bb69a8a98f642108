#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace Pendrel {

// Points that rise from where they were made, and remove themselves.
class FloatingScore : public engine::Component {
public:
    void Show(std::string text, engine::Vec3 position);

protected:
    explicit FloatingScore(float fadeSeconds) : fadeSeconds_(fadeSeconds) {}

private:
    float fadeSeconds_;
};

// "40", or "40x2" from the second merge of a chain on.
std::string ComboText(int points, int combo);

class WorldScoreLable final : public FloatingScore {
public:
    WorldScoreLable() : FloatingScore(0.5f) {}
};

class MergeText final : public FloatingScore {
public:
    MergeText() : FloatingScore(0.3f) {}
};

}  // namespace Pendrel
