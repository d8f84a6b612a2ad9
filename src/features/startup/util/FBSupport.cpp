/*
 * Builds the Facebook strings by plain concatenation, from one process-wide settings record and
 * the arguments. useSettings fills that record, and until it has run the getters and links built
 * from it use empty strings. The place, pronoun, timestamp and card helpers do not read the record
 * and depend on their arguments alone, apart from the timestamp overload that takes the offset
 * from the local time zone.
 */
#include "features/startup/util/FBSupport.h"

#include "core/contracts/ISessionModel.h"
#include "core/records/CardNumberVO.h"
#include "core/records/PowerupDTO.h"
#include "platform/Settings.h"

#include <QTimeZone>
#include <QUrl>
#include <QVariantMap>
#include <cmath>

namespace caldmere {

namespace {
struct FacebookSettings {
    QString graphUrl, ogNamespace, ogObjectHost, contentHost, appLink;
    std::shared_ptr<ISessionModel> sessionModel;
};
// The record is made at the first call, so it does not depend on the order in which static objects
// are built, and the reference lets useSettings and the getters share the same one.
FacebookSettings& settings() {
    static FacebookSettings kept;
    return kept;
}
}  // namespace

void FBSupport::useSettings(const Settings& values) {
    auto& kept = settings();
    kept.graphUrl = values.text(QStringLiteral("facebookGraphUrl"));
    kept.ogNamespace = values.text(QStringLiteral("openGraphNamespace"));
    kept.ogObjectHost = values.text(QStringLiteral("openGraphObjectHost"));
    kept.contentHost = values.text(QStringLiteral("contentHost"));
    kept.appLink = values.text(QStringLiteral("facebookAppLink"));
}

QString FBSupport::FACEBOOK_API_URL() { return settings().graphUrl; }
QString FBSupport::OG_NAMESPACE() { return settings().ogNamespace; }
QString FBSupport::OG_OBJECT_LINK_HOST() { return settings().ogObjectHost; }

void FBSupport::initStaticReferences(std::shared_ptr<ISessionModel> sessionModel) {
    settings().sessionModel = std::move(sessionModel);
}

// Nothing is put between host and path, so one of them has to bring the slash.
QString FBSupport::getAbsoluteObjectLink(const QString& path) { return OG_OBJECT_LINK_HOST() + path; }

// With base "B/", namespace "ns" and action "win" this gives "B/me/ns:win"; the slash before "me"
// comes from the base address.
QString FBSupport::getAbsoluteAppActionGraphPath(const QString& action) {
    return FACEBOOK_API_URL() + QStringLiteral("me/") + OG_NAMESPACE() + u':' + action;
}

QString FBSupport::getAppLink() { return settings().appLink; }

QString FBSupport::getLevelupImageLink() {
    return settings().contentHost + QStringLiteral("/resources/assets/bingo/levelup.jpg");
}

QString FBSupport::getPlaceImageLink(quint32 place) {
    return settings().contentHost + QStringLiteral("/resources/assets/bingo/bingoplace") + QString::number(place) +
           QStringLiteral(".png");
}

// The last two digits are looked at first, because 11 to 13 take "th" in every hundred: 112 gives
// m = 12, skips the switch and stays "112th". Outside 4 to 20 the last digit decides, so 21 gives
// "21st" and 103 gives "103rd", while 0 falls to the default, "0th".
QString FBSupport::getPlaceString(quint32 place) {
    const quint32 m = place % 100;
    QString suffix = QStringLiteral("th");
    if (m <= 3 || m >= 21) {
        switch (m % 10) {
            case 1:
                suffix = QStringLiteral("st");
                break;
            case 2:
                suffix = QStringLiteral("nd");
                break;
            case 3:
                suffix = QStringLiteral("rd");
                break;
            default:
                break;
        }
    }
    return QString::number(place) + suffix;
}

namespace {
// Only the first occurrence is replaced, and a text without the token comes back unchanged. The
// text is taken by value, so the caller's string is not touched.
QString replaceFirst(QString text, const QString& token, const QString& value) {
    const qsizetype at = text.indexOf(token);
    if (at >= 0) text.replace(at, token.size(), value);
    return text;
}
}  // namespace

QString FBSupport::replacePlayerToken(const QString& text, const QString& name) {
    return replaceFirst(text, QStringLiteral("%PLAYER%"), name);
}

QString FBSupport::replacePlaceToken(const QString& text, quint32 place) {
    return replaceFirst(text, QStringLiteral("%PLACE%"), getPlaceString(place));
}

QString FBSupport::firstName(const QVariantMap& user) { return user.value(QStringLiteral("first_name")).toString(); }

// Only the exact value "male" gives "his"; a missing gender reads as an empty string and gives
// "her".
QString FBSupport::possessivePronoun(const QVariantMap& user) {
    return user.value(QStringLiteral("gender")).toString() == QLatin1String("male") ? QStringLiteral("his")
                                                                                    : QStringLiteral("her");
}

// The offset is the one in force locally at the given date, so daylight saving follows that date
// and not the present day.
QString FBSupport::getURLTimestampSubstring(const QDateTime& date) {
    return getURLTimestampSubstring(date, date.toLocalTime().offsetFromUtc());
}

QString FBSupport::getURLTimestampSubstring(const QDateTime& date, int utcOffsetSeconds) {
    // Halves round upward.
    const auto seconds = static_cast<qint64>(std::floor(double(date.toMSecsSinceEpoch()) / 1000.0 + 0.5));
    // 1499 ms gives 1 and 1500 ms gives 2. An offset of 19800 seconds becomes 330 minutes, and one
    // west of Greenwich stays negative.
    return QStringLiteral("/ts/") + QString::number(seconds) + QStringLiteral("/tso/") +
           QString::number(utcOffsetSeconds / 60);
}

// Each square becomes its letter, "X" and its number, in the order given. Null squares are skipped
// without a placeholder, so the entries after them move up.
QString FBSupport::getEncodedCard(const std::vector<std::shared_ptr<CardNumberVO>>& squares) {
    QStringList items;
    for (const auto& square : squares) {
        if (!square) continue;
        QString letter;
        switch (square->powerupKind()) {
            case PowerupDTO::SINGLE_DAUB:
                letter = QStringLiteral("s");
                break;
            case PowerupDTO::DOUBLE_DAUB:
                letter = QStringLiteral("d");
                break;
            case PowerupDTO::INSTANT_WIN:
                letter = QStringLiteral("i");
                break;
            case PowerupDTO::COIN_SQUARE:
                letter = QStringLiteral("c");
                break;
            case PowerupDTO::TREASURE_SQUARE:
                letter = QStringLiteral("t");
                break;
            default:
                letter = QStringLiteral("o");
                break;
        }
        // A daubed square turns to "z" unless it holds one of the three powerups named here: a
        // daubed coin square 42 gives "zX42", a daubed instant win 7 keeps "iX7".
        if (square->daubed() && letter != QLatin1String("s") && letter != QLatin1String("d") &&
            letter != QLatin1String("i"))
            letter = QStringLiteral("z");
        items << letter + u'X' + QString::number(square->number());
    }
    // The listed marks stay as they are, which matches JavaScript's encodeURIComponent; the
    // separator is encoded, so "sX5|oX12" becomes "sX5%7CoX12".
    return QString::fromLatin1(QUrl::toPercentEncoding(items.join(u'|'), "-._~!*'()"));
}

}  // namespace caldmere
