#pragma once
// The count-down texts: the tournament panels, the boosts indicator and the daily timer of the
// navigation bar, and the boost packages of the store. Each part is written with at least two
// digits; longer parts stay whole ("100d"). The units are the locale's ("05 ч" in Russian); the
// English forms are shown below.

#include <QString>

namespace caldmere {

class TimerHelper {
public:
    TimerHelper() = delete;

    // Minutes (not limited to an hour) and seconds, a fraction of a second included:
    // 125 gives "02 : 05", 65.5 gives "01 : 5.5".
    static QString formatTournamentTimer(double seconds);
    // "45s", "02m 05s", "01h 02m"; with days "01d 01 h".
    static QString formatBoostsTimer(qint64 seconds);
    // Days dropped, in the sentences of the locale: the seconds in `secondsOnly` ("in %1s" gives
    // "in 59s"), or the hours and minutes in `hoursAndMinutes` with a closing blank ("in %1h %2m"
    // gives "in 01h 02m ").
    static QString formatDailyTimer(qint64 seconds, const QString& hoursAndMinutes, const QString& secondsOnly);
    // "02m 05s", "01h 02m ", "01d 01h 01m ".
    static QString formatBoostsPackageTimer(qint64 seconds);
    // Whole days, the fraction cut off.
    static qint64 getDaysFromSeconds(double seconds);
};

}  // namespace caldmere
