/*
 * Shows the consent screen and returns the player's choices through the request's callback. Open
 * builds the chosen layout, and Begin makes a row with a toggle for each service in the settings.
 * The toggles write straight into request_.choices, so the answer is ready at any moment. Both
 * ways to answer end in SaveChoices, which closes the screen and hands the choices over.
 */
#include "desktop/services/ConsentScreen.h"

#include "desktop/GameFreeze.h"
#include "desktop/services/StandIn.h"
#include "engine/os/Links.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/metadata/IApplicationMetadataService.h"

using namespace engine;

namespace desktop {

void ConsentScreen::Describe(TypeBuilder<ConsentScreen>& type) {
    type.Field("summary", &ConsentScreen::summary)
        .Field("details", &ConsentScreen::details)
        .Field("rows", &ConsentScreen::rows)
        .Field("rowTemplate", &ConsentScreen::rowTemplate)
        .Method("ShowChoices", &ConsentScreen::ShowChoices)
        .Method("AnswerAll", &ConsentScreen::AnswerAll)
        .Method("SaveChoices", &ConsentScreen::SaveChoices)
        .Method("OpenPrivacyPolicy", &ConsentScreen::OpenPrivacyPolicy);
}

void ConsentScreen::Open(Request request) {
    const Ref<Node> node = Instantiate(Template::Load("templates/desktop/consent#" + request.layout));
    node->SetPersistent(true);
    node->Get<ConsentScreen>()->Begin(std::move(request));
}

void ConsentScreen::Begin(Request request) {
    // The rows below read and change request_.choices, so the request is stored first.
    request_ = std::move(request);
    for (const JsonValue& service : StandIn::Settings("consent")["services"].Items()) {
        const std::string id = service["id"].AsString();
        const Ref<Node> row = Instantiate(rowTemplate, rows);
        row->SetName(service["name"].AsString());
        row->Child("Icon")->Get<Image>()->sprite = Sprite::Load(service["icon"].AsString());
        row->Child("Title")->Get<Label>()->SetKey(service["textKey"].AsString());

        const Ref<Toggle> toggle = row->Child("Toggle")->Get<Toggle>();
        // Indexing adds a service that the request did not mention as not allowed, so AnswerAll
        // reaches it too. With choices {a: true} and services a and b, the map becomes {a: true,
        // b: false}. Setting silently keeps onChange for the player's own changes.
        toggle->SetOnSilently(request_.choices[id]);
        toggle->onChange.Add(this, [this, id](bool allowed) { request_.choices[id] = allowed; });
    }
    if (request_.showsChoices) ShowChoices();

    if (request_.freezesGame) GameFreeze::Begin();
}

void ConsentScreen::ShowChoices() {
    summary->SetActive(false);
    details->SetActive(true);
}

void ConsentScreen::AnswerAll(bool allowed) {
    // The toggles are left as they were, since the screen closes right after.
    for (auto& [id, choice] : request_.choices) choice = allowed;
    SaveChoices();
}

void ConsentScreen::SaveChoices() {
    // The same flag decided on the freeze in Begin, so each Begin of the freeze gets its End.
    if (request_.freezesGame) GameFreeze::End();
    GetNode()->SetActive(false);
    GetNode()->Destroy();
    // The callback comes after the freeze has ended and the screen is hidden. It has to be set,
    // since calling an empty std::function throws.
    request_.answered(request_.choices);
}

void ConsentScreen::OpenPrivacyPolicy() const {
    // Without the metadata service the button does nothing.
    if (const auto metadata = Core::GetService<Velmora::Metadata::IApplicationMetadataService>()) {
        Links::Open(metadata->GetPrivacyPolicyUrl());
    }
}

}  // namespace desktop
