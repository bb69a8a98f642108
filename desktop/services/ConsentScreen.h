#pragma once

#include <functional>
#include <map>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/ui/Toggle.h"

namespace desktop {

// Whether the player allows each data-processing service, by the service's id.
using ConsentChoices = std::map<std::string, bool>;

// The screen on which the player answers for the services that the stand-ins' settings list.
class ConsentScreen final : public engine::Component {
public:
    struct Request {
        std::string layout;  // a template of templates/desktop/consent
        bool showsChoices = false;
        bool freezesGame = true;
        ConsentChoices choices;
        std::function<void(const ConsentChoices&)> answered;
    };

    static void Describe(engine::TypeBuilder<ConsentScreen>& type);
    static void Open(Request request);

    void ShowChoices();
    // These two close the screen.
    void AnswerAll(bool allowed);
    void SaveChoices();
    void OpenPrivacyPolicy() const;

    engine::Ref<engine::Node> summary;  // shown until the player wants to choose
    engine::Ref<engine::Node> details;
    engine::Ref<engine::Node> rows;
    engine::Template rowTemplate;

private:
    void Begin(Request request);

    Request request_;
};

}  // namespace desktop
