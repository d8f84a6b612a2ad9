#pragma once
// The current login. Valid exactly while it holds a login record. Writable properties send a
// binding notice when a write changes them. Announced as SESSION_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>

namespace caldmere {

class SessionDTO;

class ISessionModel : public virtual IBingoModel {
public:
    // None before login and after logout.
    virtual std::shared_ptr<SessionDTO> session() const = 0;
    virtual void setSession(const std::shared_ptr<SessionDTO>& session) = 0;
    virtual qint32 secondsTillDailyBonus() const = 0;
    virtual void setSecondsTillDailyBonus(qint32 seconds) = 0;
    // Tokens of the daily bonus.
    virtual qint32 dailyBonusAmount() const = 0;
    virtual void setDailyBonusAmount(qint32 tokens) = 0;
};

}  // namespace caldmere
