/*
 * Walks a reflected value to report the objects that its Refs point at, or to make a version in
 * which some of them point elsewhere. Replace relies on Visit to learn whether anything below a
 * value is affected, and copies only the branches where that is so.
 */
#include "engine/assets/loader/References.h"

namespace engine::detail {
namespace {

// Shared pointers can form a ring.
constexpr int kMaxPointerDepth = 4;

void Visit(const Value& value, const std::function<void(Object&)>& visit, int depth) {
    // Only steps through pointers and optionals add to the depth: targets one to four steps away
    // are visited, and the fifth step ends the walk.
    if (!value || depth > kMaxPointerDepth) return;
    const Type& type = value.GetType();
    // A container of scalars holds no references, so a long list of numbers is not walked.
    if (type.Element() && type.Element()->IsScalar()) return;
    switch (type.Kind()) {
        case TypeKind::Ref:
            if (Object* referent = value.Referent()) visit(*referent);
            break;
        case TypeKind::List:
            for (std::size_t i = 0; i < value.Count(); ++i) Visit(value.At(i), visit, depth);
            break;
        case TypeKind::Map:
            for (const auto& entry : value.Entries()) Visit(entry.second, visit, depth);
            break;
        case TypeKind::Optional:
        case TypeKind::Pointer: Visit(value.Target(), visit, depth + 1); break;
        default:
            for (const Field& field : type.Fields()) {
                if (field.IsReadable() && !field.type->IsScalar()) Visit(field.Get(value), visit, depth);
            }
    }
}

Value Replace(const Value& value, const Replacements& replacements, int depth) {
    bool affected = false;
    Visit(value, [&](Object& referent) { affected |= replacements.contains(&referent); }, depth);
    // Handing back the same value keeps an unaffected shared pointer shared. It also ends the
    // recursion in a ring, since Visit finds nothing beyond the depth limit.
    if (!affected) return value;

    const Value copy = value.Copy();
    switch (value.GetType().Kind()) {
        // The lookup cannot miss, as a Ref is affected only if its referent is in the map.
        case TypeKind::Ref: copy.SetReferent(replacements.at(value.Referent())); break;
        case TypeKind::List:
            for (std::size_t i = 0; i < value.Count(); ++i) copy.SetAt(i, Replace(value.At(i), replacements, depth));
            break;
        case TypeKind::Map:
            for (const auto& entry : copy.Entries()) entry.second.Assign(Replace(entry.second, replacements, depth));
            break;
        case TypeKind::Optional:
        // The copy gets a changed copy of the target, and the object that the original points at
        // is left alone.
        case TypeKind::Pointer: copy.SetTarget(Replace(value.Target(), replacements, depth + 1)); break;
        default:
            for (const Field& field : value.GetType().Fields()) {
                if (field.IsReadable()) field.Set(copy, Replace(field.Get(value), replacements, depth));
            }
    }
    return copy;
}

}  // namespace

void VisitReferents(const Value& value, const std::function<void(Object&)>& visit) {
    Visit(value, visit, 0);
}

Value WithReplacedReferents(const Value& value, const Replacements& replacements) {
    return Replace(value, replacements, 0);
}

}  // namespace engine::detail
