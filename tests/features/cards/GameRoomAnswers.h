#pragma once
// The dev server behind the client's HTTP, except the game-room calls: the test hears each of them
// as it went over the wire and answers it itself (no answer is a failed transport).

#include "devserver/lib/DevServer.h"
#include "support/Driver.h"
#include "support/ServerHttp.h"

#include <map>

namespace caldmere::testing {

struct GameRoomAnswers {
    // Before the driver starts.
    explicit GameRoomAnswers(Driver& driver) {
        devserver::DevServer& server = driver.useDevServer();
        driver.http().setHandler([this, &server](const HttpRequest& request) {
            const Json body = Json::parse(request.body.toStdString(), nullptr, false);
            if (!body.is_object() || body.value("serviceName", std::string()) != "GameRoomService")
                return answerFromServer(server, request);
            calls.push_back(body);
            const auto answer = answers.find(body.value("methodName", std::string()));
            if (answer == answers.end()) return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("refused")};
            Json reply = answer->second;
            reply["id"] = body["id"];
            return HttpReply{HttpReply::Error::None, 200, QByteArray::fromStdString(reply.dump()), {}};
        });
    }
    // The parameter lists sent for one method, in order.
    std::vector<Json> sent(const std::string& method) const {
        std::vector<Json> found;
        for (const Json& call : calls)
            if (call.value("methodName", std::string()) == method) found.push_back(call["parameters"]);
        return found;
    }

    std::vector<Json> calls;
    std::map<std::string, Json> answers;
};

}  // namespace caldmere::testing
