#pragma once
// The journal's commands: the check at each start, a stored record's receipt sent again, and a
// raw receipt sent for a purchase service.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IMobileReceiptValidationService.h"
#include "core/contracts/ITransactionMonitor.h"
#include "core/events/TransactionRecordEvent.h"
#include "net/commands/AbstractRetryCallCommand.h"

namespace caldmere {

// Makes every mapped purchase service, so each stored record finds its own, then runs the
// start-up passes; with nothing stored, it settles the items the player still owns.
class TransactionMonitorStartupCheckCommand : public AbstractCommand {
public:
    void execute() override;
};

class MonitoredTransactionProgressCommand : public AbstractRetryCallCommand {
public:
    static constexpr qint32 PURCHASE_DUPLICATE = -705;
    void execute() override;

protected:
    void sendRequest() override;

private:
    void onReceiptResult(const Json& reply);
    QString onReceiptFault(const ServiceFault& fault);
    void answer(qint32 code, const QString& message);

    InjectEvent<TransactionRecordEvent> transactionRecordEvent;
    Inject<IMobileReceiptValidationService> receiptProcessingService;
    Inject<ITransactionMonitor> monitor;
    std::shared_ptr<TransactionProcessingRecord> activeTransaction;
};

class ArbitraryReceiptProcessingCommand : public AbstractRetryCallCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;

private:
    InjectEvent<TransactionRecordEvent> transactionRecordEvent;
    Inject<IMobileReceiptValidationService> receiptProcessingService;
};

}  // namespace caldmere
