#include "assets/util/TimerHelper.h"

#include <cmath>

namespace caldmere {
namespace {

QString part(const QString& digits) { return digits.size() == 1 ? u'0' + digits : digits; }
QString part(qint64 value) { return part(QString::number(value)); }

struct Parts {
    QString days, hours, minutes, secs;
    bool noDays() const { return days == QLatin1String("00"); }
    bool noHours() const { return hours == QLatin1String("00"); }
    bool noMinutes() const { return minutes == QLatin1String("00"); }
};

Parts split(qint64 s) { return {part(s / 86400), part((s % 86400) / 3600), part((s % 3600) / 60), part(s % 60)}; }

}  // namespace

QString TimerHelper::formatTournamentTimer(double seconds) {
    const auto minutes = qint64(std::floor(seconds / 60));
    const double secs = std::fmod(seconds, 60);
    return part(minutes) + QStringLiteral(" : ") + part(QString::number(secs, 'g', 15));
}

QString TimerHelper::formatBoostsTimer(qint64 seconds) {
    const Parts p = split(seconds);
    if (!p.noDays()) return p.days + QStringLiteral("d ") + p.hours + QStringLiteral(" h");
    if (!p.noHours()) return p.hours + QStringLiteral("h ") + p.minutes + u'm';
    if (!p.noMinutes()) return p.minutes + QStringLiteral("m ") + p.secs + u's';
    return p.secs + u's';
}

QString TimerHelper::formatDailyTimer(qint64 seconds) {
    const Parts p = split(seconds);
    if (p.noHours() && p.noMinutes()) return p.secs + u's';
    return p.hours + QStringLiteral("h ") + p.minutes + QStringLiteral("m ");
}

QString TimerHelper::formatBoostsPackageTimer(qint64 seconds) {
    const Parts p = split(seconds);
    QString text;
    if (!p.noDays()) text += p.days + QStringLiteral("d ");
    if (!p.noHours() || !p.noDays()) text += p.hours + QStringLiteral("h ");
    text += p.minutes + QStringLiteral("m ");
    if (p.noDays() && p.noHours()) text += p.secs + u's';
    return text;
}

qint64 TimerHelper::getDaysFromSeconds(double seconds) { return qint64(std::floor(seconds / 86400)); }

}  // namespace caldmere
