/*
 * Turns a score into a rank by way of score bands, and invents the rivals shown around it.
 * CalculatePlayersAround decides how many belong above and below, then CloseRivals or
 * GenerateScores draws their scores, sorted best first because RankList hands out ranks by index.
 * Names and pictures come separately, from a random row of a text table. The bands must be listed
 * best first for the rank lookup to work.
 */
#include "game/minigames/common/leaderboards/Ranking.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace Pendrel {

using namespace engine;

namespace {

Rivals BestFirst(Rivals rivals) {
    std::ranges::sort(rivals.higher, std::greater());
    std::ranges::sort(rivals.lower, std::greater());
    return rivals;
}

// In a band from 100 to 300, a score of 250 gives 0.75; scores outside it give 0 or 1. The two
// ends must differ, as their distance is the divisor.
float ShareOf(const ScoreCategory& band, int score) {
    return Clamp01(static_cast<float>(score - band.MinScore) / static_cast<float>(band.MaxScore - band.MinScore));
}

std::nullopt_t Fail(std::string_view message) {
    Console::Error(message);
    return std::nullopt;
}

}  // namespace

void ScoreCategory::Describe(TypeBuilder<ScoreCategory>& type) {
    type.Field("MinRank", &ScoreCategory::MinRank)
        .Field("MaxRank", &ScoreCategory::MaxRank)
        .Field("MinScore", &ScoreCategory::MinScore)
        .Field("MaxScore", &ScoreCategory::MaxScore);
}

void Ranking::Describe(TypeBuilder<Ranking>& type) {
    type.Field("_scoreCategoryList", &Ranking::_scoreCategoryList)
        .Field("_totalPlayerCount", &Ranking::_totalPlayerCount)
        .Field("_minScore", &Ranking::_minScore)
        .Field("_maxScore", &Ranking::_maxScore);
}

// The first band that starts at or below the score decides. With ranks 10 to 50 over scores 100 to
// 300, a score of 200 gives rank 30. A score under all bands, or a computed rank of 0, gets the
// last band's MaxRank; an empty list gives 0.
int Ranking::GetRankFormRange(int score) const {
    for (const ScoreCategory& band : _scoreCategoryList) {
        if (band.MinScore > score) continue;
        if (const int rank = ToInt(Lerp<float>(band.MaxRank, band.MinRank, ShareOf(band, score)))) return rank;
        break;
    }
    return _scoreCategoryList.empty() ? 0 : _scoreCategoryList.back().MaxRank;
}

Ranking::Around Ranking::CalculatePlayersAround(int highScore, int usualAbove) const {
    // The top three ranks have fewer rivals above them, so the rest go below: rank 1 gives 0 and
    // 7, rank 3 gives 2 and 5. Either way the board totals 8 rows with the player.
    if (const int rank = GetRankFormRange(highScore); rank >= 1 && rank <= 3) return {rank - 1, 8 - rank};
    if (highScore <= _minScore) return {7, 0};
    if (highScore >= _maxScore) return {0, 7};
    return {usualAbove, 4};
}

Rivals Ranking::CloseRivals(int highScore, Around around) const {
    // This is the average distance between players, in whole points, and the player count must not
    // be 0. With 1400 points and 100 players it is 14, so around a score of 600 rivals above start
    // at 601 and end near 628, and those below reach down to 558.
    const int increments = _maxScore / _totalPlayerCount;
    Rivals rivals;
    for (int i = 0; i < around.above; ++i) {
        rivals.higher.push_back(
            ToInt(Random::Range(static_cast<float>(highScore + 1), static_cast<float>(highScore + 2 * increments))));
    }
    // At the foot of the ranking, with 0 below, no lower rivals are made, not even ones to
    // overtake.
    for (int i = 0; around.below > 0 && i < around.above + around.below + kOvertaken; ++i) {
        rivals.lower.push_back(std::max(0, Random::Range(highScore - 3 * increments, highScore)));
    }
    return BestFirst(std::move(rivals));
}

Rivals Ranking::GenerateScores(int highScore, Around around) const {
    const float difficulty = GetCategoryDifficulty(highScore);
    Rivals rivals;
    for (int i = 0, score = highScore; i < around.above; ++i) {
        // Each rival builds on the one before. The step lies between 60 and 180 at difficulty 0,
        // and between 300 and 1400 at difficulty 1.
        score += Random::Range(RoundToInt(60 + 240 * difficulty), RoundToInt(180 + 1220 * difficulty));
        rivals.higher.push_back(score);
    }
    // The gap widens by about 30% a row: 80, 104, 135 at difficulty 0. The first rival is then 80
    // to 120 points behind and the second 104 to 156; as these ranges overlap, the list needs the
    // final sort.
    for (int i = 0, gap = RoundToInt(80 + 320 * difficulty); i < around.above + around.below + kOvertaken; ++i) {
        rivals.lower.push_back(std::max(0, highScore - gap - Random::Range(0, gap / 2)));
        gap += RoundToInt(static_cast<float>(gap) * 0.3f);
    }
    return BestFirst(std::move(rivals));
}

float Ranking::GetCategoryDifficulty(int score) const {
    for (const ScoreCategory& band : _scoreCategoryList) {
        if (band.MinScore <= score && score <= band.MaxScore) return ShareOf(band, score);
    }
    // A score that no band holds counts as the hardest.
    return 1;
}

std::optional<UserData> UserDataLoaderUtility::GetRandomUser() {
    const auto table = Resources::ReadText("DummyUserData/profileData.csv");
    if (!table) return Fail("CSV file not found at path: DummyUserData/profileData");

    std::vector<std::string> lines = Split(*table, '\n');
    // The first line holds the column titles.
    lines.erase(lines.begin());
    std::erase_if(lines, IsBlank);
    if (lines.empty()) return Fail("No data rows found in the CSV file.");

    const auto fields = Split(Trim(Random::Pick(lines)), ',');
    // Four columns are required though three are read: number, name and picture file. A number
    // that can't be parsed becomes 0 and doesn't reject the row.
    if (fields.size() < 4) return Fail("Error parsing random line: not enough fields.");
    return UserData{TryParseInt(fields[0]).value_or(0), Trim(fields[1]), Trim(fields[2])};
}

Sprite UserDataLoaderUtility::LoadSpriteFromResources(const std::string& imageFileName) {
    // The extension is cut off, so "a.png" is looked up as "a"; a name without a dot is kept
    // whole. An empty result makes SetItem leave the picture alone.
    const std::string path = "DummyUserData/ProfilePictures/" + imageFileName.substr(0, imageFileName.rfind('.'));
    const Sprite sprite = Sprite::Find(path);
    if (!sprite) Console::Error("Failed to load sprite at path: " + path);
    return sprite;
}

}  // namespace Pendrel
