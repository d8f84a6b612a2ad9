#pragma once
// The player's timed boosts as the last profile load reported them.

#include "core/contracts/IBoostsModel.h"
#include "platform/Clock.h"

namespace caldmere {

class BoostsModel : public AbstractModel, public IBoostsModel {
public:
    // Boost effect ids, as they key a user's boosts record.
    static constexpr qint32 DAUB_ALERT = 2050;
    static constexpr qint32 AUTO_BINGO = 2052;
    // Seconds after which the boosts button switches between two active boosts.
    static constexpr qint32 DELAY_TO_SWITCH_BUTTON_VIEW = 30;

    QString updateEventConstant() const override { return ModelUpdateEvent::BOOSTS_MODEL; }

    bool isDaubAlertActive() const override { return isDaubAlertActive_; }
    quint32 daubAlertsAmount() const override { return daubAlertsAmount_; }
    qint32 daubAlertValidFor() const override { return daubAlertValidFor_; }
    bool isAutoBingoActive() const override { return isAutoBingoActive_; }
    qint32 autoBingoValidFor() const override { return autoBingoValidFor_; }
    qint64 receivedAt() const override { return receivedAt_; }

    void stopDaubAlert() override;
    void stopAutoBingo();
    // Both boosts go off (two announcements), the listed ones come on, and a third announcement
    // gives the final state.
    void parseUserBoosts(const Json& boosts) override;

private:
    // The context's clock when there is one; a model made on its own reads the real time.
    std::shared_ptr<Clock> clock_ = [] {
        Injector* injector = Injector::current();
        return injector && injector->hasMapping<Clock>() ? injector->get<Clock>() : Clock::real();
    }();
    qint64 receivedAt_ = 0;
    bool isDaubAlertActive_ = false;
    quint32 daubAlertsAmount_ = 0;
    qint32 daubAlertValidFor_ = 0;
    bool isAutoBingoActive_ = false;
    qint32 autoBingoValidFor_ = 0;
};

}  // namespace caldmere
