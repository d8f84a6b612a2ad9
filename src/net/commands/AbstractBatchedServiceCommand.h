#pragma once
// The base of the commands that load several things in one batch call. A reply whose `result` is
// not an object of sub-replies is a fault like any other: it is retried under the same id and,
// after the last attempt, reaches the event's fault callback. A good reply reaches
// onBatchResult(), which routes each sub-reply with dispatchResultEvent() and decides when the
// event's result callback hears of it (forwardResult()).
//
//     void sendRequest() override {
//         batchService->request(requestId(), {BatchRequestBuilder::getLevelsRequest(userId, "getLevels")},
//                               resultHandler(), faultHandler());
//     }
//     void onBatchResult(const Json& reply, const Json& results) override {
//         dispatchResultEvent(ServiceResultEvent::LEVELS_LOADED, subReply(results, "getLevels"));
//         forwardResult(reply);
//     }

#include "core/contracts/IBatchService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class AbstractBatchedServiceCommand : public AbstractServiceCommand {
public:
    static inline const QString NO_RESULT = QStringLiteral("Response has no result.");

protected:
    void onResult(const Json& reply) final;
    // The reply and its `result` object, keyed by sub-call id.
    virtual void onBatchResult(const Json& reply, const Json& results) = 0;
    // Hands the outer reply to the event's result callback and ends the command's repeats.
    void forwardResult(const Json& reply) { AbstractServiceCommand::onResult(reply); }

    // The sub-reply of one sub-call, or none when the reply left it out.
    static const Json* subReply(const Json& results, const QString& id);
    // A ServiceResultEvent of the type whose data is the sub-reply's `result` (null when it has
    // none); nothing for an absent sub-reply.
    void dispatchResultEvent(const QString& type, const Json* subReply);

    Inject<IBatchService> batchService;
};

}  // namespace caldmere
