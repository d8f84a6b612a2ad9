#include "net/LegacyServiceCall.h"

#include "core/events/AMQPEvent.h"
#include "core/records/JsonRead.h"
#include "core/util/BuildInfo.h"
#include "net/DetailServiceErrorEvent.h"
#include "net/ReturnCode.h"
#include "platform/BoundedJson.h"

#include <algorithm>

namespace caldmere {

void LegacyServiceCall::populate(const QString& url, const QString& serviceName, const QString& methodName,
                                 const Json& parameters, RequestId id, const QString& requestMethod) {
    AbstractServiceCall::populate(url, serviceName, methodName, parameters, id, requestMethod);
    setTollemarHeaders();
    const Json body{
        {"id", id}, {"serviceName", toStd(serviceName)}, {"methodName", toStd(methodName)}, {"parameters", parameters}};
    request_.body = QByteArray::fromStdString(body.dump());
    request_.contentType = "application/json";
    mask_ = SecretMask(secrets_);
    parameterString_ =
        parameters.is_null() ? QString() : toQString(mask_.parameters(serviceName, methodName, parameters).dump());
}

void LegacyServiceCall::addSecret(const QString& secret) {
    secrets_ << secret;
    mask_ = SecretMask(secrets_);
    parameterString_ = mask_.text(parameterString_);
}

std::vector<Json> LegacyServiceCall::notificationsOf(const Json& reply) {
    std::vector<Json> out;
    const auto found = reply.find("notifications");
    if (found == reply.end()) return out;
    const Json& notifications = *found;
    if (notifications.is_array()) {
        for (const Json& each : notifications)
            if (each.is_object()) out.push_back(each);
    } else if (notifications.is_object()) {
        // Keyed "0", "1" and so on: read in the order of the positions.
        std::vector<std::pair<qint64, const Json*>> byPosition;
        for (auto it = notifications.begin(); it != notifications.end(); ++it) {
            bool number = false;
            const qint64 position = toQString(it.key()).toLongLong(&number);
            if (number && position >= 0 && it.value().is_object()) byPosition.emplace_back(position, &it.value());
        }
        std::stable_sort(byPosition.begin(), byPosition.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [position, entry] : byPosition) out.push_back(*entry);
    }
    return out;
}

QString LegacyServiceCall::loggedReply(const QByteArray& body, const std::optional<Json>& parsed) const {
    // Broken text is cut before it is masked, so that a huge reply costs no more than a short one. The cut
    // is in bytes: it keeps the line's characters at the three bytes a character can take and a margin
    // longer than any secret, so none survives the final cut half unmasked.
    // A reply over the reader's bounds is named by them alone.
    if (!parsed) {
        if (const QString refused = BoundedJson::refusal(body, replyLimits(body.size())); !refused.isEmpty())
            return QStringLiteral("(refused: %1)").arg(refused);
    }
    // A parsed reply is written masked only as far as the line keeps it.
    bool cut = false;
    QString text;
    if (parsed) {
        text = mask_.jsonText(*parsed, LoggedReplyLength, &cut);
    } else {
        constexpr qsizetype Kept = 3 * LoggedReplyLength + 4096;
        text = mask_.text(QString::fromUtf8(body.left(Kept)));
        // A masked secret is shorter than itself, so the secrets before the cut can bring a secret cut
        // in two, which the mask cannot know, inside the line: the cut text loses as many characters
        // at its end as the longest secret has.
        if (body.size() > Kept) {
            text.chop(mask_.longestSecret());
            cut = true;
        }
    }
    if (cut || text.size() > LoggedReplyLength)
        text = text.left(LoggedReplyLength) + QStringLiteral("... (%1 bytes)").arg(body.size());
    return text;
}

void LegacyServiceCall::onReply(const QByteArray& body) {
    const std::optional<Json> parsed =
        body.isEmpty() ? std::nullopt : BoundedJson::parse(body, nullptr, replyLimits(body.size()));
    log(QStringLiteral("result"), BuildInfo::tollemarVersion(), methodName(), parameterString_,
        loggedReply(body, parsed));
    if (body.isEmpty()) return fail(RESPONSE_IS_NULL, -1);
    // Only an object is a reply: null, a list or a bare value is refused like broken text.
    if (!parsed || !parsed->is_object()) return fail(RESPONSE_IS_NOT_JSON, -1);
    const Json& reply = *parsed;
    const qint32 returnCode = jsonread::wholeNumber(reply, "_returnCode");
    if (ReturnCode::isFault(returnCode)) {
        const auto message = reply.find("_returnMessage");
        return fail(message == reply.end() ? QString() : loose::toText(*message), returnCode);
    }

    result_ = reply;
    const ResultHandler callback = onResult();
    cleanup();
    callback(result_);
    // After the callback: an error it raised leaves the notifications unraised.
    for (const Json& notification : notificationsOf(reply))
        dispatcher->dispatch(std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, notification));
}

void LegacyServiceCall::fail(const QString& message, qint32 code) {
    onFaultWrapper(DetailServiceErrorEvent(serviceName() + QLatin1Char('[') + methodName() +
                                               QStringLiteral(" params:") + parameterString_ + QStringLiteral("]: ") +
                                               mask_.text(message),
                                           code, mask_.text(message)));
}

void LegacyServiceCall::onFaultWrapper(const ServiceFault& fault) {
    log(QStringLiteral("fault"), BuildInfo::tollemarVersion(), methodName(), parameterString_, fault.text);
    logglyPlatformService->sendMessage(
        fault.transportError ? QString() : fault.text, LogCaller::of(*this),
        Json{{"errorID", fault.transportError ? std::string() : toStd(QString::number(fault.errorId))},
             {"serviceName", toStd(serviceName())},
             {"methodName", toStd(methodName())}});
    AbstractServiceCall::onFaultWrapper(fault);
}

}  // namespace caldmere
