// The dev server's small account services: the support message and the install-attribution data.

#include "ServerFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Drives the support and attribution services through the server's ordinary call path and checks
// both the reply code and what the server kept. A support message needs no session, while an
// attribution report is judged by whether the user id in its parameters belongs to the session
// that sends it. Players come from newGuest, whose id and session feed the later calls.
class DevServerAccountServices : public ServerTest {};

TEST_F(DevServerAccountServices, ASupportMessageIsKeptWithOrWithoutASession) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Json sent = call(QStringLiteral("SystemService"), QStringLiteral("sendSupportEmail"),
                           {"ann@example.test", "Help", "My cards vanished."}, ann.session);
    EXPECT_EQ(sent["_returnCode"], 0);
    // No session is passed and the sender's address is empty, yet the message is still accepted.
    const Json anonymous =
        call(QStringLiteral("SystemService"), QStringLiteral("sendSupportEmail"), {"", "Login", "Cannot sign in."});
    EXPECT_EQ(anonymous["_returnCode"], 0);
    // Stops the test here if a message is absent, because the lines below index both entries, in
    // order of arrival.
    ASSERT_EQ(server->supportMessages().size(), 2u);
    EXPECT_EQ(server->supportMessages()[0].from, QStringLiteral("ann@example.test"));
    EXPECT_EQ(server->supportMessages()[0].subject, QStringLiteral("Help"));
    EXPECT_EQ(server->supportMessages()[1].body, QStringLiteral("Cannot sign in."));

    // Two parameters instead of three are refused before anything is stored, so the count stays at
    // 2.
    const Json missing = call(QStringLiteral("SystemService"), QStringLiteral("sendSupportEmail"), {"a", "b"});
    EXPECT_EQ(missing["_returnCode"], code::InvalidParameter);
    EXPECT_EQ(server->supportMessages().size(), 2u);
}

TEST_F(DevServerAccountServices, AttributionIsTakenOnlyForTheSessionsOwnPlayer) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Player cy = newGuest(QStringLiteral("Cy"), QStringLiteral("device-c"));
    // The player given as "as" supplies only the session, so the user id can be made to disagree
    // with it.
    const auto report = [&](const Player& as, const QString& userId, const char* payload) {
        return call(QStringLiteral("KochavaService"), QStringLiteral("processClientSidePayload"),
                    {payload, jsonText(userId)}, as.session)["_returnCode"];
    };
    EXPECT_EQ(report(ann, ann.id, "{\"network\":\"test\"}"), 0);
    EXPECT_NE(report(ann, cy.id, "{\"network\":\"test\"}"), 0);
    EXPECT_EQ(report(ann, ann.id, ""), code::InvalidParameter);
}

}  // namespace
