// Pictures of the room's side panels: the chat with a refusal, the winners of a round, and the
// tournament panel while it runs; a winner or a leader without a picture shows an animal.

#include "PanelsFixture.h"

#include "core/records/TournamentPlayerDTO.h"
#include "core/util/Model.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsRoomPanels : public ::testing::TestWithParam<FormFactor> {};

// The stand-in animals shown on screen, one for each face without a picture.
QStringList shownAnimals(QQuickItem* item) {
    QStringList animals;
    if (!item || !item->isVisible()) return animals;
    if (item->objectName() == QStringLiteral("animal")) animals << item->property("text").toString();
    for (QQuickItem* child : item->childItems()) animals << shownAnimals(child);
    return animals;
}

Json person(const char* id, const char* name) {
    return {{"id", id}, {"name", name}, {"displayName", name}, {"avatarUrl", ""}};
}

TEST_P(ShotsRoomPanels, Chat) {
    Driver driver(GetParam());
    driver.start();
    Panels panels(driver);
    panels.say(QStringLiteral("11"), QStringLiteral("Mina"), QStringLiteral("good luck all!"));
    panels.say(QStringLiteral("12"), QStringLiteral("Otto"), QStringLiteral("one to go"));
    panels.say(QStringLiteral("13"), QStringLiteral("Lucie"), QStringLiteral("<b>well</b> played & thanks"));
    if (GetParam() == FormFactor::Phone) driver.tap(QStringLiteral("chatLaunchButton"));
    panels.typeAndSend(QStringLiteral("free coins here"));
    ASSERT_EQ(panels.chats.size(), 1u);
    panels.chats[0].onResult(Json{{"chat", {{"valid", false}, {"reason", "Links and ads are not allowed."}}}});
    driver.advance(200);
    EXPECT_LT(whiteShare(driver.shot(QStringLiteral("chat"))), 0.05) << "the chat stands on a white page";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST_P(ShotsRoomPanels, Winners) {
    Driver driver(GetParam());
    driver.start();
    Panels panels(driver);
    for (const auto& [id, name] : {std::pair{"1", "Mina"}, {"2", "Otto"}, {"3", "Lucie"}, {"4", "Pedro"}})
        panels.bingo(person(id, name));
    driver.advance(100);
    // The strip as it looks widened; the tap itself is tried with the list's rules.
    if (GetParam() == FormFactor::Phone) panels.winners->expand();
    driver.advance(200);
    EXPECT_EQ(panels.winners->expanded(), GetParam() == FormFactor::Phone);
    const QStringList animals = shownAnimals(driver.window()->contentItem());
    EXPECT_EQ(animals.size(), 4) << "each winner without a picture shows an animal";
    EXPECT_FALSE(animals.contains(QString()));
    EXPECT_FALSE(driver.shot(QStringLiteral("winners")).isNull());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRoomPanels, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// The phone room has no tournament panel.
TEST(ShotsTournamentPanel, Running) {
    Driver driver(FormFactor::Tablet);
    driver.start();
    Panels panels(driver);
    Model::setUserId(QStringLiteral("me"));
    panels.model->setIsInitialized(true);
    panels.model->addPlayers({{{"id", "a"}, {"name", "Mina"}, {"points", 1250}},
                              {{"id", "b"}, {"name", "Otto"}, {"points", 980}},
                              {{"id", "c"}, {"name", "Lucie"}, {"points", 640}},
                              {{"id", "me"}, {"name", "Me"}, {"points", 120}}});
    panels.status({{"round", {{"state", "running"}, {"timeLeft", 754}}},
                   {"rewards", {{{"coins", 5000}, {"tokens", 1200}}, {{"coins", 2500}, {"tokens", 450}}}}});
    driver.advance(200);
    EXPECT_EQ(shownAnimals(driver.window()->contentItem()).size(), 3) << "each leader shown has a face";
    EXPECT_FALSE(driver.shot(QStringLiteral("tournament")).isNull());
    Model::setUserId(QString());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
