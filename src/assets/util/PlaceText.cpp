/*
 * Builds the texts for places and points from the current language and the "places" string bundle.
 * ordinal makes the place in code, while points lets the bundle choose the plural form. row and
 * finished put those pieces into bundle sentences, and relabel applies row to a list of maps,
 * which brings existing labels into a newly chosen language.
 */
#include "assets/util/PlaceText.h"

#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace caldmere {

namespace {
const QString kBundle = QStringLiteral("places");

QString language() {
    const QStringList chain = ResourceManager::getInstance().localeChain();
    return chain.isEmpty() ? QString() : chain.first().section(u'_', 0, 0);
}

QString englishOrdinal(qint32 place) {
    const qint32 lastDigit = std::abs(place % 10);
    const char* suffix = "th";
    // The tens digit decides first: 11, 12 and 13 keep "th", and so does 112, where 112 / 10 % 10
    // is 1. For 22 the tens digit is 2, so the last digit gives "nd".
    if (std::abs(place / 10 % 10) != 1) {
        if (lastDigit == 1) suffix = "st";
        if (lastDigit == 2) suffix = "nd";
        if (lastDigit == 3) suffix = "rd";
    }
    return QString::number(place) + QLatin1String(suffix);
}
}  // namespace

QString PlaceText::ordinal(qint32 place, bool feminine) {
    const QString lang = language();
    const QString number = QString::number(place);
    // In French only the first place has a gender: "1er" or "1re", then "2e" for both.
    if (lang == QLatin1String("fr")) {
        if (place == 1) return number + (feminine ? QStringLiteral("re") : QStringLiteral("er"));
        return number + u'e';
    }
    if (lang == QLatin1String("ru")) return number + QStringLiteral("-е");
    if (lang == QLatin1String("es")) return number + (feminine ? QStringLiteral(".ª") : QStringLiteral(".º"));
    if (lang == QLatin1String("pt")) return number + (feminine ? QStringLiteral("ª") : QStringLiteral("º"));
    // English and any language not handled above end here; like Russian, they ignore `feminine`.
    return englishOrdinal(place);
}

QString PlaceText::points(double points) {
    const double shown = std::isfinite(points) ? points : 0.0;
    // Whole points are shown without a fraction and others with one digit: 150 stays "150", 2.5
    // stays "2.5". NaN and infinity have already become 0.
    const bool whole = shown == std::trunc(shown);
    const QString amount = NumberFormatter::format(shown, whole ? 0 : 1);
    // A fraction takes the form the language gives a few (Russian: 1,5 очка).
    const qint64 count = whole ? qint64(std::clamp(std::fabs(shown), 0.0, 9e18)) : 2;
    // `count` only selects the plural form; the text shows `amount`. The clamp to 9e18 keeps the
    // conversion to qint64 within range for huge values.
    return ResourceManager::getInstance().getCountedString(kBundle, QStringLiteral("places_points"), count, {amount});
}

QString PlaceText::row(qint32 place, double points) {
    return ResourceManager::getInstance().getString(kBundle, QStringLiteral("places_row"),
                                                    {ordinal(place), PlaceText::points(points)});
}

// "Place" is feminine in French; the other languages say the place with a masculine word.
bool PlaceText::finishedIsFeminine() { return language() == QLatin1String("fr"); }

QString PlaceText::finished(qint32 place) {
    return ResourceManager::getInstance().getString(kBundle, QStringLiteral("places_finished"),
                                                    {ordinal(place, finishedIsFeminine())});
}

void PlaceText::relabel(QVariantList& rows) {
    for (QVariant& item : rows) {
        // toMap returns a copy, so the changed map has to be stored back into the list at the end
        // of the step. A missing "place" or "points" reads as 0.
        QVariantMap row = item.toMap();
        row.insert(QStringLiteral("label"), PlaceText::row(row.value(QStringLiteral("place")).toInt(),
                                                           row.value(QStringLiteral("points")).toDouble()));
        item = row;
    }
}

}  // namespace caldmere
