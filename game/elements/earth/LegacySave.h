#pragma once

#include <span>
#include <string_view>

namespace game {

class ElementBase;

// Early saves kept a price for each class of element, and a list of objects where there now is a count.
namespace legacy {

// The old price addition replaces a smaller current one. Its key stays.
void AdoptPrice(const ElementBase& element, std::string_view key);
// Adds the length of the list to the owned units, and deletes its key.
void CountObjects(const ElementBase& element, std::string_view key);

// Which lists belong to an element whose name, in lower case, contains the word.
struct ObjectLists {
    std::string_view word;
    std::string_view key;
    bool isSplitBySlot = false;  // there are two more, whose keys end in "Water" and "Land"
};
// Counts the lists of the first row that matches.
void CountObjects(const ElementBase& element, std::span<const ObjectLists> table);

}  // namespace legacy
}  // namespace game
