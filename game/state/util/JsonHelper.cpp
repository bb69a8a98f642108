/*
 * Unpacks a wrapped list of texts in its order; a text that does not parse falls back to a default
 * value, without an exception.
 */
#include "game/state/util/JsonHelper.h"

#include "engine/core/JsonValue.h"

namespace game {

std::vector<std::string> JsonHelper::getJsonArray(std::string_view json) {
    const engine::JsonValue wrapper = engine::JsonValue::TryParse(json).value_or(engine::JsonValue());
    std::vector<std::string> texts;
    for (const engine::JsonValue& item : wrapper["array"].Items()) texts.push_back(item.AsString());
    return texts;
}

}  // namespace game
