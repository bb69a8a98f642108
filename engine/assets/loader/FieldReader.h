#pragma once

#include <string_view>

#include "engine/assets/loader/NodeFinder.h"
#include "engine/assets/loader/NodePlan.h"

namespace engine::detail {

// Fills fields from XML, with the references that only make sense where the XML stands.
class FieldReader {
public:
    // For an asset, which cannot refer to nodes.
    FieldReader() = default;
    FieldReader(const NodeFinder& finder, Node& node) : finder_(&finder), node_(&node) {}

    void Apply(const Value& object, const Setting& setting) const;
    // Each attribute and child of the element is a field of the object.
    void ReadFields(const Value& object, const XmlElement& element) const;
    void ReadText(const Value& into, std::string_view text, const Place& place) const;

private:
    void ReadField(const Value& object, const Field& field, const XmlElement& source) const;
    void Read(const Value& into, const XmlElement& source) const;
    void ReadItems(const Value& list, const XmlElement& source) const;
    void ReadEntries(const Value& map, const XmlElement& source) const;
    void ReadPointer(const Value& pointer, XmlElement source) const;
    void ReadReference(const Value& ref, std::string_view text, const Place& place) const;
    void ReadReferences(const Value& list, std::string_view text, const Place& place) const;
    Node& RequireNode(std::string_view path) const;

    const NodeFinder* finder_ = nullptr;
    Node* node_ = nullptr;
};

// Points the Ref at the node or at the first of its components that fits. Throws if none does.
void ReferToNode(const Value& ref, Node& node);

}  // namespace engine::detail
