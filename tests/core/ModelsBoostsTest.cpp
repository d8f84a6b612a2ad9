// The boosts from a profile's record, and the launch parameters.

#include "core/models/BoostsModel.h"
#include "core/models/FlashVarsModel.h"
#include "framework/Context.h"

#include <gtest/gtest.h>

using namespace caldmere;

class ModelsBoosts : public ::testing::Test {
protected:
    Context context;
    Injector::Scope scope{context.injector()};
    BoostsModel model;
    int announced = 0;
    Subscription onUpdate = context.bus().on(ModelUpdateEvent::BOOSTS_MODEL, [this](const EventPtr&) { ++announced; });
};

TEST_F(ModelsBoosts, ARecordTurnsOnWhatItListsAndEachParseAnnouncesThrice) {
    model.parseUserBoosts(Json::parse(R"({"2050": {"validFor": 3600, "rate": 3}, "2052": {"validFor": 60.7}})"));
    // Entry "2050" drives the daub alert, with its rate as the amount, and "2052" drives auto
    // bingo. A fraction of a second is cut, not rounded: 60.7 becomes 60.
    EXPECT_TRUE(model.isDaubAlertActive());
    EXPECT_EQ(model.daubAlertValidFor(), 3600);
    EXPECT_EQ(model.daubAlertsAmount(), 3u);
    EXPECT_TRUE(model.isAutoBingoActive());
    EXPECT_EQ(model.autoBingoValidFor(), 60);
    EXPECT_EQ(announced, 3);

    // A new record replaces the old state and is not merged into it: without "2050" the alert goes
    // off and its amount and time return to 0.
    model.parseUserBoosts(Json::parse(R"({"2052": {"validFor": 30}})"));
    EXPECT_FALSE(model.isDaubAlertActive());
    EXPECT_EQ(model.daubAlertsAmount(), 0u);
    EXPECT_EQ(model.daubAlertValidFor(), 0);
    EXPECT_EQ(model.autoBingoValidFor(), 30);
    EXPECT_EQ(announced, 6);

    // An absent record, an entry that is neither of the two, and an entry that is a number instead
    // of an object all leave both boosts off. Listeners still hear three announcements each time,
    // even when nothing was on before.
    for (const Json& nothing : {Json(), Json::parse(R"({"2051": {"validFor": 5}})"), Json::parse(R"({"2050": 7})")}) {
        announced = 0;
        model.parseUserBoosts(nothing);
        EXPECT_FALSE(model.isAutoBingoActive()) << nothing.dump();
        EXPECT_EQ(model.daubAlertValidFor(), 0) << nothing.dump();
        EXPECT_EQ(announced, 3) << nothing.dump();
    }
    EXPECT_FALSE(model.toObject());
}

TEST(ModelsFlashVars, TextsAndNumbersByName) {
    Context context;
    Injector::Scope scope(context.injector());
    FlashVarsModel model;
    EXPECT_EQ(model.velkaServerUrl(), QStringLiteral(""));
    EXPECT_EQ(model.debug(), 0);

    model.setFlashVars(LaunchParameters{{QStringLiteral("request_ids"), QStringLiteral("12,13")},
                                        {QStringLiteral("requestIds"), QStringLiteral("wrong name")},
                                        {QStringLiteral("uid"), QString()}});
    // The lookup goes by the parameter's own spelling, request_ids; the entry spelled like the
    // method is ignored.
    EXPECT_EQ(model.requestIds(), QStringLiteral("12,13"));
    EXPECT_EQ(model.uid(), QStringLiteral(""));
    // A parameter given as a null text is answered as an empty one, which the comparison above
    // cannot tell apart.
    EXPECT_FALSE(model.uid().isNull());

    // Text that is no number gives 0, spaces around it are ignored and hexadecimal is read.
    // Fractions are cut towards zero, so -3.5 gives -3 and not -4. Values past 32 bits wrap:
    // 4294967297 is 2^32 + 1 and gives 1.
    const std::pair<const char*, qint32> numbers[] = {
        {"1", 1}, {"abc", 0}, {"0", 0}, {"2.9", 2}, {" 7 ", 7}, {"0x1F", 31}, {"-3.5", -3}, {"4294967297", 1},
    };
    for (const auto& [text, expected] : numbers) {
        model.setFlashVars(LaunchParameters{{QStringLiteral("debug"), QString::fromLatin1(text)}});
        EXPECT_EQ(model.debug(), expected) << text;
    }
}
