#include "core/records/GameRoomVO.h"

#include "core/models/AbstractModel.h"

namespace caldmere {

template <class T>
void GameRoomVO::write(T& field, const T& value, const QString& property) {
    if (field == value) return;
    const QVariant old = QVariant::fromValue(field);
    field = value;
    bindings_.dispatch(std::make_shared<PropertyChangeEvent>(property, old, QVariant::fromValue(value)));
}

void GameRoomVO::setLobbyType(QString value) { write(lobbyType_, value, QStringLiteral("lobbyType")); }
void GameRoomVO::setCityIndex(qint32 value) { write(cityIndex_, value, QStringLiteral("cityIndex")); }
void GameRoomVO::setUnlocked(bool value) { write(unlocked_, value, QStringLiteral("unlocked")); }

QString GameRoomVO::expandSpaces(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("");
    QString result;
    result.reserve(text.size() * 2);
    result += text.front();
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1];
        const QChar after = text[i];
        if (after == after.toUpper() && before == before.toLower()) result += QLatin1Char(' ');
        result += after;
    }
    return result;
}

void GameRoomVO::setData(const Json& source) {
    AbstractVO::setData(source);
    if (isClassicSlot() && !bets.items.empty()) {
        minBet = loose::toInt32(loose::toNumber(bets.items.front()));
        maxBet = loose::toInt32(loose::toNumber(bets.items.back()));
    }
    if (displayName.isEmpty() && !name.isNull())
        displayName = name.contains(QLatin1Char(' ')) ? name : expandSpaces(name);
    realCityId = loose::numberToText(realId);
}

}  // namespace caldmere
