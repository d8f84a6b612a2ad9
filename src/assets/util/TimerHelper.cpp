/*
 * Turns a count of seconds into count-down text. The whole-second formatters share split, which
 * cuts the count into zero-padded strings, and then choose the parts to show by testing for "00".
 * Unit texts come from the "global" bundle, except in the daily timer, whose caller passes the
 * sentences. The tournament timer works on a double and bypasses split.
 */
#include "assets/util/TimerHelper.h"

#include "assets/ResourceManager.h"

#include <cmath>

namespace caldmere {
namespace {

// Pads by length, not by value: "5" becomes "05", while "100" and "5.5" stay as they are.
QString part(const QString& digits) { return digits.size() == 1 ? u'0' + digits : digits; }
QString part(qint64 value) { return part(QString::number(value)); }

struct Parts {
    QString days, hours, minutes, secs;
    bool noDays() const { return days == QLatin1String("00"); }
    bool noHours() const { return hours == QLatin1String("00"); }
    bool noMinutes() const { return minutes == QLatin1String("00"); }
};

// 93784 seconds give 1 day, 7384 / 3600 = 2 hours, 184 / 60 = 3 minutes and 4 seconds: "01", "02",
// "03", "04".
Parts split(qint64 s) { return {part(s / 86400), part((s % 86400) / 3600), part((s % 3600) / 60), part(s % 60)}; }

// A count with its unit in the locale in use: "05h" in English, "05 ч" in Russian.
QString unit(const char* key, const QString& digits) {
    return ResourceManager::getInstance().getString(QStringLiteral("global"), QString::fromLatin1(key), {digits});
}
// The unit alone, for the day form of the boosts indicator ("01d 00 h").
QString unitName(const char* key) { return unit(key, QString()).trimmed(); }

}  // namespace

QString TimerHelper::formatTournamentTimer(double seconds) {
    const auto minutes = qint64(std::floor(seconds / 60));
    const double secs = std::fmod(seconds, 60);
    // The 'g' form drops trailing zeros, so a whole second is a bare "5" that part can still pad.
    return part(minutes) + QStringLiteral(" : ") + part(QString::number(secs, 'g', 15));
}

QString TimerHelper::formatBoostsTimer(qint64 seconds) {
    const Parts p = split(seconds);
    // The two largest parts are shown, starting at the first that is not "00"; exactly one hour
    // gives "01h 00m".
    if (!p.noDays()) return unit("timer_days", p.days) + u' ' + p.hours + u' ' + unitName("timer_hours");
    if (!p.noHours()) return unit("timer_hours", p.hours) + u' ' + unit("timer_minutes", p.minutes);
    if (!p.noMinutes()) return unit("timer_minutes", p.minutes) + u' ' + unit("timer_seconds", p.secs);
    return unit("timer_seconds", p.secs);
}

QString TimerHelper::formatDailyTimer(qint64 seconds, const QString& hoursAndMinutes, const QString& secondsOnly) {
    const Parts p = split(seconds);
    // Days are not looked at, so 86430 seconds, a day and 30 seconds, take the seconds sentence
    // with "30".
    if (p.noHours() && p.noMinutes()) return secondsOnly.arg(p.secs);
    return hoursAndMinutes.arg(p.hours, p.minutes) + u' ';
}

QString TimerHelper::formatBoostsPackageTimer(qint64 seconds) {
    const Parts p = split(seconds);
    QString text;
    if (!p.noDays()) text += unit("timer_days", p.days) + u' ';
    // Once there are days the hours are written even when they are "00", so that no unit is
    // skipped: 86400 gives "01d 00h 00m ". Seconds appear only below one hour.
    if (!p.noHours() || !p.noDays()) text += unit("timer_hours", p.hours) + u' ';
    text += unit("timer_minutes", p.minutes) + u' ';
    if (p.noDays() && p.noHours()) text += unit("timer_seconds", p.secs);
    return text;
}

qint64 TimerHelper::getDaysFromSeconds(double seconds) { return qint64(std::floor(seconds / 86400)); }

}  // namespace caldmere
