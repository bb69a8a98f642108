/*
 * Turns what early saves hold into current values. A list is counted once because its key is
 * deleted afterwards, while a price can be read again and again, as it only ever raises the
 * current one.
 */
#include "game/elements/earth/LegacySave.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "game/elements/core/ElementBase.h"
#include "game/state/util/JsonHelper.h"

namespace game::legacy {

using namespace engine;

void AdoptPrice(const ElementBase& element, std::string_view key) {
    const float old = Saved<float>(std::string(key));
    if (old > element.CurrentEnergyBoostCostAdded()) element.CurrentEnergyBoostCostAdded() = old;
}

void CountObjects(const ElementBase& element, std::string_view key) {
    const Saved<std::string> list{std::string(key)};
    if (!list.Exists()) return;
    element.NewSaveElements(static_cast<int>(JsonHelper::getJsonArray(list.Get()).size()));
    list.Delete();
}

void CountObjects(const ElementBase& element, std::span<const ObjectLists> table) {
    const std::string name = ToLower(element.ElementName);
    // The first row whose word occurs anywhere in the name wins, so the order of the table matters
    // as soon as a name contains two of the words.
    const auto row = std::ranges::find_if(table, [&](const ObjectLists& lists) { return Contains(name, lists.word); });
    if (row == table.end()) return;

    CountObjects(element, row->key);
    if (!row->isSplitBySlot) return;
    CountObjects(element, Concat(row->key, "Water"));
    CountObjects(element, Concat(row->key, "Land"));
}

}  // namespace game::legacy
