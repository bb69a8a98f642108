#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/panels/Element.h"
#include "engine/panels/StyleSheet.h"

namespace engine::panels {

// An element tree with its style sheet, from assets/NAME.panel:
//
//     <Panel>
//       <Style> .row { flex-direction: row; } </Style>
//       <Element class="row"><Label name="Title" text="Hello" style="flex-grow: 1"/><Button text="Close"/></Element>
//     </Panel>
//
// A tag is a widget of the toolkit or a registered type derived from Element. The attributes are name, class, style,
// text and pickable.
class LayoutFile {
public:
    // Null when there is no such file. Both throw std::invalid_argument for a faulty one.
    static std::shared_ptr<const LayoutFile> Find(std::string_view name);
    explicit LayoutFile(std::string xml);

    const StyleSheet& Sheet() const { return sheet_; }
    // Adds fresh elements to the parent.
    void Build(Element& parent) const;

private:
    std::string xml_;
    StyleSheet sheet_ = StyleSheet::Default();
};

}  // namespace engine::panels
