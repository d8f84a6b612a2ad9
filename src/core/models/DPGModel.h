/*
 * Keeps what is known of the daily prize game between a load, a play and the views that read it.
 * Simple values are written inline through writeBindable with their property name, while the
 * shared objects and the state go through setters in the source file. Since most writes stay
 * quiet, a reader that must react to a play follows the winning prize or the state event. The
 * order of writes matters for that reason: values a listener will read belong in the model before
 * either of those two is set.
 */
#pragma once
// The daily prize game as the last load and play left it. Writes store without announcing, but
// for the winning prize, which announces, and the state, which posts its change on the bus.

#include "core/contracts/IDPGModel.h"
#include "core/models/DailyPrizeCollection.h"

namespace caldmere {

class DPGModel : public AbstractModel, public IDPGModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::DPG_MODEL; }

    bool freeGameAllowed() const override { return freeGameAllowed_; }
    void setFreeGameAllowed(bool allowed) override { writeBindable(freeGameAllowed_, allowed, "freeGameAllowed"); }
    qint32 day() const override { return day_; }
    void setDay(qint32 day) override { writeBindable(day_, day, "day"); }
    // Null until a package has been set, so callers check it before use.
    std::shared_ptr<DailyPrizeDTO> paidEntryPackage() const override { return paidEntryPackage_; }
    void setPaidEntryPackage(const std::shared_ptr<DailyPrizeDTO>& package) override;
    // Shares the collection itself, so prizes added through this pointer appear in the model
    // without any property change.
    std::shared_ptr<DailyPrizeCollection> prizeCollection() const override { return prizeCollection_; }
    void setPrizeCollection(const std::shared_ptr<DailyPrizeCollection>& prizes) override;
    // Null until a prize has been won or after null was written, which the setter accepts and
    // announces like a prize.
    std::shared_ptr<DailyPrizeDTO> winningPrize() const override { return winningPrize_; }
    void setWinningPrize(const std::shared_ptr<DailyPrizeDTO>& prize) override;
    qint32 nextGame() const override { return nextGame_; }
    void setNextGame(qint32 nextGame) override { writeBindable(nextGame_, nextGame, "nextGame"); }
    QString state() const override { return state_; }
    void setState(const QString& state) override;
    bool paidGameAllowed() const override { return paidGameAllowed_; }
    void setPaidGameAllowed(bool allowed) override { writeBindable(paidGameAllowed_, allowed, "paidGameAllowed"); }
    bool firstOpenDuringDay() const override { return firstOpenDuringDay_; }
    void setFirstOpenDuringDay(bool first) override { writeBindable(firstOpenDuringDay_, first, "firstOpenDuringDay"); }
    bool firstOpenDuringSession() const override { return firstOpenDuringSession_; }
    void setFirstOpenDuringSession(bool first) override {
        writeBindable(firstOpenDuringSession_, first, "firstOpenDuringSession");
    }
    std::shared_ptr<UserVO> updatedUserVO() const override { return updatedUserVO_; }
    void setUpdatedUserVO(const std::shared_ptr<UserVO>& user) override;
    // The free, paid and subscription games are allowed independently of one another: writing one
    // flag leaves the other two as they are.
    bool subscriptionGameAllowed() const override { return subscriptionGameAllowed_; }
    void setSubscriptionGameAllowed(bool allowed) override {
        writeBindable(subscriptionGameAllowed_, allowed, "subscriptionGameAllowed");
    }

private:
    bool freeGameAllowed_ = false;
    bool paidGameAllowed_ = false;
    bool subscriptionGameAllowed_ = false;
    bool firstOpenDuringDay_ = false;
    bool firstOpenDuringSession_ = false;
    qint32 day_ = 0;
    qint32 nextGame_ = 0;
    // Starts empty, so setting an empty state first is no change and posts no event.
    QString state_;
    std::shared_ptr<DailyPrizeDTO> paidEntryPackage_;
    // Begins as an empty collection, so it can be read before the first load. The setter stores
    // null as given, and from then on the getter returns null.
    std::shared_ptr<DailyPrizeCollection> prizeCollection_ = std::make_shared<DailyPrizeCollection>();
    std::shared_ptr<DailyPrizeDTO> winningPrize_;
    std::shared_ptr<UserVO> updatedUserVO_;
};

}  // namespace caldmere
