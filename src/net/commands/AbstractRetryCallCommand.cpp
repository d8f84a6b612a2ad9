/*
 * Runs one server call with repeats. execute() takes an id and sends; a reply or fault comes back
 * through the two handlers, and a fault either schedules sendRequest() again or ends in the remote
 * log. The id and the retry count last until the next execute().
 */
#include "net/commands/AbstractRetryCallCommand.h"

#include <QRandomGenerator>
#include <cmath>

namespace caldmere {

RequestId AbstractRetryCallCommand::firstRequestId() { return QRandomGenerator::system()->generate(); }

void AbstractRetryCallCommand::execute() {
    AbstractCommand::execute();
    log(QStringLiteral("execute()"));
    requestId_ = ID_COUNTER++;
    retryCount = 0;
    sendRequest();
}

void AbstractRetryCallCommand::onResult(const Json& reply) {
    Q_UNUSED(reply);
    retry_.cancel();
}

void AbstractRetryCallCommand::onFault(const ServiceFault& fault) {
    log(QStringLiteral("onFault()"), fault.text);
    if (attemptRetry()) return;
    const QString message = getErrorMessage(fault);
    // The fault itself, not a copy of a subclass, so that the record reads its text, type and number.
    rlog(message, ServiceFault(fault));
}

bool AbstractRetryCallCommand::attemptRetry() {
    ++retryCount;
    log(QStringLiteral("attemptRetry()"), retryCount);
    // The count goes up before the test, so the limit covers the first send too: with 3 attempts,
    // faults 1 and 2 each schedule a repeat after 500 ms and fault 3 returns false.
    if (retryCount >= retryMaxAttempts) return false;
    const auto delay = static_cast<qint64>(std::llround(retryDelaySeconds * 1000.0));
    retry_ = clock->after(delay, keep([this] { sendRequest(); }));
    return true;
}

QString AbstractRetryCallCommand::getErrorMessage(const ServiceFault& fault) {
    if (!fault.originalText.isEmpty()) return fault.originalText;
    return fault.text;
}

const std::any& AbstractRetryCallCommand::data() const {
    static const std::any none;
    return none;
}

ResultHandler AbstractRetryCallCommand::resultHandler() {
    return keep([this](const Json& reply) { onResult(reply); });
}

FaultHandler AbstractRetryCallCommand::faultHandler() {
    return keep([this](const ServiceFault& fault) {
        onFault(fault);
        // The message goes out through onFault(); the caller gets an empty text.
        return QString();
    });
}

}  // namespace caldmere
