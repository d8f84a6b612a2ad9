/*
 * Builds purchase events and copies them under another type, keeping buyer and data.
 */
#include "core/events/StoreEvent.h"

#include "core/util/Model.h"

namespace caldmere {

StoreEvent::StoreEvent(QString type, qint32 amount, QString packageId, ResultCallback onResult, FaultCallback onFault,
                       QString source)
    : ServiceEvent(std::move(type), {}, std::move(onResult), std::move(onFault)),
      amount(amount),
      packageId(std::move(packageId)),
      source(std::move(source)),
      userId(Model::userId()) {}

std::shared_ptr<StoreEvent> StoreEvent::cloneToAlternateType(const QString& type) const {
    // The constructor stamps the current Model::userId() and an empty data record, so both are
    // replaced below. A field the constructor does not take needs its own copy line here.
    auto copy = std::make_shared<StoreEvent>(type, amount, packageId, onResult(), onFault(), source);
    copy->assetClass = assetClass;
    copy->userId = userId;
    copy->useCurrency = useCurrency;
    copy->rePromptIsRequired = rePromptIsRequired;
    copy->retry = retry;
    copy->displayParent = displayParent;
    copy->shareDataOf(*this);
    return copy;
}

}  // namespace caldmere
