#pragma once
// The session of the logged-in player. The login handler makes it empty and sets every field; the
// user value object is never filled from a server object (the record has no key map).

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class UserVO;

class SessionDTO : public AbstractDTO, public Bindable {
public:
    QString sessionId;
    QString userId;
    QString fbSessionId;
    QString fbId;
    std::shared_ptr<UserVO> user;

    void setSessionId(const QString& value) { writeBindable(sessionId, value, QStringLiteral("sessionId")); }
    void setUserId(const QString& value) { writeBindable(userId, value, QStringLiteral("userId")); }
    void setFbSessionId(const QString& value) { writeBindable(fbSessionId, value, QStringLiteral("fbSessionId")); }
    void setFbId(const QString& value) { writeBindable(fbId, value, QStringLiteral("fbId")); }
    void setUser(const std::shared_ptr<UserVO>& value) { writeBindable(user, value, QStringLiteral("user")); }

    // One line of the local log. It names the player but carries neither the session id nor the
    // Facebook access token, which reach no log.
    QString toString() const;

    CALDMERE_FIELDS(SessionDTO, AbstractDTO, CALDMERE_FIELD(SessionDTO, sessionId), CALDMERE_FIELD(SessionDTO, userId),
                    CALDMERE_FIELD(SessionDTO, fbSessionId), CALDMERE_FIELD(SessionDTO, fbId),
                    CALDMERE_FIELD(SessionDTO, user))
};

}  // namespace caldmere
