/*
 * Writes a game in progress as JSON and reads it back with checks. Enumerators are stored as their
 * numbers. One value out of range refuses the whole saved game instead of repairing it. The
 * manager's own numbers are joined to the board and queue on saving, and taken out again on
 * loading.
 */
#include "game/minigames/gridmerge/OpsDataManager.h"

#include "engine/core/JsonValue.h"

namespace Pendrel::GridMerge {

using namespace engine;

namespace {

constexpr int kQueueLength = 3;
// A saved joker of 1,000,000 is accepted, while 1,000,001 refuses the game.
constexpr int kMostStars = 1'000'000;
constexpr int kMostPoints = 1'000'000'000;

template <class Enum>
JsonValue NumbersOf(const List<Enum>& values) {
    JsonValue numbers = JsonValue::Array();
    for (const Enum value : values) numbers.Add(static_cast<int>(value));
    return numbers;
}

// Reads numbers and enumerators, and remembers whether any was missing or out of range.
struct Reader {
    template <class T>
    T One(const JsonValue& json, T least, T most) {
        // A value that is not a number reads as -1, which fails the check wherever the least is 0
        // or more.
        const auto number = json.AsLong(-1);
        if (number >= static_cast<int>(least) && number <= static_cast<int>(most)) return static_cast<T>(number);
        sound = false;
        // The least value only lets reading go on, because FromJson returns nothing once sound is
        // false.
        return least;
    }

    template <class T>
    List<T> All(const JsonValue& json, T least, T most) {
        List<T> values;
        // An empty list leaves sound as it was. One bad element clears it but still adds an entry,
        // so the count stays that of the JSON.
        for (const JsonValue& item : json.Items()) values.push_back(One(item, least, most));
        return values;
    }

    bool sound = true;
};

}  // namespace

std::string GameDataClass::ToJson() const {
    JsonValue rows = JsonValue::Array();
    for (const auto& row : gridItems) rows.Add(NumbersOf(row));
    return JsonValue::Object({{"gridItems", rows},
                              {"spawnerItems", NumbersOf(spawnerItems)},
                              {"rvNodeStatesList", NumbersOf(rvNodeStatesList)},
                              {"unlockedItemLevel", NumberOf(unlockedItemLevel)},
                              {"rvNodeCounter", rvNodeCounter},
                              {"score", score},
                              {"joker", joker},
                              {"startPointer", startPointer}})
        .ToString();
}

std::optional<GameDataClass> GameDataClass::FromJson(const std::string& text) {
    using enum ItemLevel;
    const JsonValue json = JsonValue::TryParse(text).value_or(JsonValue());
    Reader read;
    GameDataClass data;
    for (const JsonValue& row : json["gridItems"].Items()) data.gridItems.push_back(read.All(row, None, Level8));
    data.spawnerItems = read.All(json["spawnerItems"], Level1, Level8);
    data.rvNodeStatesList = read.All(json["rvNodeStatesList"], NodeState::Available, NodeState::RV);
    data.unlockedItemLevel = read.One(json["unlockedItemLevel"], Level1, Level8);
    // The states must be read before this, since their count is the upper limit. With 4 states, 4
    // is still accepted and 5 is not.
    data.rvNodeCounter = read.One(json["rvNodeCounter"], 0, data.rvNodeStatesList.Count());
    data.score = read.One(json["score"], 0, kMostPoints);
    data.joker = read.One(json["joker"], 0, kMostStars);
    data.startPointer = read.One(json["startPointer"], 0, kMostStars);
    if (!read.sound || data.spawnerItems.Count() != kQueueLength) return std::nullopt;
    return data;
}

void OpsDataManager::SaveGame(GameDataClass data) {
    // The copy's own numbers are overwritten, so callers need to fill in only the board, the queue
    // and the video tiles.
    data.score = _score;
    data.joker = _joker;
    data.startPointer = _startPointer;
    data.unlockedItemLevel = _unlockedItemLevel;
    gameData_ = data.ToJson();
}

void OpsDataManager::Loadgame(const GameDataClass& data) {
    // These four mirror the ones set in SaveGame, and a number added to one must be added to the
    // other. The rvNodeCounter is not among them, as it comes with the board.
    _score = data.score;
    _joker = data.joker;
    _startPointer = data.startPointer;
    _unlockedItemLevel = data.unlockedItemLevel;
}

}  // namespace Pendrel::GridMerge
