#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/state/Forward.h"

namespace game {

// Puts a text into the label on its node: as the whole text, or in place of a placeholder within it. For the whole
// text, the label's own `key` is shorter.
class LocalizationUIText : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LocalizationUIText>& type);

    void RefreshText();
    void ReplacementText();

    std::string key;
    bool IsReplacementText = false;
    std::string TextToReplace;

private:
    void OnStart() override { RefreshText(); }
};

// Every label is sharp at any size, so large and small texts need no different treatment.
class LocalizationUITextSdf final : public LocalizationUIText {};

}  // namespace game
