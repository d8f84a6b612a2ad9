#pragma once
// The whole application on the dev server with a new guest logged in through the login screen, the
// welcome and the daily bonus closed, and the game server's "saveClientSettings" calls recorded
// with the session they came with.

#include "app/Main.h"
#include "devserver/lib/DevServer.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "support/Driver.h"
#include "support/ServerHttp.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace caldmere::testing {

struct SavedSettings {
    Json settings;
    QString userId;
    QByteArray sessionId;
};

class SettingsDrive {
public:
    explicit SettingsDrive(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        devserver::DevServer& server = driver.useDevServer();
        driver.http().setHandler([this, &server](const HttpRequest& request) {
            if (record(request) && failingSaves > 0) {
                --failingSaves;
                return HttpReply{HttpReply::Error::Status, 500, "oops", QStringLiteral("HTTP status 500")};
            }
            return answerFromServer(server, request);
        });
        driver.start();
        driver.advance(2000);
    }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }

    // Logs in as a new guest, and leaves the popups of the first login open.
    void login(const QString& name = QStringLiteral("Ann_1")) { loginNewGuest(driver, name); }
    // Closes the daily bonus and then the welcome, which wait in that order after the first login.
    void closeFirstPopups() {
        collectDailyBonus(driver);
        closeWelcome(driver);
    }
    void openSettings() {
        driver.tap(QStringLiteral("settingButton"));
        driver.advance(600);
    }
    // The named toggle's switch of the settings popup.
    void tapToggle(const QString& name) {
        auto* toggle = qobject_cast<SettingsToggleButtonComponent*>(driver.find(name));
        ASSERT_NE(toggle, nullptr) << name.toStdString();
        QQuickItem* knob = toggle->toggleButton();
        ASSERT_NE(knob, nullptr);
        driver.tapAt(knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2)));
    }

    Driver driver;
    std::vector<SavedSettings> saves;
    // How many saves, from now, the server answers with an HTTP fault.
    int failingSaves = 0;

private:
    // Whether the request was a save.
    bool record(const HttpRequest& request) {
        const Json body = Json::parse(request.body.toStdString(), nullptr, false);
        const auto note = [this, &request](const Json& call) {
            if (!call.is_object() || call.value("methodName", "") != "saveClientSettings") return false;
            const Json& parameters = call["parameters"];
            SavedSettings saved{parameters.size() > 0 ? parameters[0] : Json(),
                                parameters.size() > 1 && parameters[1].is_string()
                                    ? QString::fromStdString(parameters[1].get<std::string>())
                                    : QString(),
                                {}};
            for (const auto& [name, value] : request.headers)
                if (name == "sessionId") saved.sessionId = value;
            saves.push_back(saved);
            return true;
        };
        return note(body);
    }
};

}  // namespace caldmere::testing
