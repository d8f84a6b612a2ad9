#pragma once
// The start-up and login sequence. Built on the plain bus event: it neither bubbles nor can be
// cancelled. Most types are lower-case words joined by underscores; five are whole strings that
// carry the class name.

#include "framework/Event.h"

#include <QStringList>
#include <any>

namespace caldmere {

class StartupEvent : public Event {
public:
    explicit StartupEvent(QString type) : Event(std::move(type)) {}

    // Offered to senders that want it; nothing sets or reads it.
    std::any data;

    // A new event of the same type; the data stays behind.
    std::shared_ptr<Event> clone() const override { return std::make_shared<StartupEvent>(type()); }

    static inline const QString CHECK_DEVICE_ID = QStringLiteral("check_device_id");
    static inline const QString INIT_THIRD_PARTY_ACHIEVEMENTS = QStringLiteral("init_3rd_party_achievements");
    static inline const QString GET_FACEBOOK_USER = QStringLiteral("get_facebook_user");
    static inline const QString REQUEST_LOGIN_INTERFACE = QStringLiteral("request_login_interface");
    static inline const QString BEGIN_FACEBOOK_LOGIN_EXTERNAL = QStringLiteral("begin_facebook_login_external");
    static inline const QString BEGIN_ZURVO_LOGIN_EXTERNAL = QStringLiteral("begin_zurvo_login_external");
    static inline const QString BEGIN_TAVLO_LOGIN_EXTERNAL = QStringLiteral("begin_tavlo_login_external");
    static inline const QString BEGIN_GUEST_LOGIN_INTERNAL = QStringLiteral("begin_guest_login_internal");
    static inline const QString REQUEST_GUEST_LOGIN_INTERFACE = QStringLiteral("request_guest_login_interface");
    static inline const QString FACEBOOK_LOGIN_SUCCESS = QStringLiteral("facebook_login_success");
    static inline const QString GUEST_LOGIN_SUCCESS = QStringLiteral("guest_login_success");
    static inline const QString ZURVO_LOGIN_SUCCESS = QStringLiteral("zurvo_login_success");
    static inline const QString TAVLO_LOGIN_SUCCESS = QStringLiteral("tavlo_login_success");
    static inline const QString FACEBOOK_LOGIN_FAIL = QStringLiteral("facebook_login_fail");
    static inline const QString GUEST_LOGIN_FAIL = QStringLiteral("guest_login_fail");
    static inline const QString ZURVO_LOGIN_FAIL = QStringLiteral("zurvo_login_fail");
    static inline const QString TAVLO_LOGIN_FAIL = QStringLiteral("tavlo_login_fail");
    static inline const QString BEGIN_BINGO_LOGIN = QStringLiteral("begin_bingo_login");
    static inline const QString BINGO_LOGIN_FAIL = QStringLiteral("bingo_login_fail");
    static inline const QString BINGO_LOGIN_SUCCESS = QStringLiteral("bingo_login_success");
    static inline const QString LOGOUT_AND_RESET = QStringLiteral("logout_reset");
    static inline const QString REQUEST_GOTO_LOBBY = QStringLiteral("request_goto_lobby");
    static inline const QString SHOW_WELCOME_POPUP = QStringLiteral("StartupEvent::showWelcomePopup");
    static inline const QString SHOW_WELCOME_OFFER = QStringLiteral("StartupEvent::showWelcomeOffer");
    static inline const QString SHOW_SALE_OFFER = QStringLiteral("StartupEvent::showSaleOffer");
    static inline const QString STARTUP_MANAGER_FINISHED = QStringLiteral("StartupEvent::startupManagerFinished");
    static inline const QString REQUEST_TRACKING_SESSION = QStringLiteral("request_tracking_session");
    static inline const QString CLOSE_TRACKING_SESSION = QStringLiteral("close_tracking_session");
    static inline const QString INIT_GAMETHRIVE = QStringLiteral("init_gamethrive");
    static inline const QString CHECK_FOR_UNFINISHED_TRANSACTIONS =
        QStringLiteral("StartupEvent::checkForUnfinishedTransactions");

    // The ten steps of the login, in order: the latest one heard at position p gives a login
    // progress of (p + 1) x 10 per cent.
    static const QStringList& loginProgressSteps() {
        static const QStringList steps = {CHECK_DEVICE_ID,
                                          REQUEST_LOGIN_INTERFACE,
                                          BEGIN_FACEBOOK_LOGIN_EXTERNAL,
                                          BEGIN_ZURVO_LOGIN_EXTERNAL,
                                          REQUEST_GUEST_LOGIN_INTERFACE,
                                          FACEBOOK_LOGIN_SUCCESS,
                                          ZURVO_LOGIN_SUCCESS,
                                          GUEST_LOGIN_SUCCESS,
                                          BEGIN_BINGO_LOGIN,
                                          BINGO_LOGIN_SUCCESS};
        return steps;
    }
};

}  // namespace caldmere
