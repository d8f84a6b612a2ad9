#pragma once
// What the guest registration popup asks for: a new guest account (name and avatar), the login of
// the stored guest after the consent steps, or leaving the registration.

#include "framework/Event.h"

namespace caldmere {

class GuestLoginEvent : public Cloneable<GuestLoginEvent, Event> {
public:
    GuestLoginEvent(QString type, QString userName = QString(), qint32 avatarID = 0)
        : Cloneable(std::move(type)), userName(std::move(userName)), avatarID(avatarID) {}

    QString userName;
    qint32 avatarID = 0;

    static inline const QString REQUEST_NEW_GUEST_ACCCOUNT = QStringLiteral("requestNewGuestAccount");
    static inline const QString REQUEST_EXPEDITED_LOGIN = QStringLiteral("requestExpeditedLogin");
    static inline const QString EXIT_GUEST_REGISTRATION_UI = QStringLiteral("exitGuestRegistrationUI");
};

}  // namespace caldmere
