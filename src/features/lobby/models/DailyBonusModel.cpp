/*
 * Copies a bonus record into the model and, when the bonus is not ready, counts down the seconds
 * of its "in" member with a clock timer. Each tick rewrites the time text, and the last one marks
 * the bonus ready.
 */
#include "features/lobby/models/DailyBonusModel.h"

#include "core/records/DailyBonusDTO.h"
#include "core/records/JsonRead.h"

namespace caldmere {

void DailyBonusModel::parseDTO(const std::shared_ptr<DailyBonusDTO>& status) {
    // A null record changes nothing, and a running countdown goes on.
    if (!status) return;
    isReady_ = status->isReady;
    emailPart_ = status->emailPart;
    coinsEmailPart_ = status->coinsEmailPart;
    basePart_ = status->basePart;
    coinsBasePart_ = status->coinsBasePart;
    if (!isReady_) {
        countdown_.cancel();
        // A record without "in" gives nothing to count from: it stays not ready and shows no time.
        const Json* in = jsonread::member(status->data(), "in");
        if (in && !in->is_null() && !in->is_object()) {
            secondsUntil_ = loose::toInt32(loose::toNumber(*in));
            secondsGone_ = 0;
            countdown_ = clock->every(TICK_MS, [this] { tick(); });
            // The first tick comes at once and already counts one second as gone: an "in" of 3600
            // first shows 00:59:59.
            tick();
        }
    }
    dispatchModelUpdated();
}

void DailyBonusModel::tick() {
    ++secondsGone_;
    const qint64 left = secondsUntil_ - secondsGone_;
    if (left <= 0) {
        isReady_ = true;
        countdown_.cancel();
    }
    setTimeLeft(dateText(std::max<qint64>(left, 0)));
}

void DailyBonusModel::setTimeLeft(const QString& text) {
    const QString old = timeLeft_;
    timeLeft_ = text;
    dispatchPropertyChange(QStringLiteral("timeLeft"), old, text);
}

// The names come from fixed English tables, whatever the locale. Qt numbers weekdays from Monday
// as 1 and months from 1, hence the minus ones. 90061 seconds give "Fri Jan 2 01:01:01 1970 UTC".
QString DailyBonusModel::dateText(qint64 seconds) {
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDateTime at = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    const QDate date = at.date();
    return QStringLiteral("%1 %2 %3 %4 %5 UTC")
        .arg(QLatin1String(days[date.dayOfWeek() - 1]), QLatin1String(months[date.month() - 1]))
        .arg(date.day())
        .arg(at.time().toString(QStringLiteral("HH:mm:ss")))
        .arg(date.year());
}

}  // namespace caldmere
