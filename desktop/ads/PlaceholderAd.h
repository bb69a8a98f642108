#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace desktop {

// What the player sees in place of a full-screen ad. It runs on real time while game time stands still, and can be
// closed at any moment.
class PlaceholderAd final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlaceholderAd>& type);

    static engine::Ref<PlaceholderAd> Open(float seconds, bool isRewarded);
    // The one on screen, if any.
    static engine::Ref<PlaceholderAd> Current();

    bool IsComplete() const { return elapsed_ >= seconds_; }
    void Close();

    engine::Delegate<> Clicked;
    engine::Delegate<> Completed;
    engine::Delegate<> Closed;

private:
    void Begin(float seconds, bool isRewarded);
    void OnUpdate() override;
    void ShowProgress() const;

    engine::List<engine::Ref<engine::Node>> creatives_;
    engine::List<engine::Ref<engine::Node>> rewardNotes_;
    engine::Ref<engine::Node> playing_;
    engine::Ref<engine::Node> finished_;
    engine::Ref<engine::Image> bar_;
    engine::Ref<engine::Label> countdown_;

    engine::Ref<engine::Node> creative_;
    float seconds_ = 0;
    float elapsed_ = 0;
};

}  // namespace desktop
