#pragma once

#include <optional>
#include <string>

#include "engine/draw/Sprite.h"
#include "game/state/Forward.h"

namespace Pendrel {

// A band of scores. Within it the rank moves evenly from MaxRank, the worst, up to MinRank.
struct ScoreCategory {
    static void Describe(engine::TypeBuilder<ScoreCategory>& type);

    int MinRank = 1, MaxRank = 1, MinScore = 0, MaxScore = 1;
};

// The scores of the invented players above and below the real one, each list best first.
struct Rivals {
    engine::List<int> higher, lower;
};

// There is no online ranking: ranks and rivals are made up from the player's own score.
struct Ranking {
    struct Around {
        int above, below;
    };

    // The rows that the player's row passes as it climbs.
    static constexpr int kOvertaken = 5;

    static void Describe(engine::TypeBuilder<Ranking>& type);

    int GetRankFormRange(int score) const;
    Around CalculatePlayersAround(int highScore, int usualAbove) const;
    // Close to the player's score, for the end of a game.
    Rivals CloseRivals(int highScore, Around around) const;
    // Further apart as the score nears the top of its band, for the chase during a game.
    Rivals GenerateScores(int highScore, Around around) const;
    float GetCategoryDifficulty(int score) const;

    engine::List<ScoreCategory> _scoreCategoryList;  // best first
    int _totalPlayerCount = 1;
    int _minScore = 50, _maxScore = 1400;
};

struct UserData {
    int ID = 0;
    std::string Name, ImageFileName;
};

// The invented players. A faulty table or a missing picture is logged.
struct UserDataLoaderUtility {
    static std::optional<UserData> GetRandomUser();
    static engine::Sprite LoadSpriteFromResources(const std::string& imageFileName);
};

}  // namespace Pendrel
