/*
 * Sends one Open Graph action as a form post and returns its answer through one of two callbacks.
 * The command takes a raised event apart and passes it to the service, which makes a fresh call
 * object, fills in parameters and token, sets the callbacks and then loads. No one stores the
 * call: the pending request's lambda keeps it alive until the reply.
 */
#include "features/friends/services/OpenGraphService.h"

#include "core/util/Model.h"
#include "net/commands/AbstractRetryCallCommand.h"
#include "platform/BoundedJson.h"
#include "platform/Http.h"

namespace caldmere {

FacebookOpenGraphCall::FacebookOpenGraphCall(std::shared_ptr<Http> http, QString url)
    : http_(std::move(http)), url_(std::move(url)) {}

void FacebookOpenGraphCall::setParameters(const Json& parameters, const QString& accessToken) {
    // Starting from an empty form keeps a second call from sending fields, or a token, twice.
    // Parameters that are not an object add nothing, so the form then holds the token alone.
    fields_.clear();
    QStringList shown;
    if (parameters.is_object()) {
        for (auto it = parameters.begin(); it != parameters.end(); ++it) {
            const QString key = toQString(it.key());
            const QString value = it->is_string() ? toQString(it->get<std::string>()) : loose::toText(*it);
            fields_.append({key, value});
            shown << key + QLatin1Char('=') + value;
        }
    }
    fields_.append({QStringLiteral("access_token"), accessToken});
    // The token stays out of the line.
    log(QStringLiteral("FacebookOpenGraphCall Parameters: ") + shown.join(u'&'));
}

void FacebookOpenGraphCall::addHandlers(IOpenGraphService::Callback onResult, IOpenGraphService::Callback onFault) {
    onResult_ = std::move(onResult);
    onFault_ = std::move(onFault);
}

void FacebookOpenGraphCall::load() {
    HttpRequest request;
    request.method = "POST";
    request.url = QUrl(url_);
    request.contentType = "application/x-www-form-urlencoded";
    request.body = formEncode(fields_);
    // Capturing shared_from_this needs a call owned by a shared_ptr; on a plain object it throws.
    http_->send(request, [self = shared_from_this()](const HttpReply& reply) {
        if (!reply.ok()) {
            self->finish(false, Json{{"type", "ioError"}, {"status", reply.status}, {"text", toStd(reply.errorText)}});
            return;
        }
        // A reply that is not JSON is a failure of the call, heard by its fault callback.
        const std::optional<Json> answer = BoundedJson::parse(reply.body);
        if (!answer) {
            self->finish(false, Json{{"type", "parseError"}, {"status", reply.status}, {"text", "Reply is not JSON."}});
            return;
        }
        self->finish(true, *answer);
    });
}

void FacebookOpenGraphCall::finish(bool ok, const Json& answer) {
    // Callbacks are moved out and the members emptied before either runs, so whatever they hold is
    // released when this returns. Clearing the fields also drops the access token from the
    // finished call.
    auto onResult = std::move(onResult_);
    auto onFault = std::move(onFault_);
    onResult_ = nullptr;
    onFault_ = nullptr;
    fields_.clear();
    if (ok && onResult) onResult(answer);
    if (!ok && onFault) onFault(answer);
}

void OpenGraphService::sendMessage(const QString& url, const Json& parameters, Callback onResult, Callback onFault) {
    auto call = std::make_shared<FacebookOpenGraphCall>(http.shared(), url);
    // The token is read when the action is sent, not when it was raised.
    call->setParameters(parameters, Model::fbSessionId());
    call->addHandlers(std::move(onResult), std::move(onFault));
    call->load();
}

void OpengraphServiceCommand::execute() {
    AbstractCommand::execute();
    ++AbstractRetryCallCommand::ID_COUNTER;  // taken from the shared counter, sent nowhere
    log(QStringLiteral("postOpenGraph"), event->url);
    openGraphService->sendMessage(event->url, event->data, event->onResult, event->onFault);
}

}  // namespace caldmere
