#pragma once
// The daily prize game. Writable properties send a binding notice when a write changes them.
// Announced as DPG_MODEL.

#include "core/models/AbstractModel.h"

#include <memory>

namespace caldmere {

class DailyPrizeCollection;
class DailyPrizeDTO;
class UserVO;

class IDPGModel : public virtual IBingoModel {
public:
    // A free spin is available.
    virtual bool freeGameAllowed() const = 0;
    virtual void setFreeGameAllowed(bool allowed) = 0;
    // The day of the game's run of days, sent with each play.
    virtual qint32 day() const = 0;
    virtual void setDay(qint32 day) = 0;
    // The package that buys another spin.
    virtual std::shared_ptr<DailyPrizeDTO> paidEntryPackage() const = 0;
    virtual void setPaidEntryPackage(const std::shared_ptr<DailyPrizeDTO>& package) = 0;
    // The prizes on the wheel.
    virtual std::shared_ptr<DailyPrizeCollection> prizeCollection() const = 0;
    virtual void setPrizeCollection(const std::shared_ptr<DailyPrizeCollection>& prizes) = 0;
    // The prize of the last spin; a write announces.
    virtual std::shared_ptr<DailyPrizeDTO> winningPrize() const = 0;
    virtual void setWinningPrize(const std::shared_ptr<DailyPrizeDTO>& prize) = 0;
    // When the next free game comes, as the server gives it.
    virtual qint32 nextGame() const = 0;
    virtual void setNextGame(qint32 nextGame) = 0;
    // The game's state; a change posts STATE_UPDATE of DPGEvent with the new state.
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    // A paid spin is available.
    virtual bool paidGameAllowed() const = 0;
    virtual void setPaidGameAllowed(bool allowed) = 0;
    // The game has not been opened yet today.
    virtual bool firstOpenDuringDay() const = 0;
    virtual void setFirstOpenDuringDay(bool first) = 0;
    // The game has not been opened since login (each login sets it).
    virtual bool firstOpenDuringSession() const = 0;
    virtual void setFirstOpenDuringSession(bool first) = 0;
    // The user record returned with the spin, applied once the wheel stops.
    virtual std::shared_ptr<UserVO> updatedUserVO() const = 0;
    virtual void setUpdatedUserVO(const std::shared_ptr<UserVO>& user) = 0;
    // A subscriber's spin is available.
    virtual bool subscriptionGameAllowed() const = 0;
    virtual void setSubscriptionGameAllowed(bool allowed) = 0;
};

}  // namespace caldmere
