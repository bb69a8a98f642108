#pragma once

#include <string>

#include "game/state/Singleton.h"

namespace game {

// What a social platform answers to a login or a share.
struct SocialResult {
    bool succeeded = false;
    std::string rawResponse;
};

// Lets the player share a picture of the planet.
class ShareManager : public Singleton<ShareManager> {
public:
    static void Describe(engine::TypeBuilder<ShareManager>& type);

    void AskTakeScreensShotAndShareToFB();
    void TakeScreensShotAndShareToFB() { StartRoutine(Share(), "Share"); }

    void LoginCallBack(const SocialResult& result);
    void ShareCallBack(const SocialResult& result);

    engine::Ref<engine::Node> g_ShareCamera;                       // frames the picture; shown only while it is taken
    engine::List<engine::Ref<engine::Component>> hiddenInPicture;  // the canvases of the interface

private:
    engine::Routine Share();
    void Frame(bool forPicture);
};

}  // namespace game
