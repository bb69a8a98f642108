/*
 * Supplies the default for views without legal consent management: the returned task carries a
 * NotImplementedException, instead of the call throwing it.
 */
#include "sdk/services/privacy/IConsentView.h"

#include "sdk/foundation/core/Exceptions.h"

namespace Velmora::Privacy {

engine::Task<ConsentViewResult> IConsentView::ShowLegalConsentManagement() {
    const engine::CompletionSource<ConsentViewResult> failure;
    failure.SetError(NotImplementedException());
    return failure.GetTask();
}

}  // namespace Velmora::Privacy
