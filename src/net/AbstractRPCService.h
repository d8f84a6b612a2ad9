#pragma once
// The base of every game-server facade. A facade names its server service once and sends each of
// its operations through _call():
//
//     class GiftService : public AbstractRPCService, public IGiftService {
//     public:
//         GiftService() : AbstractRPCService(GiftServiceAPI::SERVICE_NAME) {}
//         void getGifts(RequestId id, ResultHandler onResult, FaultHandler onFault) override {
//             _call(id, GiftServiceAPI::GET_GIFTS, Json::array(), std::move(onResult), std::move(onFault));
//         }
//     };
//
// The recording style of batching shares one switch and one pending sub-call among all facades;
// while the switch is on, _call() records instead of sending. Nothing in this build turns it on.

#include "core/contracts/IBingoService.h"
#include "core/records/BatchedRPCElement.h"
#include "net/AbstractService.h"

#include <optional>

namespace caldmere {

class AbstractRPCService : public AbstractService {
public:
    static inline const QString NO_SERVICE_NAME =
        QStringLiteral("Subclass have to override this method and set correct RPC Service name");
    static inline const QString NOT_RETRIEVED = QStringLiteral("Previous BatchedRPCElement was not retrieved first");
    static inline const QString NOTHING_BATCHED = QStringLiteral("Nothing was batched.");
    static inline const QString NOT_IN_BATCH_MODE = QStringLiteral(
        "AbstractRPCService.processBatchedCall should not be called if AbstractRPCService.batchMode is not true");

    // Throws std::logic_error when the name is empty: every facade names its service.
    explicit AbstractRPCService(QString rpcServiceName);

    const QString& rpcServiceName() const { return _rpcServiceName; }

    // The shared recording switch and pending sub-call.
    static bool batchMode() { return batchMode_; }
    static void setBatchMode(bool on) { batchMode_ = on; }
    // Takes the pending sub-call; throws when there is none.
    static BatchedRPCElement retrieveLastBatchedElement();
    // The same, only in batch mode; the value is not used.
    static BatchedRPCElement processBatchedCall(const std::any& value);

protected:
    // Sends one call of this service, or records it in batch mode (then neither callback runs).
    void _call(RequestId id, const QString& methodName, const Json& parameters, ResultHandler onResult,
               FaultHandler onFault);

    Inject<IBingoService> bingoService;

private:
    QString _rpcServiceName;
    static inline bool batchMode_ = false;
    static inline std::optional<BatchedRPCElement> batchedElement_;
};

}  // namespace caldmere
