/*
 * Puts "#" before a colour text that lacks it, so "FF8800" parses like "#FF8800".
 */
#include "sdk/foundation/facade/InspectorAttributes.h"

#include "engine/reflect/TextValues.h"

namespace Velmora {

void ColoredHeaderAttribute::SetHexColor(std::string_view text) {
    Color = engine::ParseColor((text.starts_with('#') ? "" : "#") + std::string(text));
}

}  // namespace Velmora
