/*
 * Confirms with the player in a popup, then runs a routine that swaps the interface for a special
 * camera, writes the view to a JPEG and passes that to the share sheet. Frame is called in pairs,
 * true before the picture and false after it, and the interface stays hidden until the second
 * call.
 */
#include "game/presentation/ShareManager.h"

#include "engine/os/Paths.h"
#include "engine/os/ShareSheet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"

namespace game {

using namespace engine;

void ShareManager::Describe(TypeBuilder<ShareManager>& type) {
    type.Field("g_ShareCamera", &ShareManager::g_ShareCamera)
        .Field("hiddenInPicture", &ShareManager::hiddenInPicture)
        .Method("AskTakeScreensShotAndShareToFB", &ShareManager::AskTakeScreensShotAndShareToFB);
}

void ShareManager::AskTakeScreensShotAndShareToFB() {
    GameManager::Instance()->OpenPopup(GetText("new_text_242"), GetText("new_text_243"),
                                       [this] { TakeScreensShotAndShareToFB(); });
}

void ShareManager::LoginCallBack(const SocialResult& result) {
    // The response holds the player's access token, so it stays out of the log.
    Console::Log(result.succeeded ? "Login succeeded." : "Login failed.");
    TakeScreensShotAndShareToFB();
}

void ShareManager::ShareCallBack(const SocialResult& result) {
    Console::Log(result.rawResponse);
}

Routine ShareManager::Share() {
    const Path file = Paths::Files() / "Share.jpg";
    Frame(true);
    // Lets frames pass with the canvases off, so that the capture doesn't catch the interface.
    co_await Seconds(0.5f);
    // The outcome is kept, not acted on here, so that Frame(false) brings the interface back even
    // when saving fails. The sheet then simply doesn't open.
    const bool saved = Guard("Taking the picture to share", [&] { Renderer::Capture().SaveJpeg(file); });
    co_await Seconds(0.5f);
    Frame(false);
    if (saved)
        ShareSheet::Open({.title = "Globaris!", .subject = "Build your Own Planet with Globaris!", .files = {file}});
}

void ShareManager::Frame(bool forPicture) {
    g_ShareCamera->SetActive(forPicture);
    for (const Ref<Component>& canvas : hiddenInPicture) canvas->SetEnabled(!forPicture);
}

}  // namespace game
