#pragma once
// Open Graph actions: one form post per action to the Graph API, carrying the action's object
// and the player's access token, outside the game server's road (none of its headers). Several
// may be in flight at once; nothing is queued, limited or repeated.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IOpenGraphService.h"
#include "core/events/WebServiceEvent.h"
#include "core/util/Actor.h"

namespace caldmere {

class Http;

// One request, used once: it forgets its callbacks once it has answered.
class FacebookOpenGraphCall : public Loggable, public std::enable_shared_from_this<FacebookOpenGraphCall> {
public:
    FacebookOpenGraphCall(std::shared_ptr<Http> http, QString url);

    // Copies the parameters into the form and adds the access token.
    void setParameters(const Json& parameters, const QString& accessToken);
    void addHandlers(IOpenGraphService::Callback onResult, IOpenGraphService::Callback onFault);
    void load();

    // The form's fields, the access token among them.
    const QList<QPair<QString, QString>>& fields() const { return fields_; }

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void finish(bool ok, const Json& answer);

    std::shared_ptr<Http> http_;
    QString url_;
    QList<QPair<QString, QString>> fields_;
    IOpenGraphService::Callback onResult_, onFault_;
};

class OpenGraphService : public IOpenGraphService, public Actor {
public:
    void sendMessage(const QString& url, const Json& parameters, Callback onResult, Callback onFault) override;

private:
    Inject<Http> http;
};

// Hands one raised action to the service; the event's own callbacks hear the answer, so the
// action is never repeated.
class OpengraphServiceCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<WebServiceEvent> event;
    Inject<IOpenGraphService> openGraphService;
};

}  // namespace caldmere
