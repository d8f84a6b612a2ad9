#pragma once
// The application on the dev server, logged in as a Facebook player (Robin) or a guest, with a
// second Facebook player (Mina) on the server who is Robin's friend and can send gifts. It records
// the game-server methods the client calls and reaches the Facebook stand-in's dialogs.

#include "support/Driver.h"
#include "support/ServerHttp.h"
#include "support/Welcome.h"

#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/events/ServiceEvent.h"
#include "devserver/lib/DevServer.h"
#include "platform/extensions/Facebook.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <optional>

namespace caldmere::testing {

inline const QString ROBIN_FB = QStringLiteral("100004000000001");
inline const QString MINA_FB = QStringLiteral("100004000000002");

// The view of that class on the window, if any.
template <class V>
V* findView(Driver& driver) {
    std::function<V*(QQuickItem*)> walk = [&](QQuickItem* item) -> V* {
        if (auto* view = qobject_cast<V*>(item)) return view;
        for (QQuickItem* child : item->childItems())
            if (V* found = walk(child)) return found;
        return nullptr;
    };
    return walk(driver.window()->contentItem());
}

class FriendsJourney {
public:
    // `beforeLogin` runs on the server once Mina is there, before the client starts.
    explicit FriendsJourney(bool facebook = true, FormFactor formFactor = FormFactor::Tablet,
                            std::function<void(FriendsJourney&)> beforeLogin = nullptr)
        : driver(formFactor) {
        auto& server = driver.useDevServer();
        driver.http().setHandler([this, &server](const HttpRequest& request) {
            const QByteArray body = request.body;
            const qsizetype at = body.indexOf("\"methodName\":\"");
            for (qsizetype from = at; from >= 0; from = body.indexOf("\"methodName\":\"", from + 1)) {
                const qsizetype start = from + 14;
                calls.append(QString::fromUtf8(body.mid(start, body.indexOf('"', start) - start)));
            }
            if (request.url.path().startsWith(QLatin1String("/graph/"))) {
                graphPaths.append(request.url.path());
                graphBodies.append(QUrl::fromPercentEncoding(request.body));
                if (graphAnswer) return *graphAnswer;
            }
            return answerFromServer(server, request);
        });
        mina = serverLogin(MINA_FB, QStringLiteral("Mina Okafor"));
        if (beforeLogin) beforeLogin(*this);
        driver.start();
        driver.advance(2000);
        if (facebook) {
            driver.tap(QStringLiteral("facebookButton"));
        } else {
            registerGuest(driver, QStringLiteral("Gus_1"));
        }
        driver.advance(10000);
        // A new player's daily bonus greets them first.
        if (driver.find(QStringLiteral("collectButton"))) {
            driver.tap(QStringLiteral("collectButton"));
            driver.advance(2000);
        }
        closeWelcome(driver);
    }

    struct ServerPlayer {
        QString session;
        QString id;
    };
    // A call to the dev server as the client would make it, outside the application.
    Json serverCall(const QString& service, const QString& method, Json parameters, const QString& session = {}) {
        devserver::Headers headers{{QStringLiteral("X-TOLLEMAR-VERSION"), QStringLiteral("2.13.0")}};
        if (!session.isEmpty()) headers.set(QStringLiteral("sessionId"), session);
        const Json body{{"id", ++serverCallId},
                        {"serviceName", service.toStdString()},
                        {"methodName", method.toStdString()},
                        {"parameters", std::move(parameters)}};
        return driver.server().call(headers, body);
    }
    ServerPlayer serverLogin(const QString& facebookId, const QString& name) {
        const QString token = driver.server().issueFacebookToken(facebookId, name);
        const Json login =
            serverCall(QStringLiteral("LoginService"), QStringLiteral("loginAsFacebookUser"), {token.toStdString()});
        EXPECT_EQ(login["_returnCode"], 0) << login.dump();
        return {QString::fromStdString(login["result"]["sessionId"].get<std::string>()),
                QString::fromStdString(login["result"]["user"]["id"].get<std::string>())};
    }
    // A friend sends Robin a gift through the friend's own dialog; Mina unless told.
    void minaSends(const QString& giftId) { sends(mina, giftId); }
    void sends(const ServerPlayer& sender, const QString& giftId) {
        const Json sent = serverCall(
            QStringLiteral("GiftService"), QStringLiteral("sendByExternalIds"),
            {giftId.toStdString(), Json::array({ROBIN_FB.toStdString()}), "1000000000777", sender.id.toStdString()},
            sender.session);
        ASSERT_EQ(sent["result"]["sent"].size(), 1u) << sent.dump();
    }

    Context& context() { return driver.app().context(); }
    Bus& bus() { return context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return context().injector().get<T>();
    }
    DesktopFacebook& facebook() { return dynamic_cast<DesktopFacebook&>(*get<Facebook>()); }
    qsizetype count(const QString& method) const { return calls.count(method); }

    // A server request raised on the bus, whose outcome the test reads back.
    struct Outcome {
        int results = 0;
        QList<ServiceFault> faults;
        Json lastReply;
    };
    std::shared_ptr<Outcome> request(const QString& type, std::any data) {
        auto outcome = std::make_shared<Outcome>();
        bus().dispatch(std::make_shared<ServiceEvent>(
            type, std::move(data),
            [outcome](const Json& reply) {
                ++outcome->results;
                outcome->lastReply = reply;
            },
            [outcome](const ServiceFault& fault) {
                outcome->faults.append(fault);
                return QString();
            }));
        return outcome;
    }

    Driver driver;
    ServerPlayer mina;
    QStringList calls;
    QStringList graphPaths;
    // The form of each Graph request, decoded.
    QStringList graphBodies;
    // What the Graph paths answer instead of the dev server, when set.
    std::optional<HttpReply> graphAnswer;
    int serverCallId = 1000;
};

}  // namespace caldmere::testing
