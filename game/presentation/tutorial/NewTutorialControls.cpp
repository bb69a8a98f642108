// The controls that the tutorial locks, and those that it reveals in stages.

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/hud/UIManager.h"
#include "game/presentation/tutorial/NewTutorial.h"
#include "game/state/util/Views.h"

namespace game {

using namespace engine;

namespace {

// Appends to what found already holds, so the buttons listed in the scene keep their place at the
// front.
template <class T>
void AddAllWithin(const NodeList& roots, List<Ref<T>>& found) {
    for (const Ref<Node>& root : roots) {
        for (const Ref<T>& component : root->FindAllInChildren<T>()) found.push_back(component);
    }
}

template <class T>
void EnableAll(const List<Ref<T>>& components, bool enabled) {
    for (const Ref<T>& component : components) {
        if (component) component->SetEnabled(enabled);
    }
}

// The count is a number of entries, not an index: 3 shows entries 0 to 2 and hides the rest, 0
// hides all, and a count beyond the end shows the whole list.
void ShowFirst(const NodeList& nodes, int count) {
    for (int i = 0; i < nodes.Count(); ++i) SetActiveIfPresent(nodes[i], i < count);
}

}  // namespace

// The shared buttons are added to all three lists, and before the check for a HUD, so a lock on
// any one of these worlds covers them even if its HUD is absent. Another call would append
// everything again.
void NewTutorial::GatherControls() {
    const auto gather = [this](World world, ButtonList& buttons, ScrollList& scrollViews) {
        AddAllWithin(sharedControls, buttons);
        const Ref<WorldHud> hud = WorldHud::Of(world);
        if (!hud) return;
        for (const auto& tab : hud->i_BottomUIButtons) buttons.push_back(tab->GetNode()->Get<Button>());
        AddAllWithin(hud->groups, scrollViews);
    };
    gather(World::Earth, allBtnsList, allScrollRectList);
    gather(World::Earth2, allBtnsList2, allScrollRectList2);
    gather(World::Mars, allBtnsList3, allScrollRectList3);
}

void NewTutorial::OnOffScroll(bool isBool) {
    for (const auto* buttons : {&allBtnsList, &allBtnsList2, &allBtnsList3}) EnableAll(*buttons, isBool);
    for (const auto* views : {&allScrollRectList, &allScrollRectList2, &allScrollRectList3}) EnableAll(*views, isBool);
}

void NewTutorial::OnOffButtons(bool isBool, bool ResetTapAndHold2) {
    OnOffScroll(isBool);
    for (const NodeRef& veil : ScrollbarObjList) veil->SetActive(!isBool);
    if (ResetTapAndHold2) UIManager::Instance()->ResetTapAndHold2();
}

void NewTutorial::OnOffButtons(const std::string& isString) {
    const auto lock = [&](World world, const ButtonList& buttons, const ScrollList& scrollViews) {
        if (world != ActiveWorld()) return;
        for (const Ref<Button>& button : buttons) {
            // A matching button is enabled even if an earlier lock disabled it, so a second call
            // can move the permission to another button with no unlock between. An empty name
            // locks every button, unnamed ones included.
            if (button) button->SetEnabled(!isString.empty() && button->GetNode()->Name() == isString);
        }
        EnableAll(scrollViews, false);
    };
    lock(World::Earth, allBtnsList, allScrollRectList);
    lock(World::Earth2, allBtnsList2, allScrollRectList2);
    lock(World::Mars, allBtnsList3, allScrollRectList3);
    for (const NodeRef& veil : ScrollbarObjList) veil->SetActive(true);
    UIManager::Instance()->ResetTapAndHold2();
}

void NewTutorial::OnEnableObjectBYQueue(int tmpInd) {
    // After a call with 9, a call with 3 still shows nine entries, so repeating an early step
    // hides nothing.
    revealed_ = std::max(revealed_, tmpInd);
    const World world = ActiveWorld();
    // The last stage covers both lists, or the other Earth would be entered without its controls.
    if (world == World::Earth || revealed_ >= kEverything) ShowFirst(enableObjectBYQueue, revealed_);
    if (world == World::Earth2 || revealed_ >= kEverything) ShowFirst(enableObjectBYQueue2, revealed_);
    // Mars has no staged list of its own. It shows index 17 of Earth's list, one past the entries
    // 0 to 16 that the last stage reveals, so on Earth that entry stays hidden.
    if (world == World::Mars && enableObjectBYQueue.Has(kEverything)) {
        SetActiveIfPresent(enableObjectBYQueue[kEverything], true);
    }
}

// revealed_ keeps its value, so the next OnEnableObjectBYQueue brings back the stages already
// reached.
void NewTutorial::OffEnableObjectBYQueue() {
    ShowFirst(enableObjectBYQueue, 0);
    ShowFirst(enableObjectBYQueue2, 0);
}

void NewTutorial::ShowWorldControls(bool shown) {
    for (const NodeRef& node : {LeftBtnObj, RightBtnObj, liveOpsBtnObj, WorldTagObj, MissionProgressBarBG}) {
        node->SetActive(shown);
    }
}

void NewTutorial::ActiveLevelup(bool isActive) {
    levelupchildObject->SetActive(isActive);
}

}  // namespace game
