/*
 * Builds the engine nodes for a parsed page and runs them as a looping banner or as a full-screen
 * page that freezes the game. Open fills a node tree from templates, one piece per block, and only
 * then adds it to the scene. OnUpdate keeps the progress display of a full-screen page in step
 * with its clip. Close undoes what Open did and reports whether the clip had ended, the same flag
 * that shows a rewarded page as earned.
 */
#include "desktop/crosspromo/WebPageView.h"

#include "desktop/GameFreeze.h"
#include "engine/core/Format.h"
#include "engine/core/Static.h"
#include "engine/os/Files.h"
#include "engine/reflect/TextValues.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoDecoder.h"
#include "sdk/crosspromo/codecs/GifDecoder.h"

using namespace engine;

namespace desktop {
namespace {

using Kind = WebPage::Kind;

// The full-screen page opened last. A banner is not kept here.
Static<Ref<WebPageView>> current;

Template Piece(std::string_view name) {
    return Template::Load(Concat("templates/desktop/web_page#", name));
}

}  // namespace

void WebPageView::Describe(TypeBuilder<WebPageView>& type) {
    type.Field("ground", &WebPageView::ground_)
        .Field("body", &WebPageView::body_)
        .Field("playing", &WebPageView::playing_)
        .Field("finished", &WebPageView::finished_)
        .Field("promise", &WebPageView::promise_)
        .Field("earned", &WebPageView::earned_)
        .Field("bar", &WebPageView::bar_)
        .Method("Click", [](WebPageView& view) { view.Clicked(nullptr); })
        .Method("Close", &WebPageView::Close);
}

Ref<WebPageView> WebPageView::Open(const WebPage& page, Form form) {
    // Built apart from the scene, so that nothing is left of a page that fails.
    std::unique_ptr<Node> node = Piece(form == Form::Banner ? "banner" : "fullscreen").Build();
    const Ref<WebPageView> view = node->Get<WebPageView>();
    // PlayClip reads the form to decide on looping, so it is set before Fill.
    view->form_ = form;
    view->Fill(page);
    Scene::Add(std::move(node))->SetPersistent(true);

    // This waits until Fill has succeeded: a page that throws has then neither become the current
    // one nor frozen the game.
    if (form != Form::Banner) {
        current = view;
        view->ShowProgress();
        GameFreeze::Begin();
    }
    return view;
}

Ref<WebPageView> WebPageView::Current() {
    return *current;
}

void WebPageView::Fill(const WebPage& page) {
    if (!page.background.empty()) ground_->look.fill = ParseColor(page.background);
    for (const WebPage::Block& block : page.blocks) AddBlock(block);
}

void WebPageView::AddBlock(const WebPage::Block& block) {
    // The text of the kind picks the template piece, so a new Kind needs a piece to match.
    const Ref<Node> node = body_->Adopt(Piece(Value::Of(block.kind).ToText()).Build(body_));
    if (const Ref<Button> button = node->Find<Button>()) {
        // The handler holds its own copy of the block, as the page may be gone by the time of a
        // tap. Clicked gets a pointer to that copy.
        button->onClick.Add(this, [this, block] { Clicked(block.kind == Kind::Game ? &block : nullptr); });
    }
    if (block.kind == Kind::Video) return PlayClip(block.file, node);
    if (block.kind == Kind::Picture) {
        const auto picture =
            std::make_shared<Texture>(Velmora::CrossPromo::Codecs::DecodeStillPicture(Files::Read(block.file)));
        node->Get<Image>()->sprite = Sprite::FromTexture(picture);
        return;
    }

    node->FindInChildren<Label>()->SetText(block.text);
    if (block.kind != Kind::Game) return;
    node->Child("Icon")->Get<Image>()->sprite = Sprite::Find("emoji:" + block.icon);
    node->Child(block.isInstalled ? "Open" : "Get")->SetActive(true);
}

void WebPageView::PlayClip(const std::string& file, const Ref<Node>& node) {
    // This decoder lives only for this call. It gives the length for the progress bar and a
    // picture to show until the player draws its own.
    VideoDecoder decoder(file);
    clipSeconds_ = decoder.Duration();
    clip_ = node->Add<VideoPlayer>();
    clip_->target->SetBitmap(decoder.Picture());
    clip_->loop = form_ == Form::Banner;
    clip_->SetFile(file);
    clip_->Ended.Add(this, [this] { hasClipEnded_ = true; });
    node->Get<Image>()->sprite = Sprite::FromTexture(clip_->target);
}

void WebPageView::OnUpdate() {
    if (form_ != Form::Banner) ShowProgress();
}

void WebPageView::ShowProgress() const {
    // A page without a clip counts as finished from the start, but not as earned, since
    // hasClipEnded_ stays false.
    const bool isPlaying = clip_ && clip_->IsPlaying();
    playing_->SetActive(isPlaying);
    finished_->SetActive(!isPlaying);
    promise_->SetActive(form_ == Form::Rewarded);
    earned_->SetActive(form_ == Form::Rewarded && hasClipEnded_);
    // At 5 seconds of a 20-second clip the bar is filled to 0.25. A length of zero is left out to
    // avoid dividing by it.
    if (isPlaying && clipSeconds_ > 0) bar_->fillAmount = static_cast<float>(clip_->Position() / clipSeconds_);
}

void WebPageView::Close() {
    // A node that is already being destroyed is left alone, so a repeated call neither ends the
    // freeze twice nor reports Closed twice.
    if (GetNode()->IsDoomed()) return;
    if (form_ != Form::Banner) GameFreeze::End();
    // A newer full-screen page may have taken the place, and closing the older one must not clear
    // it.
    if (Current() == this) current = nullptr;
    GetNode()->SetActive(false);
    GetNode()->Destroy();
    // This comes last, so a handler that opens the next page finds the freeze ended and the old
    // page no longer current.
    Closed(hasClipEnded_);
}

}  // namespace desktop
