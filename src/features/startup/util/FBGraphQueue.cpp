/*
 * Sends Graph requests through the Facebook extension strictly one at a time, as its answer
 * signals carry a code, a message and data but nothing that names the request. current_ marks the
 * request under way, and new ones wait in the queue behind it. An answer ends the signal
 * connections, reports the permissions, runs the callback and starts the next request.
 */
#include "features/startup/util/FBGraphQueue.h"

#include "features/startup/util/MobileFacebookSessionManager.h"
#include "platform/BoundedJson.h"
#include "platform/ErrorBarrier.h"
#include "platform/extensions/Facebook.h"

namespace caldmere {

FBGraphQueue::~FBGraphQueue() { disconnect(); }

void FBGraphQueue::disconnect() {
    QObject::disconnect(answered_);
    QObject::disconnect(failed_);
}

void FBGraphQueue::addQueuedRequest(const QString& graphPath, const QString& method, const QVariantMap& params,
                                    const QString& permissions, Callback callback) {
    // The callback of a dropped request is not called.
    if (disabled) {
        log(QStringLiteral("Graph requests are off; dropped"), graphPath);
        return;
    }
    queue_.push_back(Request{graphPath, method, params, permissions, std::move(callback)});
    if (!current_) startNext();
}

void FBGraphQueue::startNext() {
    if (queue_.empty()) return;
    current_ = std::move(queue_.front());
    queue_.pop_front();
    // Both signals are connected before the request goes out, so an answer given during
    // graphRequest() is not missed.
    answered_ = connectGuarded(
        facebook.get(), &Facebook::requestAnswered,
        [this](int code, const QString& message, const QByteArray& data) { onAnswer(code, message, data); });
    failed_ = connectGuarded(
        facebook.get(), &Facebook::requestFailed,
        [this](int code, const QString& message, const QByteArray& data) { onAnswer(code, message, data); });
    facebook->graphRequest(current_->graphPath, current_->method, current_->params, current_->permissions);
}

void FBGraphQueue::onAnswer(int errorCode, const QString& message, const QByteArray& data) {
    disconnect();
    if (!current_) return;
    Request request = std::move(*current_);
    current_.reset();
    if (errorCode != 0) {
        // The parameters are the request's own; the extension adds the token, which is not here.
        QStringList params;
        for (auto it = request.params.begin(); it != request.params.end(); ++it)
            params << it.key() + u'=' + it.value().toString();
        log(QStringLiteral("Graph request failed"), message, request.graphPath, params.join(u'&'));
    }
    // The one outcome applies to each name in the comma-separated list; "a, b" registers "a" and
    // "b", trimmed.
    for (const QString& name : request.permissions.split(u',', Qt::SkipEmptyParts)) {
        if (errorCode != 0)
            sessionManager->registerPublishPermissionFail(name.trimmed());
        else
            sessionManager->registerPublishPermissionResult(name.trimmed());
    }
    // The callback gets JSON null for a failed request, for empty data and for data that does not
    // parse.
    Json answer = nullptr;
    if (errorCode == 0 && !data.isEmpty())
        if (auto parsed = BoundedJson::parse(data)) answer = *parsed;
    if (request.callback) request.callback(answer);
    startNext();
}

}  // namespace caldmere
