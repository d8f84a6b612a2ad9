#pragma once
// The daily token timer of the navigation bar: the tokens of the next daily bonus and the time
// until it, counted down each second; at zero it asks for the bonus (BGameEvent dailyTimerFinished).

#include "platform/Clock.h"
#include "ui/Component.h"

namespace caldmere {

class ISessionModel;

class DailyTimerComponent : public Component {
    Q_OBJECT
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY textsChanged)
    Q_PROPERTY(QString dailyBonusAmountText READ dailyBonusAmountText NOTIFY textsChanged)
public:
    static constexpr qint64 TICK_MS = 1000;

    explicit DailyTimerComponent(QQuickItem* parent = nullptr);

    QString timeLeftText() const { return timeLeftText_; }
    QString dailyBonusAmountText() const { return dailyBonusAmountText_; }
    qint32 secondsTillDailyBonus() const { return secondsTillDailyBonus_; }
    qint32 originalDailyBonusAmount() const { return originalDailyBonusAmount_; }
    bool counting() const { return countdown_.active(); }

    void onSessionUpdate(const EventPtr& event);
    void onProfileUpdate(const EventPtr& event);
    void onSessionClose(const EventPtr& event);

Q_SIGNALS:
    void textsChanged();

protected:
    void postConstructDispatch() override;
    // A stopped countdown keeps its last text: it too reads in the new language.
    void languageChanged() override { showTimeLeft(); }

private:
    void tick();
    void showTimeLeft();
    void setAmount(qint32 amount);

    std::shared_ptr<ISessionModel> sessionModel_;
    std::shared_ptr<Clock> clock_;
    QString timeLeftText_;
    QString dailyBonusAmountText_;
    qint32 secondsTillDailyBonus_ = 0;
    qint64 dateTillDailyBonus_ = 0;
    qint32 originalDailyBonusAmount_ = 0;
    qint64 secondsLeft_ = -1;  // none before the first tick
    Timer countdown_;
};

}  // namespace caldmere
