/*
 * Stamps each new balance with the clock's time before announcing it, and clears both together on
 * reset.
 */
#include "features/partner/models/ThirdPartyCurrencyModel.h"

namespace caldmere {

void ThirdPartyCurrencyModel::setUserCurrencyBalance(double balance) {
    balance_ = balance;
    lastRefresh_ = clock->date();
    dispatchModelUpdated();
}

void ThirdPartyCurrencyModel::reset() {
    balance_ = 0;
    lastRefresh_ = QDateTime();
    dispatchModelUpdated();
}

}  // namespace caldmere
