/*
 * Gives each test its own server and wraps a call's arguments in the JSON envelope that the server
 * takes. The service shorthands all end in call(), which adds the headers, settles the request id
 * and hands the envelope over in-process. A test normally starts with newGuest(), because the
 * session and user id in the Player it returns are what later calls pass on. The server is opened
 * on the clock member, so a test moves the server's time by moving that clock.
 */
#pragma once
// A dev server in memory on the fake clock, and shorthands for calling it as the client does.

#include "devserver/lib/DevServer.h"
#include "devserver/lib/Reply.h"

#include <gtest/gtest.h>

namespace caldmere::devserver::testing {

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString error;
        server = DevServer::open(options(), clock, &error);
        ASSERT_TRUE(server) << error.toStdString();
    }
    // SetUp calls this, not a constructor, so a derived fixture's override takes effect.
    virtual DevServerOptions options() { return {}; }

    static Json body(const QString& service, const QString& method, Json parameters, Json id) {
        return {{"id", std::move(id)},
                {"serviceName", jsonText(service)},
                {"methodName", jsonText(method)},
                {"parameters", std::move(parameters)}};
    }
    // A call under a fresh request id unless one is given.
    Json call(const QString& service, const QString& method, Json parameters, const QString& session = {},
              Json id = nullptr) {
        // Null stands for no id given: such calls count 1, 2, 3 and so on. A given id leaves the
        // counter alone, so a test can repeat one on purpose.
        if (id.is_null()) id = nextId++;
        Headers headers{{QStringLiteral("X-TOLLEMAR-VERSION"), QStringLiteral("2.13.0")}};
        if (!session.isEmpty()) headers.set(QStringLiteral("sessionId"), session);
        return server->call(headers, body(service, method, std::move(parameters), std::move(id)));
    }
    Json profileCall(const QString& method, Json parameters, const QString& session, Json id = nullptr) {
        return call(QStringLiteral("ProfileService"), method, std::move(parameters), session, std::move(id));
    }
    Json loginGuest(const QString& name, const QString& device, int avatar = 1, Json id = nullptr) {
        return call(QStringLiteral("LoginService"), QStringLiteral("loginAsGuest"),
                    {jsonText(name), jsonText(device), avatar}, {}, std::move(id));
    }

    // A signed-in guest: its session and user id.
    struct Player {
        QString session;
        QString id;
        Json login;
    };
    Player newGuest(const QString& name, const QString& device) {
        Json login = loginGuest(name, device);
        // EXPECT, because ASSERT returns without a value and would not compile in a function that
        // returns a Player.
        EXPECT_EQ(login["_returnCode"], 0) << login.dump();
        return {qText(login["result"]["sessionId"].get<std::string>()),
                qText(login["result"]["user"]["id"].get<std::string>()), login};
    }
    Json profile(const Player& player) {
        return profileCall(QStringLiteral("getProfile"), {jsonText(player.id)}, player.session)["result"]["user"];
    }

    std::shared_ptr<Clock> clock = Clock::fake();
    std::unique_ptr<DevServer> server;
    int nextId = 1;
};

}  // namespace caldmere::devserver::testing
