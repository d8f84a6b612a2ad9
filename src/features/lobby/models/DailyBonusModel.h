#pragma once
// The next daily bonus: its parts and, while it is not due, a countdown to it that ticks every
// second and announces each tick.

#include "core/contracts/IDailyBonusModel.h"
#include "core/models/AbstractModel.h"
#include "platform/Clock.h"

namespace caldmere {

class DailyBonusModel : public AbstractModel, public IDailyBonusModel {
public:
    static constexpr qint64 TICK_MS = 1000;

    QString updateEventConstant() const override { return ModelUpdateEvent::DAILY_BONUS_MODEL; }

    bool isReady() const override { return isReady_; }
    QString timeLeft() const override { return timeLeft_; }
    void parseDTO(const std::shared_ptr<DailyBonusDTO>& status) override;
    double coinsBasePart() const override { return coinsBasePart_; }
    double coinsEmailPart() const override { return coinsEmailPart_; }
    double basePart() const { return basePart_; }
    double emailPart() const { return emailPart_; }

    // The date text of a moment that many seconds after the start of 1970, in UTC:
    // "Thu Jan 1 05:23:10 1970 UTC".
    static QString dateText(qint64 seconds);

private:
    void tick();
    void setTimeLeft(const QString& text);

    Inject<Clock> clock;
    bool isReady_ = false;
    QString timeLeft_;
    double basePart_ = 0;
    double emailPart_ = 0;
    qint32 coinsBasePart_ = 0;
    qint32 coinsEmailPart_ = 0;
    qint64 secondsUntil_ = 0;
    qint64 secondsGone_ = 0;
    Timer countdown_;
};

}  // namespace caldmere
