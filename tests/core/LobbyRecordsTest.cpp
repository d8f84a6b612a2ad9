/*
 * Builds lobby and room records straight from JSON, with no model around them, and checks the
 * fields they derive. A room works out its display name, city id, bet range and nested slot
 * machine from its own record. A lobby builds its rooms from the "cities" list and stamps its key
 * and their position on them. The tests share no state.
 */
#include "core/models/AbstractModel.h"
#include "core/records/LobbyVO.h"
#include "core/records/SlotMachineDTO.h"
#include "core/records/TournamentDTO.h"

#include <gtest/gtest.h>

using namespace caldmere;

TEST(LobbyRecords, ExpandSpacesPartsWordsAndDigits) {
    // A space goes before a capital that follows a lower-case letter and before each digit, hence
    // "rome 1 2" and not "rome 12"; a word all in capitals stays whole.
    const std::pair<QString, QString> cases[] = {
        {"NewYork", "New York"},
        {"berlin", "berlin"},
        {"PARIS", "PARIS"},
        {"rome12", "rome 1 2"},
        {"", ""},
        {"LasVegas2", "Las Vegas 2"},
        {"SanFranciscoBay", "San Francisco Bay"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GameRoomVO::expandSpaces(text), expected) << text.toStdString();
    // A null and an empty QString compare equal, so only isNull() shows that null input comes back
    // as an empty text.
    EXPECT_FALSE(GameRoomVO::expandSpaces(QString()).isNull());
}

TEST(LobbyRecords, RoomDisplayNameAndRealCityId) {
    auto joined = makeVO<GameRoomVO>(Json{{"name", "NewYork"}, {"realId", 7}, {"realCityId", "99"}});
    EXPECT_EQ(joined->displayName, QStringLiteral("New York"));
    // The number in realId wins over the text in realCityId and is stored as text, so 7 beats
    // "99".
    EXPECT_EQ(joined->realCityId, QStringLiteral("7"));
    EXPECT_EQ(makeVO<GameRoomVO>(Json{{"name", "NewYork"}, {"displayName", "Big Apple"}})->displayName,
              QStringLiteral("Big Apple"));
    // A name that already holds a space is taken as it stands, so "GrandeDo" is not split.
    EXPECT_EQ(makeVO<GameRoomVO>(Json{{"name", "Rio GrandeDo"}})->displayName, QStringLiteral("Rio GrandeDo"));
    // The largest qint32 has to keep all its digits when it becomes text.
    EXPECT_EQ(makeVO<GameRoomVO>(Json{{"realId", 2147483647}})->realCityId, QStringLiteral("2147483647"));
}

TEST(LobbyRecords, SlotBetsGiveTheRangeOnlyForSlotCities) {
    auto slot = makeVO<GameRoomVO>(Json{{"type", "slot"},
                                        {"key", "vegas"},
                                        {"backgroundImageUrl", "https://cdn.example/vegas.png"},
                                        {"bets", {1, 5, 10}},
                                        {"minBet", 3},
                                        {"maxBet", 4},
                                        {"slotMachine", {{"name", "Lucky"}, {"key", "other"}}},
                                        {"tournament", {{"id", "t1"}}}});
    // A slot city takes its range from the ends of the bets list, 1 and 10, which override the
    // record's own 3 and 4.
    EXPECT_EQ(slot->minBet, 1);
    EXPECT_EQ(slot->maxBet, 10);
    ASSERT_TRUE(slot->slotMachineDTO);
    EXPECT_EQ(slot->slotMachineDTO->name, QStringLiteral("Lucky"));
    // The machine gets its key and background from the room around it, so "vegas" replaces its own
    // "other", while its name stays its own.
    EXPECT_EQ(slot->slotMachineDTO->key, QStringLiteral("vegas"));
    EXPECT_EQ(slot->slotMachineDTO->backgroundImageUrl, QStringLiteral("https://cdn.example/vegas.png"));
    ASSERT_TRUE(slot->tournamentDTO);
    EXPECT_EQ(slot->tournamentDTO->id, QStringLiteral("t1"));
    // Without bets there is no machine to build.
    EXPECT_FALSE(makeVO<GameRoomVO>(Json{{"type", "slot"}, {"slotMachine", {{"name", "Lucky"}}}})->slotMachineDTO);
    EXPECT_TRUE(slot->isClassicSlot());
    EXPECT_TRUE(slot->isPlayable());
    auto bingo = makeVO<GameRoomVO>(Json{{"type", "normal"}, {"bets", {1, 5, 10}}, {"minBet", 3}, {"maxBet", 4}});
    EXPECT_EQ(bingo->minBet, 3);
    EXPECT_EQ(bingo->maxBet, 4);
    EXPECT_FALSE(makeVO<GameRoomVO>(Json{{"type", "normal"}, {"isComingSoon", true}})->isPlayable());
    EXPECT_FALSE(makeVO<GameRoomVO>(Json{{"type", "race"}})->isPlayable());
}

TEST(LobbyRecords, LobbyNumbersItsRoomsAndUnlocksSpecialCollections) {
    auto lobby = makeVO<LobbyVO>(Json{{"key", "bingo-special"},
                                      {"cities",
                                       {{{"name", "A"}, {"type", "special-collection"}},
                                        {{"name", "B"}, {"type", "normal"}},
                                        {{"name", "C"}, {"type", "special-collection"}, {"lobbyType", "x"}}}}});
    ASSERT_EQ(lobby->gameRooms().size(), 3u);
    const bool unlocked[] = {true, false, true};
    for (size_t i = 0; i < 3; ++i) {
        const auto& room = lobby->gameRooms()[i];
        // City numbers start at 1, one more than the room's position in gameRooms().
        EXPECT_EQ(room->cityIndex(), static_cast<qint32>(i + 1));
        EXPECT_EQ(room->lobbyType(), QStringLiteral("bingo-special"));
        // Special bingo follows the lobby's key, so room B counts although its type is normal.
        // Unlocking follows the room's type, so B alone stays locked.
        EXPECT_TRUE(room->isSpecialBingo());
        EXPECT_EQ(room->unlocked(), unlocked[i]);
    }
    EXPECT_EQ(lobby->currentGameRoom(), lobby->gameRooms()[0]);
    // Three rooms have the indexes 0 to 2. The lobby gives no room for 3 or -1, unlike the model's
    // getRoomByIndex, which falls back to the first.
    lobby->index = 3;
    EXPECT_FALSE(lobby->currentGameRoom());
    lobby->index = -1;
    EXPECT_FALSE(lobby->currentGameRoom());
    EXPECT_TRUE(makeVO<LobbyVO>()->gameRooms().empty());
    // Cities that are not a list give a lobby without rooms, not an error.
    EXPECT_TRUE(makeVO<LobbyVO>(Json{{"key", "bingo-normal"}, {"cities", "none"}})->gameRooms().empty());
}

TEST(LobbyRecords, RoomSendsABindingNoticeOnlyWhenAFieldChanges) {
    auto room = makeVO<GameRoomVO>(Json{{"unlocked", false}});
    QStringList notices;
    auto subscription = room->onPropertyChange([&](const PropertyChangeEvent& change) {
        notices << change.property + QLatin1Char(':') + change.newValue.toString();
    });
    room->setUnlocked(false);
    room->setUnlocked(true);
    room->setCityIndex(4);
    // Three writes give two notices, because writing false over false changes nothing.
    EXPECT_EQ(notices, (QStringList{"unlocked:true", "cityIndex:4"}));
}
