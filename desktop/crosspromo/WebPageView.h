#pragma once

#include "desktop/crosspromo/WebPage.h"
#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "engine/ui/Box.h"
#include "engine/video/VideoPlayer.h"

namespace desktop {

// A creative's page on the screen, as a banner or over everything.
class WebPageView final : public engine::Component {
public:
    enum class Form { Banner, Fullscreen, Rewarded };

    static void Describe(engine::TypeBuilder<WebPageView>& type);
    // Throws if one of the page's media cannot be decoded. A full-screen page holds game time still.
    static engine::Ref<WebPageView> Open(const WebPage& page, Form form);
    // The full-screen one, if there is one.
    static engine::Ref<WebPageView> Current();

    void Close();

    // With the game that was tapped, or null for the page as a whole.
    engine::Delegate<const WebPage::Block*> Clicked;
    // Tells whether its clip had reached its end.
    engine::Delegate<bool> Closed;

private:
    void Fill(const WebPage& page);
    void AddBlock(const WebPage::Block& block);
    void PlayClip(const std::string& file, const engine::Ref<engine::Node>& node);
    void OnUpdate() override;
    void ShowProgress() const;

    engine::Ref<engine::Box> ground_;
    engine::Ref<engine::Node> body_;
    // These belong to the full-screen forms only.
    engine::Ref<engine::Node> playing_;
    engine::Ref<engine::Node> finished_;
    engine::Ref<engine::Node> promise_;
    engine::Ref<engine::Node> earned_;
    engine::Ref<engine::Image> bar_;

    Form form_ = Form::Banner;
    engine::Ref<engine::VideoPlayer> clip_;
    double clipSeconds_ = 0;
    bool hasClipEnded_ = false;
};

}  // namespace desktop
