/*
 * Moves a hold count and raises an event only as it leaves zero or comes back to it.
 */
#include "sdk/foundation/utility/Semaphore.h"

#include "sdk/foundation/core/Exceptions.h"

namespace Velmora {

void Semaphore::Raise() {
    if (++value_ == 1) Locked();
}

void Semaphore::Release() {
    if (value_ == 0) return Exceptions::Throw(Exception("Semaphore exception: Value is 0 when trying to release"));
    if (--value_ == 0) Unlocked();
}

}  // namespace Velmora
