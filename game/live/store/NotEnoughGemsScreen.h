#pragma once

#include "game/state/Singleton.h"

namespace game {

// The popup that a gem price opens when the balance is too small. It offers three packs, and gems for a video.
class NotEnoughGemsScreen : public Singleton<NotEnoughGemsScreen> {
public:
    static void Describe(engine::TypeBuilder<NotEnoughGemsScreen>& type);

    // The video is offered at every second opening, and again after one was watched.
    void OnScreen();
    void Close();

    void FreeBtn();
    // Items 1 to 3
    void TakeItem(int item);

    // Set in the scene
    engine::Ref<engine::Node> NotEnoughGemsScreenObj, Item1RVObj;
    int freeValue = 3, item1Value = 0, item2Value = 0, item3Value = 0;
    engine::Ref<engine::Label> freeTxt, item1Txt, item2Txt, item3Txt;

private:
    void OnStart() override;
    void FreeBtnComplete();

    bool isRVButton = true;
};

}  // namespace game
