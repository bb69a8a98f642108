/*
 * Pays out a finished game as energy for the active world. Open works out the amounts once and
 * keeps them, so a later press pays what the labels promised. The three buttons differ in price
 * and amount, but meet in Collect, which credits the energy, leaves the mini-game and closes the
 * popup. The free functions are kept apart from the class so that other panels can pay out in the
 * same way.
 */
#include "game/minigames/common/panels/LiveOpsPopup.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/minigames/common/Adapters.h"
#include "game/minigames/common/MiniGame.h"
#include "game/presentation/feedback/ParticleManager.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/DataManager.h"
#include "game/state/Gems.h"
#include "game/state/WorldEconomy.h"

namespace Pendrel {

using namespace engine;

namespace {
// Against a base of 100, the video pays 500 and the gems pay 1000, which is 5 times and then 2
// times more.
constexpr int kGemPrice = 5;
constexpr float kBonus = 5;
constexpr float kGemsOverVideo = 2;
}  // namespace

// A production of 50 and a score of 200 give 1000. The score is converted first, so fractions
// survive the division.
float ScorePayout() {
    return game::ActiveEconomy().Production * static_cast<float>(MiniGame::Instance()->Scores().Score()) / 10;
}

// The sprite list has to follow the order of the world indices.
const Sprite& ActiveEnergySprite() {
    return game::ParticleManager::Instance()->s_EnergySprites[game::IndexOf(game::ActiveWorld())];
}

// The energy is credited before anything else, so it is already in the economy when the visit
// ends.
void CollectAndLeave(float energy, const Ref<Node>& button) {
    game::ActiveEconomy().Energy += energy;
    game::ParticleManager::Instance()->GenerateEnergyGainParticle(button);
    MiniGame::Instance()->Leave();
    game::TutorialManager::Instance()->DisableMessage();
}

void LiveOpsPopup::Describe(TypeBuilder<LiveOpsPopup>& type) {
    type.Base<MiniGamePanel>()
        .Field("CloseBtn", &LiveOpsPopup::CloseBtn)
        .Field("CollectRVVideoBtn", &LiveOpsPopup::CollectRVVideoBtn)
        .Field("CollectByDiamondBtn", &LiveOpsPopup::CollectByDiamondBtn)
        .Field("ScoreTxt", &LiveOpsPopup::ScoreTxt)
        .Field("BestScoreTxt", &LiveOpsPopup::BestScoreTxt)
        .Field("BaseEnergyText", &LiveOpsPopup::BaseEnergyText)
        .Field("CollectRVVideoText", &LiveOpsPopup::CollectRVVideoText)
        .Field("CollectByDiamondText", &LiveOpsPopup::CollectByDiamondText)
        .Field("NotEnoughDiamondsTxt", &LiveOpsPopup::NotEnoughDiamondsTxt)
        .Field("EnergyImg", &LiveOpsPopup::EnergyImg)
        .Field("RVEnegyImg", &LiveOpsPopup::RVEnegyImg)
        .Field("DiamondEnegyImg", &LiveOpsPopup::DiamondEnegyImg)
        .Method("CallCollectByFree", &LiveOpsPopup::CallCollectByFree)
        .Method("CallCollectRVVideo", &LiveOpsPopup::CallCollectRVVideo)
        .Method("CallCollectByDiamond", &LiveOpsPopup::CallCollectByDiamond);
}

void LiveOpsPopup::Open() {
    MiniGamePanel::Open();
    MiniGame::Instance()->LogEvent("reward_popup");

    const ScoreKeeper& scores = MiniGame::Instance()->Scores();
    baseEnergy = ScorePayout();
    // The gem amount is stored without its doubling. kGemsOverVideo has to be applied both to the
    // label here and to the payment in CallCollectByDiamond, or the two would disagree.
    baseVideoRVEnergy = baseDiamondEnergy = baseEnergy * kBonus;

    ScoreTxt->SetText(Concat(game::GetText("new_text_510"), " : ", scores.Score()));
    BestScoreTxt->SetText(Concat(game::GetText("new_text_199"), " : ", scores.HighScore()));
    BaseEnergyText->SetText(game::DataManager::GetString(baseEnergy, true));
    CollectRVVideoText->SetText(game::DataManager::GetString(baseVideoRVEnergy, true));
    CollectByDiamondText->SetText(game::DataManager::GetString(baseDiamondEnergy * kGemsOverVideo, true));
    for (const Ref<Image>& icon : {EnergyImg, RVEnegyImg, DiamondEnegyImg}) {
        icon->sprite = ActiveEnergySprite();
    }
}

void LiveOpsPopup::CallCollectByFree() {
    OpsSoundManager::Instance()->PlayBtnClickSound();
    Collect(baseEnergy, CloseBtn);
}

void LiveOpsPopup::CallCollectRVVideo() {
    OpsSoundManager::Instance()->PlayBtnClickSound();
    // Nothing is paid until the reward callback runs; until then the popup stays open with its
    // other choices.
    OpsAdManager::Instance()->ShowRewardedAd([this] { Collect(baseVideoRVEnergy, CollectRVVideoBtn); }, {},
                                             "liveops:rv_energy");
}

void LiveOpsPopup::CallCollectByDiamond() {
    OpsSoundManager::Instance()->PlayBtnClickSound();
    // The gems are taken before the energy is given. If there are too few, a message appears and
    // the popup stays open, with no event logged.
    if (!game::Gems::TrySpend(kGemPrice)) return GenerateNotEnoughDiamondsTxt();
    MiniGame::Instance()->LogEvent("gems_energy");
    Collect(baseDiamondEnergy * kGemsOverVideo, CollectByDiamondBtn);
}

void LiveOpsPopup::Collect(float energy, const Ref<Node>& button) {
    CollectAndLeave(energy, button);
    Close();
}

void LiveOpsPopup::GenerateNotEnoughDiamondsTxt() {
    // The label in the scene serves as a template and is never animated itself. Each failed press
    // gets its own copy under the same parent, so quick presses don't disturb one another's
    // animation.
    const Ref<Label> text = Instantiate(NotEnoughDiamondsTxt, NotEnoughDiamondsTxt->GetNode()->Parent());
    const Ref<Node> node = text->GetNode();
    node->SetActive(true);
    // It starts out transparent, so that the fade to 1 has something to reveal.
    text->color.a = 0;
    Tween::MoveLocalY(node, node->LocalPosition().y + 100, 0.5f).Ease(Easing::OutExpo);
    // The copy fades in over 0.5 seconds while rising 100 units, fades out over 0.2 and is then
    // destroyed. The callbacks hold their own references, since this function has returned by
    // then.
    Tween::Fade(text, 1, 0.5f).Ease(Easing::OutExpo).OnComplete([=] {
        Tween::Fade(text, 0, 0.2f).Ease(Easing::InExpo).OnComplete([node] { node->Destroy(); });
    });
}

}  // namespace Pendrel
