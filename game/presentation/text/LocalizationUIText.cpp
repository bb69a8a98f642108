/*
 * Fills the label on the same node from a text key when the component starts or RefreshText is
 * called, either whole or by swapping out a placeholder.
 */
#include "game/presentation/text/LocalizationUIText.h"

#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "game/presentation/text/LocalizationManager.h"

namespace game {

using namespace engine;

void LocalizationUIText::Describe(TypeBuilder<LocalizationUIText>& type) {
    type.Field("key", &LocalizationUIText::key)
        .Field("IsReplacementText", &LocalizationUIText::IsReplacementText)
        .Field("TextToReplace", &LocalizationUIText::TextToReplace);
}

void LocalizationUIText::RefreshText() {
    if (IsReplacementText) {
        ReplacementText();
    } else {
        GetNode()->Get<Label>()->SetText(GetText(key));
    }
}

void LocalizationUIText::ReplacementText() {
    if (TextToReplace.empty()) return;
    const Ref<Label> label = GetNode()->Get<Label>();
    // Works on what the label shows now, so the placeholder must still be in it: once replaced, it
    // is not found again.
    label->SetText(Replace(label->Text(), TextToReplace, GetText(key)));
}

}  // namespace game
