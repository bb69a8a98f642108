#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state/Forward.h"

namespace game {

class ElementBase;

// What a gate looks at.
struct GateReading {
    float value = 0;
    std::string_view nameKey = {};  // of the thing counted
    bool isAbbreviated = false;     // its threshold reads "25k" and not "25000"
};

// One row of a family's table of gates: two designer fields, and where to find the number that they are about.
struct GateRule {
    std::string_view flag;
    std::string_view threshold;  // empty for a yes-or-no gate, which needs a value of 1
    GateReading (*read)(int position);
    int position = 0;
};

// The conditions under which an element unlocks: which rules of its family's table it sets, and how high.
//
//     constexpr GateRule kGates[] = {{"IsMinimumWaterRequired", "MinimumWaterNeeded", &OwnedAt, 0}, ...};
//     void Element::Describe(TypeBuilder<Element>& type) { Gates::Describe<kGates>(type); }
class Gates {
public:
    // Gives T, which has a member `gates`, the fields that the table names.
    template <const auto& Rules, class T>
    static void Describe(engine::TypeBuilder<T>& type) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (DescribeRule<Rules, I>(type), ...);
        }(std::make_index_sequence<std::size(Rules)>());
    }

    // The usual reading: the units that an element owns.
    static GateReading OwnedOf(const ElementBase& element);

    struct Gate {
        bool IsMet() const { return !isRequired || rule->read(rule->position).value >= needed; }

        const GateRule* rule;
        bool isRequired = false;
        float needed = 0;
    };

    bool AreMet() const;
    // Those that the asset mentions, in the table's order.
    std::span<const Gate> All() const { return gates_; }
    // "Activates at  200 Plants | 50 Algae ", with the met ones in green.
    std::string Text() const;

private:
    template <const auto& Rules, std::size_t I, class T>
    static void DescribeRule(engine::TypeBuilder<T>& type) {
        type.Property(Rules[I].flag, [](T& owner, bool on) { owner.gates.For(Rules[I]).isRequired = on; });
        if (Rules[I].threshold.empty()) return;
        type.Property(Rules[I].threshold, [](T& owner, float needed) { owner.gates.For(Rules[I]).needed = needed; });
    }

    Gate& For(const GateRule& rule);

    std::vector<Gate> gates_;
};

}  // namespace game
