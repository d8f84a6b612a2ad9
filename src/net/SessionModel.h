#pragma once
// The game-server session from login to logout, with the next daily bonus's countdown and amount.
// The setters only send binding notices; whoever writes calls dispatchModelUpdated() when done.

#include "core/contracts/ISessionModel.h"

namespace caldmere {

class SessionModel : public AbstractModel, public ISessionModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::SESSION_MODEL; }
    bool isValid() const override { return session_ != nullptr; }
    QString toString() const override;

    std::shared_ptr<SessionDTO> session() const override { return session_; }
    void setSession(const std::shared_ptr<SessionDTO>& session) override;
    qint32 secondsTillDailyBonus() const override { return secondsTillDailyBonus_; }
    void setSecondsTillDailyBonus(qint32 seconds) override;
    qint32 dailyBonusAmount() const override { return dailyBonusAmount_; }
    void setDailyBonusAmount(qint32 tokens) override;

private:
    std::shared_ptr<SessionDTO> session_;
    qint32 secondsTillDailyBonus_ = 0;
    qint32 dailyBonusAmount_ = 0;
};

}  // namespace caldmere
