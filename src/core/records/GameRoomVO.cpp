/*
 * Fills a room from its JSON object, then works out what the copied keys leave open: the bet range
 * and machine of a classic slot, the tournament, a readable name and the city id as text.
 */
#include "core/records/GameRoomVO.h"

#include "core/records/SlotMachineDTO.h"
#include "core/records/TournamentDTO.h"

namespace caldmere {

void GameRoomVO::setLobbyType(QString value) { writeBindable(lobbyType_, value, QStringLiteral("lobbyType")); }
void GameRoomVO::setCityIndex(qint32 value) { writeBindable(cityIndex_, value, QStringLiteral("cityIndex")); }
void GameRoomVO::setUnlocked(bool value) { writeBindable(unlocked_, value, QStringLiteral("unlocked")); }

QString GameRoomVO::expandSpaces(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("");
    QString result;
    result.reserve(text.size() * 2);
    result += text.front();
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1];
        const QChar after = text[i];
        // A capital after a small letter starts a new word; "USA" stays whole, since no small
        // letter comes before its capitals.
        if (after == after.toUpper() && before == before.toLower()) result += QLatin1Char(' ');
        result += after;
    }
    return result;
}

void GameRoomVO::setData(const Json& source) {
    AbstractVO::setData(source);
    // `type`, `bets` and `key` must be copied already. The ends are taken unsorted: bets 5, 10, 50
    // give 5 and 50.
    if (isClassicSlot() && !bets.items.empty() && source.is_object()) {
        minBet = loose::toInt32(loose::toNumber(bets.items.front()));
        maxBet = loose::toInt32(loose::toNumber(bets.items.back()));
        if (source.contains("slotMachine")) {
            slotMachineDTO = makeDTO<SlotMachineDTO>(source["slotMachine"]);
            slotMachineDTO->key = key;
            slotMachineDTO->backgroundImageUrl = backgroundImageUrl;
        }
    }
    if (source.is_object() && source.contains("tournament"))
        tournamentDTO = makeDTO<TournamentDTO>(source["tournament"]);
    if (displayName.isEmpty() && !name.isNull())
        displayName = name.contains(QLatin1Char(' ')) ? name : expandSpaces(name);
    // Set on each fill, over a copied value: `realId` 7 gives "7".
    realCityId = loose::numberToText(realId);
}

}  // namespace caldmere
