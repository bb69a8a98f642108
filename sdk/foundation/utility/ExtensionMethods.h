#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "sdk/foundation/core/Exceptions.h"

// Helpers for lists. Where there is no element to give, they give the type's default value.
namespace Velmora::ExtensionMethods {

template <class T>
auto Yield(T item) {
    return std::views::single(std::move(item));
}

template <class Items>
std::ranges::range_value_t<Items> Last(const Items& items) {
    if (std::empty(items)) return {};
    return *std::rbegin(items);
}

// The randomizer is an engine::RandomStream; by default the game's shared numbers are used.
template <class Items, class Randomizer = engine::Random>
std::ranges::range_value_t<Items> PickRandom(const Items& items, Randomizer&& randomizer = {}) {
    if (std::empty(items)) return {};
    return items[randomizer.Range(0, static_cast<int>(std::size(items)))];
}

// Does nothing unless both indices are in the list.
template <class Items>
void Swap(Items& items, int indexA, int indexB) {
    if (std::min(indexA, indexB) < 0 || std::max(indexA, indexB) >= std::ssize(items)) return;
    std::ranges::swap(items[indexA], items[indexB]);
}

template <class Items, class Randomizer = engine::Random>
void Shuffle(Items& items, Randomizer&& randomizer = {}) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count)
        Swap(items, randomizer.Range(0, count), count - 1);
}

// The first element with each key, in order.
template <class Items, class KeySelector, class T = std::ranges::range_value_t<Items>>
std::vector<T> DistinctBy(const Items& items, KeySelector keySelector) {
    std::set<std::decay_t<std::invoke_result_t<KeySelector, const T&>>> seen;
    std::vector<T> distinct;
    for (const T& item : items) {
        if (seen.insert(std::invoke(keySelector, item)).second) distinct.push_back(item);
    }
    return distinct;
}

// Puts every item after those that it depends on, listed or not, and otherwise keeps the order.
template <class T, class Dependencies>
std::vector<T> TopologicalSort(const std::vector<T>& source, Dependencies dependencies, bool throwOnCycle) {
    std::vector<T> sorted;
    std::set<T> visited;
    const auto textOf = [](const T& item) {
        if constexpr (requires { item->ToString(); }) {
            return item->ToString();
        } else {
            return engine::ToText(item);
        }
    };
    const std::function<void(const T&)> visit = [&](const T& item) {
        if (visited.insert(item).second) {
            for (const T& dependency : dependencies(item)) visit(dependency);
            sorted.push_back(item);
        } else if (throwOnCycle && std::ranges::find(sorted, item) == sorted.end()) {
            throw Exception(engine::Format("Cyclic dependency found on item '{0}'", textOf(item)));
        }
    };
    std::ranges::for_each(source, visit);
    return sorted;
}

// The topmost T on each branch below the node.
template <class T>
std::vector<engine::Ref<T>> GetFirstComponents(const engine::Node& node) {
    std::vector<engine::Ref<T>> found;
    for (const auto& child : node.ChildSpan()) {
        if (const auto component = child->Find<T>()) {
            found.push_back(component);
        } else {
            std::ranges::move(GetFirstComponents<T>(*child), std::back_inserter(found));
        }
    }
    return found;
}

}  // namespace Velmora::ExtensionMethods
