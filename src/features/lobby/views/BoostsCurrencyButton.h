#pragma once
// The boosts indicator: which of the two timed boosts runs and for how long still. While both run
// it alternates between them every 30 seconds, the daub alert first. A press opens the store on its
// boosts tab. The top bar and the profile's account tab dress it with different skins.

#include "core/contracts/IBoostsModel.h"
#include "platform/Clock.h"
#include "ui/Component.h"

namespace caldmere {

class BoostsCurrencyButton : public Component {
    Q_OBJECT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QVariant iconFrame READ iconFrame NOTIFY viewChanged)
    Q_PROPERTY(QString timeLeftText READ timeLeftText NOTIFY viewChanged)
public:
    static inline const QString ACTIVE_STATE = QStringLiteral("active");
    static inline const QString IDLE_STATE = QStringLiteral("idle");
    static inline const QString TOP_BAR_BUTTON = QStringLiteral("topBarButton");
    static inline const QString ACCOUNT_TAB_BUTTON = QStringLiteral("accountTabButton");
    static constexpr qint64 TICK_MS = 1000;

    explicit BoostsCurrencyButton(QQuickItem* parent = nullptr);

    QString type() const { return type_; }
    void setType(const QString& type);
    QString skinName() const override;

    QVariant iconFrame() const { return iconFrame_; }
    QString timeLeftText() const { return timeLeftText_; }
    bool showsDaubAlert() const { return daubAlertShown_; }

    void onBoostsModelUpdate(const EventPtr& event = nullptr);
    Q_INVOKABLE void clickHandler();

Q_SIGNALS:
    void typeChanged();
    void viewChanged();

protected:
    void postConstructDispatch() override;
    // The time left is told again in the new language's units at once, not at the next second.
    void languageChanged() override;

private:
    void showView(bool daubAlert);
    void startCountdown(qint64 endsAt);
    void tick();

    std::shared_ptr<IBoostsModel> boostsModel_;
    std::shared_ptr<Clock> clock_;
    QString type_ = TOP_BAR_BUTTON;
    QVariant iconFrame_ = 1;
    QString timeLeftText_;
    bool daubAlertShown_ = false;
    qint64 updatedAt_ = 0;
    qint64 endsAt_ = 0;
    Timer countdown_;
    Timer switchView_;
};

}  // namespace caldmere
