/*
 * Builds the rows of a rank board and moves the player's row up through them. Build lays out
 * invented rivals above and below, then puts the player's row where the climb starts; PlayClimb
 * drives the same ShowClimb step from 0 to 1. ShowClimb works out row index, rank, score and
 * scroll from the progress and the stored climb, so no step depends on the one before. Build must
 * run first, as it creates player_ and fills climb_ and endIndex_.
 */
#include "game/minigames/common/leaderboards/RankList.h"

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/presentation/text/LocalizationManager.h"

namespace Pendrel {

using namespace engine;

void LeaderBoardItem::Describe(TypeBuilder<LeaderBoardItem>& type) {
    type.Field("_avtar_Img", &LeaderBoardItem::_avtar_Img)
        .Field("_rank_Label", &LeaderBoardItem::_rank_Label)
        .Field("_score_Lable", &LeaderBoardItem::_score_Lable)
        .Field("_playerName_Label", &LeaderBoardItem::_playerName_Label);
}

// Sprite is read back from the picture after the optional change, so it matches what is shown even
// when no sprite came in.
void LeaderBoardItem::SetItem(int rank, int score, const std::string& name, const engine::Sprite& sprite) {
    if (sprite) _avtar_Img->sprite = sprite;
    Sprite = _avtar_Img->sprite;
    Score = score;
    Name = name;
    SetRank(rank);
    SetScroe(score);
    _playerName_Label->SetText(name);
}

// When no user can be drawn, the row still shows its rank and score, under the name "?".
void LeaderBoardItem::SetDummy(int rank, int score) {
    const auto user = UserDataLoaderUtility::GetRandomUser();
    if (!user) return SetItem(rank, score, "?");
    SetItem(rank, score, user->Name, UserDataLoaderUtility::LoadSpriteFromResources(user->ImageFileName));
}

void LeaderBoardItem::SetPlayer(int rank, int score) {
    SetItem(rank, score, game::GetText("new_text_213"));
}

void LeaderBoardItem::SetRank(int rank) {
    Rank = rank;
    _rank_Label->SetText(ToText(rank));
}

void LeaderBoardItem::SetScroe(int score) {
    _score_Lable->SetText(ToText(score));
}

void RankList::Describe(TypeBuilder<RankList>& type) {
    type.Field("ranking", &RankList::ranking)
        .Field("_leaderboardItem", &RankList::_leaderboardItem)
        .Field("_playerLeaderboardItem", &RankList::_playerLeaderboardItem);
}

void RankList::Build(const Rivals& rivals, int playersBelow, Climb climb) {
    for (const auto& row : Rows()) Remove(row);
    endIndex_ = rivals.higher.Count();
    climb_ = climb;
    // A start above the final place would turn the climb into a fall. With 7 rivals above, a start
    // of 5 becomes 7 and the row stays where it is.
    climb_.startIndex = std::max(climb.startIndex, endIndex_);

    const int rank = ranking.GetRankFormRange(climb.highScore);
    // Rivals take the ranks next to the player's final one. At rank 10 with 2 above, they get 8
    // and 9, and the lower rows begin at 11.
    for (int i = 0; i < endIndex_; ++i) AddRow(_leaderboardItem)->SetDummy(rank - endIndex_ + i, rivals.higher[i]);
    // The extra rows are there to be passed. With 4 below, up to 9 are made, so a start at index 7
    // beneath 2 higher rivals has 5 rows to pass.
    const int lowerRows = std::min(rivals.lower.Count(), playersBelow + Ranking::kOvertaken);
    for (int i = 0; i < lowerRows; ++i) AddRow(_leaderboardItem)->SetDummy(rank + 1 + i, rivals.lower[i]);
    // The row is added at the end; ShowClimb(0) then moves it to the start index.
    player_ = AddRow(_playerLeaderboardItem);
    ShowClimb(0);
}

void RankList::PlayClimb(float delay, std::function<void()> onComplete) {
    Tween::Value(this, 0, 1, 2, [this](float progress) { ShowClimb(progress); })
        .Ease(Easing::InOutQuart)
        .Delay(delay)
        .OnComplete(std::move(onComplete));
}

void RankList::ShowClimb(float progress) {
    const auto between = [progress](int from, int to) { return RoundToInt(Lerp<float>(from, to, progress)); };
    player_->GetNode()->SetSiblingIndex(between(climb_.startIndex, endIndex_));
    // Halfway from 400 to 600 the score reads 500, but the rank is the midpoint of the two end
    // ranks, not the rank of 500.
    player_->SetPlayer(between(ranking.GetRankFormRange(climb_.lastScore), ranking.GetRankFormRange(climb_.highScore)),
                       between(climb_.lastScore, climb_.highScore));

    // Every board has room for four rows: with more above the player, the view stays on the player's.
    Layout::ForceRebuild(Content());
    const auto view = GetNode()->Get<ScrollView>();
    // PositionOf is asked after the index change and the rebuild, so that it finds the row in its
    // new place.
    view->SetVerticalPosition(endIndex_ > 3 ? view->PositionOf(player_->GetNode())
                                            : Lerp(climb_.startScroll, 1.f, progress));
}

List<Ref<LeaderBoardItem>> RankList::Rows() const {
    return Content()->FindAllInChildren<LeaderBoardItem>();
}

void RankList::Remove(const Ref<LeaderBoardItem>& row) {
    // It leaves the list at once, or it would hold an index until the frame ends.
    row->GetNode()->SetActive(false);
    row->GetNode()->SetParent(GetNode());
    row->GetNode()->Destroy();
}

Ref<Node> RankList::Content() const {
    return GetNode()->Get<ScrollView>()->Content();
}

Ref<LeaderBoardItem> RankList::AddRow(const Template& row) const {
    return Instantiate(row, Content())->Get<LeaderBoardItem>();
}

}  // namespace Pendrel
