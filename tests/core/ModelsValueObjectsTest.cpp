// The player, chest and power-up value objects and the race room row.

#include "core/records/ChestVO.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/PowerupVO.h"
#include "core/records/RaceRoomModel.h"
#include "core/records/UserVO.h"
#include "core/util/SymbolSingleton.h"
#include "framework/Context.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace caldmere;

namespace {
// Puts a loaded "ui" and "fx" library holding the given names into the symbol holder.
struct LoadedLibraries {
    // Both libraries share one definition space, so a name is found whichever of them is asked.
    // The definitions carry no content behind their names, which is enough because the tests
    // compare names alone.
    explicit LoadedLibraries(const QStringList& names) {
        auto space = std::make_shared<DefinitionSpace>();
        for (const QString& name : names) space->define(std::make_shared<SymbolDefinition>(name, nullptr));
        // The two setters must have the same signature, or the braced list of member pointers has
        // no common type and does not compile.
        for (auto slot : {&SymbolSingleton::setLib, &SymbolSingleton::setFx}) {
            auto library = std::make_shared<SymbolLibrary>(QStringLiteral("test"));
            library->setLoader(LoaderInfo{QStringLiteral("test.pkg"), space, nullptr});
            (SymbolSingleton::instance().*slot)(library);
        }
    }
    // The symbol holder is shared by the whole process. Without this reset the names would still
    // be loaded in later tests, and a check that expects nothing loaded would depend on the order
    // of the tests.
    ~LoadedLibraries() { SymbolSingleton::instance().resetForTesting(); }
};

QString nameOf(const SymbolDefinitionPtr& symbol) { return symbol ? symbol->linkageName() : QStringLiteral("none"); }
}  // namespace

TEST(ModelsValueObjects, ChestsReadAsTheirPrize) {
    // The key tells the prize and the value its amount, except under "2", where the value is a
    // power-up kind. Amounts of 0 and 1 read in the singular. Of the two entries in the last
    // chest, the key prize is the one shown, not the coins.
    const std::pair<const char*, QString> chests[] = {
        {R"({"1": 5})", "5 Tokens"},        {R"({"3": 1})", "1 Key"},       {R"({"0": 0})", "0 Coin"},
        {R"({"0": 150})", "150 Coins"},     {R"({"2": 1012})", "Power-up"}, {R"({"7": 1})", "Collectible"},
        {R"({"0": 10, "3": 2})", "2 Keys"},
    };
    for (const auto& [source, text] : chests) EXPECT_EQ(ChestVO(Json::parse(source)).toString(), text) << source;
    EXPECT_TRUE(ChestVO(Json::parse(R"({"7": 1})")).isCollectionItem());
    EXPECT_FALSE(ChestVO(Json::parse(R"({"3": 1})")).isCollectionItem());
    // The same contents read "5 Tokens" above; tutorial mode alone empties the text.
    ChestVO tutorial(Json::parse(R"({"1": 5})"));
    tutorial.setTutorialEnabled(true);
    EXPECT_EQ(tutorial.toString(), QStringLiteral(""));
}

TEST(ModelsValueObjects, PicturesComeFromTheLoadedLibraries) {
    // This check must stay ahead of the libraries below, which remain loaded until the end of the
    // test.
    EXPECT_FALSE(ChestVO(Json::parse(R"({"0": 1})")).toAsset());  // nothing loaded yet
    LoadedLibraries loaded(
        {"BCoinsIcon", "BPowerupInstaWin", "BPowerupPayout", "BPowerupNextBalls", "BPowerupDaubAnimation"});
    EXPECT_EQ(nameOf(ChestVO(Json::parse(R"({"0": 1})")).toAsset()), QStringLiteral("BCoinsIcon"));
    EXPECT_EQ(nameOf(ChestVO(Json::parse(R"({"2": 1012})")).toAsset()), QStringLiteral("BPowerupInstaWin"));
    EXPECT_EQ(nameOf(ChestVO(Json::parse(R"({"3": 1})")).toAsset()), QStringLiteral("none"));  // not in the library
    // A key with no known prize gives a null symbol, as does a known prize whose picture is
    // absent.
    EXPECT_EQ(nameOf(ChestVO(Json::parse(R"({"9": 1})")).toAsset()), QStringLiteral("none"));
    // Next balls leaves no daub of its own, but its kind's daub is the payout picture.
    EXPECT_EQ(nameOf(PowerupVO(1017).toDaubAsset()), QStringLiteral("none"));
    EXPECT_EQ(nameOf(PowerupVO::getDaubAssetForType(1017)), QStringLiteral("BPowerupPayout"));
    EXPECT_EQ(nameOf(PowerupVO(1017).toPopperAsset()), QStringLiteral("BPowerupNextBalls"));
    EXPECT_EQ(nameOf(PowerupVO(1011).toAssetAnimation()), QStringLiteral("BPowerupDaubAnimation"));
    EXPECT_EQ(nameOf(PowerupVO(-1).toAsset()), QStringLiteral("none"));
}

TEST(ModelsValueObjects, PowerupNamesByKind) {
    // The columns are the kind, its display text, its short text and its asset name, with "none"
    // for a kind that has no asset. Kind -1 reads as the word "null", while 1057 and 4242 give
    // empty texts.
    const std::tuple<qint32, QString, QString, QString> kinds[] = {
        {-1, "null", "null", "none"},
        {1010, "global_single_daub", "Daub", "BPowerupDaub"},  // a bundle key while no texts are loaded
        {1014, "global_treasure_chest", "Chest Spots", "BPowerupChest"},
        {1018, "global_super_charged", "Super Charged", "BPowerupSuperCharged"},
        {1055, "Ostrel", "Ostrel", "BPowerupDaubOstrel"},
        {1057, "", "", "none"},
        {4242, "", "", "none"},
    };
    for (const auto& [kind, display, shortName, asset] : kinds) {
        PowerupVO powerup(kind);
        EXPECT_EQ(powerup.toString(), display) << kind;
        EXPECT_EQ(powerup.toShortString(), shortName) << kind;
        EXPECT_EQ(PowerupVO::getAssetNameForType(kind).value_or(QStringLiteral("none")), asset) << kind;
        // Just -1 counts as no power-up. A kind without name or asset, such as 4242, is still
        // powerful, so this does not tell whether a kind is known.
        EXPECT_EQ(powerup.isPowerful(), kind != -1) << kind;
        EXPECT_EQ(powerup.id(), kind);
    }
}

TEST(ModelsValueObjects, APowerupChangesKindInPlaceAndSaysSo) {
    PowerupVO powerup(1013);
    QStringList heard;
    // The handler holds a reference to heard, which is declared before the subscription and so
    // outlives it.
    Subscription listening = powerup.onPropertyChange([&](const PropertyChangeEvent& change) {
        heard << change.property + u':' + change.oldValue.toString() + u'>' + change.newValue.toString();
    });
    // Setting the current kind gives no notice. The change to 1016 gives one, and reset gives the
    // second by going back to -1.
    powerup.setType(1013);
    powerup.setType(1016);
    powerup.data()["x"] = 1;
    powerup.reset();
    EXPECT_EQ(heard, (QStringList{"type:1013>1016", "type:1016>-1"}));
    EXPECT_FALSE(powerup.isPowerful());
    EXPECT_TRUE(powerup.data().empty());
}

TEST(ModelsValueObjects, UserRecordsTakeTheirDeclaredKeys) {
    // The id arrives as a number and the coins as text; each is converted to the type of its
    // field. "token" is close to the real key "tokens" and must not fill it.
    auto user = makeVO<UserVO>(Json::parse(
        R"({"id": 12, "coins": "300", "token": 5, "achievementRank": 0.25, "powerUps": {"1013": 2}, "isNew": 1,
            "boosts": {"2052": {"validFor": 60}}})"));
    EXPECT_EQ(user->id, QStringLiteral("12"));
    EXPECT_EQ(user->coins, 300);
    EXPECT_EQ(user->tokens, 0);  // "token" is not the record's key
    EXPECT_EQ(user->achievementRank, 0.25);
    EXPECT_TRUE(user->isNew);
    EXPECT_EQ(user->boosts["2052"]["validFor"], 60);
    ASSERT_TRUE(user->powerups);
    EXPECT_EQ(user->powerups->coinCount, 2);

    // Keys are matched by case, so "powerups" is not "powerUps". In the next line the key is right
    // but its text is not JSON: the nested record stays null and nothing is thrown.
    EXPECT_FALSE(makeVO<UserVO>(Json::parse(R"({"powerups": {"1013": 2}})"))->powerups);
    EXPECT_FALSE(makeVO<UserVO>(Json::parse(R"({"powerUps": "{not json", "coins": 4})"))->powerups);
    auto empty = makeVO<UserVO>();
    EXPECT_TRUE(empty->name.isNull());
    EXPECT_TRUE(std::isnan(empty->achievementRank));
    EXPECT_EQ(empty->level, 0);
}

TEST(ModelsValueObjects, RaceRowsFromTheirCityAndRoom) {
    Context context;
    Injector::Scope scope(context.injector());
    RaceRoomModel row;
    // The city gives the limit and the room the users, so 6 of 6 is full. Both have an "id" and a
    // "name"; cityId must come from the first.
    row.parse(Json::parse(R"({"id": 4, "name": "Dunmore", "cardsNumber": 2, "maxUsers": 6, "length": "long",
                             "costPerGame": 30})"),
              Json::parse(R"({"id": "r1", "usersNumber": 6, "name": "Race 1"})"));
    EXPECT_TRUE(row.isFull());
    EXPECT_TRUE(row.isLongLength());
    EXPECT_EQ(row.cityId(), QStringLiteral("4"));
    EXPECT_EQ(row.cardsAmount(), 2);
    EXPECT_TRUE(row.targetableUsers().is_null());
    // Parsing again replaces the row instead of merging into it: the length missing here clears
    // the earlier "long", and 5 of 6 is no longer full.
    row.parse(Json::parse(R"({"maxUsers": 6})"), Json::parse(R"({"usersNumber": 5})"));
    EXPECT_FALSE(row.isFull());
    EXPECT_FALSE(row.isLongLength());
    EXPECT_TRUE(row.gameLength().isNull());
    EXPECT_EQ(row.updateEventConstant(), QString());
}
