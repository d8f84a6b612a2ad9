#pragma once
// Receipt work that the purchase services ask for on the bus: the receipt of a journal record
// sent again, or a raw receipt (its three texts in `extra`). A plain event: it does not bubble
// and cannot be cancelled.

#include "core/contracts/ServiceHandlers.h"
#include "framework/Event.h"

#include <QStringList>
#include <memory>

namespace caldmere {

class TransactionProcessingRecord;

class TransactionRecordEvent : public Event {
public:
    static inline const QString REQUEST_TRANSACTION_RECEIPT = QStringLiteral("REQUEST_TRANSACTION_RECEIPT");
    static inline const QString CHECK_BALANCE_UPDATE = QStringLiteral("CHECK_BALANCE_UPDATE");
    static inline const QString REQUEST_ARBITRARY_RECEIPT = QStringLiteral("REQUEST_ARBITRARY_RECEIPT");

    TransactionRecordEvent(QString type, std::shared_ptr<TransactionProcessingRecord> transaction,
                           std::optional<QStringList> extra, ResultHandler onResult, FaultHandler onFault)
        : Event(std::move(type), false, false),
          transaction(std::move(transaction)),
          extra(std::move(extra)),
          onResult(std::move(onResult)),
          onFault(std::move(onFault)) {}

    std::shared_ptr<TransactionProcessingRecord> transaction;
    // A raw receipt: the purchase data, its signature and the developer payload.
    std::optional<QStringList> extra;
    ResultHandler onResult;
    FaultHandler onFault;
};

}  // namespace caldmere
