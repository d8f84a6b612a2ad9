#pragma once
// The base of every command that calls the game server. It takes one request id for its life,
// sends the call, repeats it after a failure (3 attempts in all, 0.5 s apart, every attempt under
// the same id), and after the last failure sends the fault to the remote log with the message
// that getErrorMessage() gives. The feature sees only the final outcome.
//
//     class GetProfileServiceCommand : public AbstractServiceCommand {
//         void sendRequest() override {
//             profileService->getProfile(requestId(), profileModel->userId(), resultHandler(), faultHandler());
//         }
//         Inject<IProfileService> profileService;
//     };
//
// A subclass may change retryMaxAttempts and retryDelaySeconds before it runs the base execute().

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ServiceHandlers.h"
#include "platform/Clock.h"

namespace caldmere {

class AbstractRetryCallCommand : public AbstractCommand {
public:
    // One counter for every command of the application; it wraps to 0 after the largest value.
    // It starts where chance puts it in each run, so that a run begun right after another (a
    // restart, a second device) does not send the ids that the server has just seen.
    static RequestId firstRequestId();
    static inline RequestId ID_COUNTER = firstRequestId();

    void execute() override;

    RequestId requestId() const { return requestId_; }

protected:
    // Calls the facade with requestId(), resultHandler() and faultHandler(); empty here.
    virtual void sendRequest() {}
    // A reply: cancels a pending repeat.
    virtual void onResult(const Json& reply);
    // One failed attempt: a repeat while attempts remain, else the remote-log record.
    virtual void onFault(const ServiceFault& fault);
    // Whether a repeat was scheduled.
    virtual bool attemptRetry();
    // The remote log's message after the last failure: the fault's message, else its text.
    virtual QString getErrorMessage(const ServiceFault& fault);
    // The request data; none here.
    virtual const std::any& data() const;

    // The two callbacks of a call; each keeps this command alive until it is called or dropped.
    ResultHandler resultHandler();
    FaultHandler faultHandler();

    Inject<IProfileModel> profileModel;
    Inject<Clock> clock;

    int retryCount = 0;
    double retryDelaySeconds = 0.5;
    int retryMaxAttempts = 3;

private:
    RequestId requestId_ = 0;
    Timer retry_;
};

}  // namespace caldmere
