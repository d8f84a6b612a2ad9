#pragma once
// The whole application on the dev server, with a guest signed in straight at the server and the
// session handed to the client as the login would, so that the lobby runs as after a login.

#include "support/Driver.h"

#include "app/Main.h"
#include "core/contracts/IDPGModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/CityEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/DailyBonusDTO.h"
#include "core/records/SessionDTO.h"
#include "core/util/Model.h"
#include "devserver/lib/DevServer.h"
#include "features/lobby/views/LobbyComponent.h"
#include "ui/Stage.h"

namespace caldmere::testing {

class LobbyDrive {
public:
    explicit LobbyDrive(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        driver.useDevServer();
        driver.start();
        driver.advance(1000);
        subscription = bus().on(ServiceEvent::GET_LOBBIES, [this](const EventPtr&) { ++lobbyRequests; });
    }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    LobbyComponent* lobby() const { return LobbyComponent::instance(); }

    // Signs a guest in at the server, at a level of experience, and announces the session.
    void login(const QString& name, qint64 xp = 0) {
        devserver::Headers headers{{QStringLiteral("X-TOLLEMAR-VERSION"), QStringLiteral("2.13.0")}};
        const Json reply = driver.server().call(
            headers, Json{{"id", ++callId},
                          {"serviceName", "LoginService"},
                          {"methodName", "loginAsGuest"},
                          {"parameters", {name.toStdString(), "device-" + name.toStdString(), 1}}});
        const Json& result = reply["result"];
        auto session = makeDTO<SessionDTO>(result);
        // The server names the player inside its user record.
        if (session->userId.isEmpty())
            session->setUserId(QString::fromStdString(result["user"]["id"].get<std::string>()));
        if (xp > 0) {
            auto account = driver.server().store().account(session->userId.toLongLong());
            account->xp = xp;
            driver.server().store().save(*account);
        }
        auto profile = get<IProfileModel>();
        // A login opens a new session for the daily prize game: its free spin is the login's to
        // offer (a step this stand-in skips), not the session's first daily claim.
        get<IDPGModel>()->setFirstOpenDuringSession(true);
        // The player's id as the login leaves it for the calls that name their player.
        Model::setUserId(session->userId);
        profile->setUserId(session->userId);
        // The balance the login brings: without it every purchase would go to the token offer.
        profile->setToken(result["user"].value("tokens", 0));
        profile->setLevel(driver.server().data().levelFor(xp));
        get<ILevelModel>()->setCurrentLevel(driver.server().data().levelFor(xp));
        // The next daily bonus, as the login's reply gives it to the bar's timer.
        if (const auto bonus = makeDTO<DailyBonusDTO>(result["dailyBonus"])) {
            get<ISessionModel>()->setDailyBonusAmount(bonus->nextAmount);
            get<ISessionModel>()->setSecondsTillDailyBonus(bonus->nextTime);
        }
        get<ISessionModel>()->setSession(session);
        get<ISessionModel>()->dispatchModelUpdated();
        // Start-up is complete as after a login: the loading screen gives way to the lobby.
        driver.app().main()->onStartupProgress(100);
        driver.advance(200);
    }

    // Stands in for the city commands: makes a city of the current lobby current and announces it.
    void showCity(int index) {
        get<ILobbyModel>()->setCurrentCityIndex(index);
        bus().dispatch(std::make_shared<CityEvent>(CityEvent::CHANGE_COMPLETE));
        driver.advance(100);
    }

    Driver driver;
    int lobbyRequests = 0;
    int callId = 0;
    Subscription subscription;
};

}  // namespace caldmere::testing
