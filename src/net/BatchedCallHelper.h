#pragma once
// The recording style of batching, one shared instance. It drives the shared recording switch of
// the facades (AbstractRPCService); nothing in this build starts it.

#include "core/contracts/IBatchedCallHelper.h"

#include <memory>

namespace caldmere {

class BatchedCallHelper : public IBatchedCallHelper {
public:
    static inline const QString ALREADY_BATCHING = QStringLiteral("Already batching");
    static inline const QString NOT_BATCHING = QStringLiteral("Not batching");
    static inline const QString PREPARE_OUTSIDE =
        QStringLiteral("prepareBatchedCall should only be called between startBatching() and finishBatching()");
    static inline const QString RETRIEVE_WHILE_BATCHING =
        QStringLiteral("Cannot retrieve Calls until finishBatching() has been called");

    static const std::shared_ptr<BatchedCallHelper>& instance();

    void startBatching() override;
    void prepareBatchedCall(const std::any& value, const QString& requestId = QString()) override;
    void finishBatching() override;
    QList<BatchedRPCElement> retrieveCalls() override;

private:
    QList<BatchedRPCElement> calls_;
};

}  // namespace caldmere
