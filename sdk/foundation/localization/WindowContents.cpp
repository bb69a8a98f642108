/*
 * Gives labels typed access to their entries, and carries a dialog's older plain fields over into
 * its localized contents. OnValidate passes each pair of key and parameters to MoveInto, which
 * empties them as it goes, so that running it again does not overwrite later edits.
 */
#include "sdk/foundation/localization/WindowContents.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::UI {
namespace {

using Localization::LocalizedEntry;

void MoveInto(Localization::LocalizedText& content, std::string& key, std::vector<std::string>& parameters) {
    // A new entry, not a change to the old one, which other texts may share. An empty key leaves
    // the present entry in place.
    if (!key.empty()) content.localizedEntry = std::make_shared<LocalizedEntry>(std::exchange(key, {}));
    if (!parameters.empty()) content.localizedTextParams.clear();
    for (const std::string& parameter : std::exchange(parameters, {})) {
        // The older parameters are raw texts, hence false.
        content.localizedTextParams.push_back(std::make_shared<LocalizedEntry>(parameter, false));
    }
    content.MarkDirty();
}

}  // namespace

std::vector<std::shared_ptr<LabelText>> LabelContent::LabelTextParams() const {
    std::vector<std::shared_ptr<LabelText>> parameters;
    // An entry of another class becomes null but keeps its position.
    for (const Entry& entry : localizedTextParams) parameters.push_back(std::dynamic_pointer_cast<LabelText>(entry));
    return parameters;
}

void LabelContent::SetLabelTextParams(const std::vector<std::shared_ptr<LabelText>>& parameters) {
    localizedTextParams.assign(parameters.begin(), parameters.end());
    MarkDirty();
}

void MessageDialogContent::Describe(engine::TypeBuilder<MessageDialogContent>& type) {
    using Content = MessageDialogContent;
    type.Field("titleContent", &Content::titleContent)
        .Field("textContent", &Content::textContent)
        .Field("buttonsContent", &Content::buttonsContent)
        .Field("buttonToPressWhenHiding", &Content::buttonToPressWhenHiding)
        .Field("title", &Content::title)
        .Field("titleParams", &Content::titleParams)
        .Field("text", &Content::text)
        .Field("textParams", &Content::textParams)
        .Field("buttons", &Content::buttons)
        .Field("buttonParams", &Content::buttonParams);
}

void MessageDialogContent::OnValidate() {
    MoveInto(titleContent, title, titleParams);
    MoveInto(textContent, text, textParams);
    if (buttons.empty()) return;

    // Older buttons replace the whole list. With three buttons and one parameter list, the resize
    // adds two empty lists, so the index below stays in range for both.
    buttonsContent = std::vector<Localization::LocalizedText>(buttons.size());
    buttonParams.resize(buttons.size());
    for (std::size_t index = 0; index < buttons.size(); ++index)
        MoveInto(buttonsContent[index], buttons[index], buttonParams[index]);
    // MoveInto leaves empty strings behind. Without this, the next validation would still count
    // them and replace the contents with blank buttons.
    buttons.clear();
    buttonParams.clear();
}

}  // namespace Velmora::UI
