#pragma once
// What the money purchase tests share: a guest signed in on the dev server, the desktop billing
// stand-in of the running application, and a daily prize model holding the paid spin, which the
// game's own daily prize feature would hold.

#include "support/Driver.h"

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/models/AbstractModel.h"
#include "core/records/DailyPrizeDTO.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "platform/extensions/Billing.h"

#include <QQuickItem>

namespace caldmere::testing {

inline constexpr qint64 kGuestId = 100001;

class PaidSpinModel : public AbstractModel, public IDPGModel {
public:
    PaidSpinModel() {
        paid_ = std::make_shared<DailyPrizeDTO>();
        paid_->id = QStringLiteral("dpg-paid-spin");
        paid_->usdPrice = QStringLiteral("0.99");
        paid_->name = QStringLiteral("Daily prize spin");
    }
    bool freeGameAllowed() const override { return false; }
    void setFreeGameAllowed(bool) override {}
    qint32 day() const override { return 1; }
    void setDay(qint32) override {}
    std::shared_ptr<DailyPrizeDTO> paidEntryPackage() const override { return paid_; }
    void setPaidEntryPackage(const std::shared_ptr<DailyPrizeDTO>& package) override { paid_ = package; }
    std::shared_ptr<DailyPrizeCollection> prizeCollection() const override { return nullptr; }
    void setPrizeCollection(const std::shared_ptr<DailyPrizeCollection>&) override {}
    std::shared_ptr<DailyPrizeDTO> winningPrize() const override { return nullptr; }
    void setWinningPrize(const std::shared_ptr<DailyPrizeDTO>&) override {}
    qint32 nextGame() const override { return 0; }
    void setNextGame(qint32) override {}
    QString state() const override { return {}; }
    void setState(const QString&) override {}
    bool paidGameAllowed() const override { return true; }
    void setPaidGameAllowed(bool) override {}
    bool firstOpenDuringDay() const override { return false; }
    void setFirstOpenDuringDay(bool) override {}
    bool firstOpenDuringSession() const override { return false; }
    void setFirstOpenDuringSession(bool) override {}
    std::shared_ptr<UserVO> updatedUserVO() const override { return nullptr; }
    void setUpdatedUserVO(const std::shared_ptr<UserVO>&) override {}
    bool subscriptionGameAllowed() const override { return false; }
    void setSubscriptionGameAllowed(bool) override {}

private:
    std::shared_ptr<DailyPrizeDTO> paid_;
};

// Maps the paid spin's model before the application starts; again after each restart.
inline void givePaidSpin(Driver& driver) {
    driver.app().context().injector().mapValue<IDPGModel>(std::make_shared<PaidSpinModel>());
}

inline void loginAsGuest(Driver& driver) {
    driver.advance(2000);
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    driver.find(QStringLiteral("userName"))->setProperty("text", QStringLiteral("Ann_1"));
    driver.advance(0);
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(10000);
}

inline DesktopBilling& billingOf(Driver& driver) {
    return dynamic_cast<DesktopBilling&>(*driver.app().context().injector().get<Billing>());
}

inline std::shared_ptr<IProfileModel> profileOf(Driver& driver) {
    return driver.app().context().injector().get<IProfileModel>();
}

}  // namespace caldmere::testing
