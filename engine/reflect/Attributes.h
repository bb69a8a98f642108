#pragma once

#include <any>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// The plain structs that annotate a type or a field.
class Attributes {
public:
    void Add(std::any attribute) { items_.push_back(std::move(attribute)); }
    const std::vector<std::any>& Items() const { return items_; }

    bool Has(const std::type_info& type) const;
    template <class A>
    bool Has() const {
        return Has(typeid(A));
    }
    // The first attribute of exactly this type, or null.
    template <class A>
    const A* Find() const {
        for (const std::any& item : items_) {
            if (const A* found = std::any_cast<A>(&item)) return found;
        }
        return nullptr;
    }
    template <class A>
    std::vector<const A*> FindAll() const {
        std::vector<const A*> all;
        for (const std::any& item : items_) {
            if (const A* found = std::any_cast<A>(&item)) all.push_back(found);
        }
        return all;
    }

private:
    std::vector<std::any> items_;
};

// The bounds that an inspector offers for a number field.
struct Range {
    float min = 0;
    float max = 1;
};

// A field or method that files and calls by name may use, but that inspectors do not show.
struct Private {};

// A field that a clone does not copy and a serializer does not write.
struct NotSerialized {};

}  // namespace engine
