#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/BoxStyle.h"
#include "engine/text/TextStyle.h"

namespace engine {

// The type and colours of a kind of label. Alignment belongs to each label.
struct LabelStyle {
    float size = 24;
    bool bold = false;
    bool italic = false;
    TextPaint paint;
};

// The named colours, label styles and box styles of assets/ui/theme.xml, which is read on first use.
class Theme {
public:
    // Styles that always exist: that of a label which names none, and those of a control that is greyed out.
    static constexpr std::string_view kBody = "body";
    static constexpr std::string_view kDisabled = "disabled";

    static std::optional<Color> FindColor(std::string_view name);

    // These throw for an unknown name. A colour may also be a literal, and may end in an opacity: "ground/0.8".
    static Color GetColor(std::string_view text);
    static const LabelStyle& GetLabel(std::string_view name);
    static const BoxStyle& GetBox(std::string_view name);
};

}  // namespace engine
