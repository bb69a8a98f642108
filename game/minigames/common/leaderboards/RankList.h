#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "game/minigames/common/leaderboards/Ranking.h"

namespace Pendrel {

// One row of a board.
class LeaderBoardItem final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LeaderBoardItem>& type);

    // Without a sprite the picture stays.
    void SetItem(int rank, int score, const std::string& name, const engine::Sprite& sprite = {});
    void SetDummy(int rank, int score);
    void SetPlayer(int rank, int score);
    void SetRank(int rank);
    // Changes the label only.
    void SetScroe(int score);

    int Rank = 0, Score = 0;
    std::string Name;
    engine::Sprite Sprite;

private:
    engine::Ref<engine::Image> _avtar_Img;
    engine::Ref<engine::Label> _rank_Label, _score_Lable, _playerName_Label;
};

// The rows of a board, in the scroll view of its node, and the player's climb through them.
class RankList final : public engine::Component {
public:
    struct Climb {
        int lastScore, highScore;
        int startIndex;  // of the player's row, which never starts above its final place
        float startScroll;
    };

    static void Describe(engine::TypeBuilder<RankList>& type);

    // Makes new rows, with the player where the climb starts.
    void Build(const Rivals& rivals, int playersBelow, Climb climb);
    void PlayClimb(float delay, std::function<void()> onComplete);

    // Top first.
    engine::List<engine::Ref<LeaderBoardItem>> Rows() const;
    const engine::Ref<LeaderBoardItem>& Player() const { return player_; }
    void Remove(const engine::Ref<LeaderBoardItem>& row);

    Ranking ranking;

private:
    engine::Ref<engine::Node> Content() const;
    engine::Ref<LeaderBoardItem> AddRow(const engine::Template& row) const;
    void ShowClimb(float progress);

    engine::Template _leaderboardItem, _playerLeaderboardItem;
    engine::Ref<LeaderBoardItem> player_;
    Climb climb_{};
    int endIndex_ = 0;
};

}  // namespace Pendrel
