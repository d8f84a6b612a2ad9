#pragma once
// A round played on the in-memory dev server under the client's own session, for journeys that
// reach the end of a round without the room screen: the test calls the game-room service itself,
// runs the server's clock to a state, and judges a card as the server would.

#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "devserver/lib/rooms/Rooms.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <set>

namespace caldmere::testing {

class ServerRound {
public:
    ServerRound(Driver& driver, QString room, QString session, QString userId)
        : driver_(driver), roomId_(std::move(room)), session_(std::move(session)), userId_(std::move(userId)) {}

    Json call(const char* method, Json parameters) {
        devserver::Headers headers{{QStringLiteral("X-TOLLEMAR-VERSION"), QStringLiteral("2.13.0")},
                                   {QStringLiteral("sessionId"), session_}};
        const Json body = {{"id", ++id_},
                           {"serviceName", "GameRoomService"},
                           {"methodName", method},
                           {"parameters", std::move(parameters)}};
        return driver_.server().call(headers, body);
    }
    devserver::Room& room() { return *driver_.server().rooms().room(roomId_); }
    void runUntil(const QString& state) {
        for (int i = 0; i < 2400 && room().round.state != state; ++i) driver_.advance(250);
        ASSERT_EQ(room().round.state, state);
    }
    Json daubsOf(const Json& card) {
        const auto numbers = room().round.calledNumbers();
        const std::set<int> called(numbers.begin(), numbers.end());
        Json daubs = Json::object();
        for (const Json& column : card["numbers"])
            for (const Json& number : column)
                if (called.count(number.get<int>())) daubs[std::to_string(number.get<int>())] = 1798416000;
        return daubs;
    }
    bool wins(const Json& card) {
        devserver::Card judged;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) judged.columns[c][r] = card["numbers"][c][r].get<int>();
        const auto numbers = room().round.calledNumbers();
        std::set<int> valid(numbers.begin(), numbers.end());
        valid.insert(-1);
        return devserver::Rooms::wins(judged, valid, false);
    }

private:
    Driver& driver_;
    QString roomId_, session_, userId_;
    int id_ = 1000;
};

}  // namespace caldmere::testing
