#include "sdk/services/privacy/identifier/AdvertisingIdConfigNode.h"

#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velmora::Privacy {

void AdvertisingIdConfigNode::Describe(engine::TypeBuilder<AdvertisingIdConfigNode>& type) {
    using Node = AdvertisingIdConfigNode;
    type.Base<ConfigNode>()
        .Field("maskAdvertisingIdConsentValueWhenNotRequired", &Node::maskAdvertisingIdConsentValueWhenNotRequired)
        .Field("editorAdvertisingIdConsentStatus", &Node::editorAdvertisingIdConsentStatus)
        .Field("editorAdvertisingId", &Node::editorAdvertisingId);
}

AdvertisingIdConfigNode::AdvertisingIdConfigNode() : editorAdvertisingId("xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx") {
    for (char& digit : editorAdvertisingId) {
        if (digit == 'x') digit = "0123456789abcdef"[engine::Random::Range(0, 16)];
    }
}

}  // namespace Velmora::Privacy
