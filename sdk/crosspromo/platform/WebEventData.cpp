/*
 * Registers the fields of the web view's event data under the names that ReadEventData's JSON
 * parsing relies on. The names are separate strings, so renaming a member leaves the format alone,
 * while changing a string breaks the match with what the page sends.
 */
#include "sdk/crosspromo/platform/WebEventData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::CrossPromo {

void WebEventData::Describe(engine::TypeBuilder<WebEventData>& type) {
    type.Field("links", &WebEventData::links).Field("platformId", &WebEventData::platformId);
}

void WebAppImpressEvent::Describe(engine::TypeBuilder<WebAppImpressEvent>& type) {
    type.Field("data", &WebAppImpressEvent::data);
}

void MoreGamesClickCallbackData::Describe(engine::TypeBuilder<MoreGamesClickCallbackData>& builder) {
    using Self = MoreGamesClickCallbackData;
    builder.Field("type", &Self::type).Field("platformId", &Self::platformId);
}

void MoreGamesImpressionCallbackData::Describe(engine::TypeBuilder<MoreGamesImpressionCallbackData>& builder) {
    using Self = MoreGamesImpressionCallbackData;
    builder.Field("type", &Self::type).Field("platformIds", &Self::platformIds);
}

}  // namespace Velmora::CrossPromo
