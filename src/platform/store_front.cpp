/*
 * Tells the named result codes from other numbers cast to `StoreResult`: 204 passes, 205 does not.
 */
#include "platform/store_front.h"

bool IsKnownStoreResult(StoreResult result) {
    // Has no default case, so that compilers can warn when a new code is not listed.
    switch (result) {
        case StoreResult::Success:
        case StoreResult::AlreadyInitialized:
        case StoreResult::NotInitialized:
        case StoreResult::StoreUnavailable:
        case StoreResult::PurchaseInProgress:
        case StoreResult::ProductUnavailable:
        case StoreResult::PaymentFailed:
        case StoreResult::Cancelled:
        case StoreResult::DuplicateTransaction:
            return true;
    }
    return false;
}
