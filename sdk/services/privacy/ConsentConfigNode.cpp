/*
 * Registers the consent settings and their rows with the reflection builder under fixed string
 * names. A field added to either struct stays unregistered until it is named here as well.
 */
#include "sdk/services/privacy/ConsentConfigNode.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Privacy {

void ConsentTypeViewConfiguration::Describe(engine::TypeBuilder<ConsentTypeViewConfiguration>& type) {
    using Row = ConsentTypeViewConfiguration;
    type.Field("consentType", &Row::consentType)
        .Field("consentViewTypeName", &Row::consentViewTypeName)
        .Field("askForConsentAutomatically", &Row::askForConsentAutomatically);
}

void ConsentConfigNode::Describe(engine::TypeBuilder<ConsentConfigNode>& type) {
    type.Base<ConfigNode>().Field("consentTypeViewConfigurations", &ConsentConfigNode::consentTypeViewConfigurations);
}

}  // namespace Velmora::Privacy
