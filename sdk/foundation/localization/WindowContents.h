#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/foundation/localization/LocalizedText.h"

// What the window layer's labels and message dialogs show.
namespace Velmora::UI {

class LabelText : public Localization::LocalizedEntry {
public:
    using LocalizedEntry::LocalizedEntry;
};

// A text whose entries can be read as LabelText. One of another class reads as null.
class LabelContent : public Localization::LocalizedText {
public:
    using LocalizedText::LocalizedText;

    std::shared_ptr<LabelText> GetLabelText() const { return std::dynamic_pointer_cast<LabelText>(localizedEntry); }
    std::vector<std::shared_ptr<LabelText>> LabelTextParams() const;
    void SetLabelTextParams(const std::vector<std::shared_ptr<LabelText>>& parameters);
};

class MessageDialogContent {
public:
    static void Describe(engine::TypeBuilder<MessageDialogContent>& type);

    // Moves the older plain fields into the localized contents.
    void OnValidate();

    Localization::LocalizedText titleContent;
    Localization::LocalizedText textContent;
    std::vector<Localization::LocalizedText> buttonsContent;
    int buttonToPressWhenHiding = 0;

    // The older form: keys, and raw parameters.
    std::string title;
    std::vector<std::string> titleParams;
    std::string text;
    std::vector<std::string> textParams;
    std::vector<std::string> buttons;
    std::vector<std::vector<std::string>> buttonParams;
};

namespace DefinedWindows {
class MessageDialogContent : public UI::MessageDialogContent {};
}  // namespace DefinedWindows

}  // namespace Velmora::UI
