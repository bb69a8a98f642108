#include "sdk/services/privacy/identifier/AdvertisingIdentifierConsentView.h"

#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/services/privacy/identifier/IAdvertisingIdService.h"

namespace Velmora::Privacy {

void AdvertisingIdentifierConsentView::Describe(engine::TypeBuilder<AdvertisingIdentifierConsentView>& type) {
    type.Base<IConsentView>();
}

engine::Task<ConsentViewResult> AdvertisingIdentifierConsentView::Show() {
    ConsentStatus status = ConsentStatus::Denied;
    if (!underChildProtection_) {
        const auto service = Core::GetService<IAdvertisingIdService>();
        if (!service) throw InvalidOperationException("There is no advertising identifier service.");
        status = (co_await service->GetAdvertisingIdInfoAsync()).ConsentStatus;
    }
    co_return ConsentViewResult(Consent(ConsentType::AdvertisingIdentifier, status));
}

}  // namespace Velmora::Privacy
