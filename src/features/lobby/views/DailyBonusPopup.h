#pragma once
// What the day's bonus brought: the tokens of each part with their total, the platinum
// subscriber's extras, the slot machine's coins, and for subscribers the offer to join the
// platinum club. It only announces: the server has credited the bonus already.

#include "core/events/DailyBonusEvent.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

namespace caldmere {

class DailyBonusPopup : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
    Q_PROPERTY(int basePart READ basePart NOTIFY dataChanged)
    Q_PROPERTY(int emailPart READ emailPart NOTIFY dataChanged)
    Q_PROPERTY(int postcardPart READ postcardPart NOTIFY dataChanged)
    Q_PROPERTY(int platinumTokens READ platinumTokens NOTIFY dataChanged)
    Q_PROPERTY(int platinumPowerUps READ platinumPowerUps NOTIFY dataChanged)
    Q_PROPERTY(int platinumKeys READ platinumKeys NOTIFY dataChanged)
    Q_PROPERTY(int slotsCoins READ slotsCoins NOTIFY dataChanged)
    Q_PROPERTY(int totalTokens READ totalTokens NOTIFY dataChanged)
    Q_PROPERTY(bool isPlatinumSubscriber READ isPlatinumSubscriber NOTIFY dataChanged)
public:
    static constexpr qint64 STATE_DELAY_MS = 200;
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString SUBSCRIPTION = QStringLiteral("subscription");

    explicit DailyBonusPopup(QQuickItem* parent = nullptr);

    void setData(const DailyBonusEvent::PopupData& data);

    int basePart() const { return basePart_; }
    int emailPart() const { return emailPart_; }
    int postcardPart() const { return postcardPart_; }
    int platinumTokens() const { return platinumTokens_; }
    int platinumPowerUps() const { return platinumPowerUps_; }
    int platinumKeys() const { return platinumKeys_; }
    int slotsCoins() const { return slotsCoins_; }
    int totalTokens() const { return totalTokens_; }
    bool isPlatinumSubscriber() const { return isPlatinumSubscriber_; }

    // The collect button.
    Q_INVOKABLE void collect() { close(); }
    // The join offer: asks for the subscription and closes.
    Q_INVOKABLE void joinPlatinumClubClick();

Q_SIGNALS:
    void dataChanged();

protected:
    void skinAttached() override;

private:
    int basePart_ = 0;
    int emailPart_ = 0;
    int postcardPart_ = 0;
    int platinumTokens_ = 0;
    int platinumPowerUps_ = 0;
    int platinumKeys_ = 0;
    int slotsCoins_ = 0;
    int totalTokens_ = 0;
    bool isPlatinumSubscriber_ = false;
    Timer stateDelay_;
};

}  // namespace caldmere
