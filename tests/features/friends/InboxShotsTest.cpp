// The inbox's pictures on both layouts: three gifts waiting after login, which open the inbox by
// themselves (the inbox loaded twice, not once more for their notices), and the empty inbox once
// they are accepted.

#include "FriendsFixture.h"

#include "features/friends/views/InboxViews.h"
#include "support/Finger.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsInbox : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsInbox, GiftsWaitingAndTheEmptyInbox) {
    FriendsJourney robin(true, GetParam(), [](FriendsJourney& journey) {
        // Robin's account is there for the friends to find; the client logs in to it.
        journey.serverLogin(ROBIN_FB, QStringLiteral("Robin Ashdown"));
        journey.minaSends(QStringLiteral("gift-tokens"));
        journey.sends(journey.serverLogin(QStringLiteral("100004000000003"), QStringLiteral("Otto Brandt")),
                      QStringLiteral("gift-keys"));
        journey.sends(journey.serverLogin(QStringLiteral("100004000000004"), QStringLiteral("Lucie Moreau")),
                      QStringLiteral("gift-powerups"));
    });
    robin.driver.advance(2000);
    auto* popup = findView<InboxPopupComponent>(robin.driver);
    ASSERT_NE(popup, nullptr) << "the first load with messages opens the inbox";
    ASSERT_EQ(popup->rows().size(), 3u);
    // The start-up loads the inbox and its opening loads it again; the gifts' notices, queued while
    // Robin was away, load it no third time.
    robin.driver.advance(2000);
    EXPECT_EQ(robin.count(QStringLiteral("getMessages")), 2) << robin.calls.join(u' ').toStdString();
    EXPECT_FALSE(popup->rows()[2]->showBothButtons());
    robin.driver.shot(QStringLiteral("inbox"));
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            robin.driver, [&robin] { return findView<InboxPopupComponent>(robin.driver); }, "the inbox",
            QStringLiteral("inbox"));
    if (GetParam() == FormFactor::Phone)
        // Under a finger every answer to a gift is 40 units high or more, as the popup shows it.
        for (const char* name : {"acceptAndSendBackButton", "acceptButton", "secondAcceptButton"}) {
            QQuickItem* button = robin.driver.find(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_GE(button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).height(), 40) << name;
        }

    robin.driver.tap(QStringLiteral("secondAcceptButton"));
    robin.driver.advance(500);
    for (int i = 0; i < 2; ++i) {
        robin.driver.tap(QStringLiteral("acceptButton"));
        robin.driver.advance(500);
    }
    robin.driver.advance(1000);
    EXPECT_TRUE(popup->showSystemMessage());
    EXPECT_TRUE(popup->hasFriends());
    robin.driver.shot(QStringLiteral("inbox-empty"));
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            robin.driver, [&robin] { return findView<InboxPopupComponent>(robin.driver); }, "the empty inbox",
            QStringLiteral("inbox-empty"));

    // Closed, the lobby's inbox icon shows no count.
    robin.driver.tap(QStringLiteral("closeButton"));
    robin.driver.advance(1000);
    EXPECT_EQ(findView<InboxPopupComponent>(robin.driver), nullptr);
    robin.driver.shot(QStringLiteral("inbox-icon"));
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsInbox, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
