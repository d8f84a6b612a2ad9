/*
 * Turns each message into a form record, decides by its error id whether it is held back, and
 * posts it. postConstruct() must have read the address and token first. Failures stay inside: they
 * are logged, not thrown to the caller.
 */
#include "net/LogglyPlatformService.h"

#include "net/LogglyServiceCall.h"

namespace caldmere {

void LogglyPlatformService::postConstruct() {
    url_ = settings->text(URL_SETTING);
    token_ = settings->text(TOKEN_SETTING);
}

void LogglyPlatformService::sendMessage(const QString& value, const LogCaller& caller, const std::any& data) {
    try {
        const auto call = injector->make<LogglyServiceCall>();
        call->populate(url_, QStringLiteral("/inputs"), QStringLiteral("/") + token_);
        call->configure(value, *flashVarsModel, *profileModel, *powerupModel, *applicationStateModel, caller, data);
        // The check needs the errorID that configure() wrote, and may change the message, so
        // encode() has to follow it.
        if (isErrorById(*call, 0, HeldBackCount)) return;
        call->encode();
        call->load();
    } catch (const std::exception& error) {
        log(SEND_FAILED, QString::fromUtf8(error.what()));
        if (reportingFailure_) return;
        reportingFailure_ = true;
        rlog(SEND_FAILED);
        reportingFailure_ = false;
    }
}

bool LogglyPlatformService::isErrorById(LogglyServiceCall& call, qint32 errorId, int count) {
    const std::optional<QString> field = call.field(QStringLiteral("errorID"));
    if (!field) return false;
    // The number, its text and the empty text all stand for 0.
    const bool matches =
        errorId == 0 ? (field->isEmpty() || *field == QLatin1String("0")) : *field == QString::number(errorId);
    if (!matches) return false;
    // With a count of 10, records 1 to 9 are held back and the tenth is sent. The second increment
    // then moves the counter to 11, and later records find it past 10.
    int& counter = counters_[errorId];
    ++counter;
    if (counter != count) return true;
    call.setField(QStringLiteral("message"), HELD_BACK_MESSAGE);
    ++counter;
    return false;
}

}  // namespace caldmere
