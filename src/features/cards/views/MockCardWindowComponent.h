#pragma once
// A developer's panel for the card and power-up views: it sets the player's power-up counts and
// currencies in memory, puts the sample card into the cards model, drives one cell view from a
// form and fires test events. It changes client-side models only and calls no server. A build
// carries it only with its switch on (BuildConstants::developerCardPanel); players never see it.

#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>
#include <QVariantMap>

namespace caldmere {

class IPowerupModel;
class IGameCardsModel;
class IGameRoomModel;
class ICalledNumbersModel;
class ILevelModel;
class IFacebookService;

class MockCardWindowComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    // The steppers' values by name: "stepperSingleDaub" ... "stepperXP".
    Q_PROPERTY(QVariantMap steppers READ steppers NOTIFY steppersChanged)
    Q_PROPERTY(QVariantList powerBox READ powerBox CONSTANT)
    Q_PROPERTY(int powerBoxIndex READ powerBoxIndex NOTIFY steppersChanged)
public:
    static inline const QString INTENTIONAL_ERROR = QStringLiteral("This is an intentional error!");
    // The seven power-up steppers, in the inventory's order of kinds 1010 to 1016.
    static const QStringList& powerupSteppers();
    static const QStringList& currencySteppers();

    explicit MockCardWindowComponent(QQuickItem* parent = nullptr);
    ~MockCardWindowComponent() override;

    const QVariantMap& steppers() const { return steppers_; }
    Q_INVOKABLE void setStepper(const QString& name, int value);
    Q_INVOKABLE void stepBy(const QString& name, int delta) { setStepper(name, stepper(name) + delta); }
    int stepper(const QString& name) const { return steppers_.value(name).toInt(); }
    // The power-up picker's choices, filled at creation; nothing reads the choice.
    static QVariantList powerBox();
    int powerBoxIndex() const { return powerBoxIndex_; }
    Q_INVOKABLE void nextPowerBox() {
        powerBoxIndex_ = (powerBoxIndex_ + 1) % int(powerBox().size());
        Q_EMIT steppersChanged();
    }

    Q_INVOKABLE void onPowerupUpdate();
    Q_INVOKABLE void onPowerupClear();
    Q_INVOKABLE void onCurrencyUpdate();
    Q_INVOKABLE void onCurrencyClear();
    Q_INVOKABLE void onResetClick();
    Q_INVOKABLE void onClick();
    Q_INVOKABLE void onAchievementButton();
    Q_INVOKABLE void onWelcomeDialogButton();
    Q_INVOKABLE void onThrowExceptionButton();
    Q_INVOKABLE void onGetFriendsButton();
    Q_INVOKABLE void onAMQPMuting();
    Q_INVOKABLE void onTestButton();
    Q_INVOKABLE void onCallAllClick() {}
    Q_INVOKABLE void onShowPostcardButtonClick() {}
    // Starts the panel's repeating 3-second timer; its ticks do nothing.
    Q_INVOKABLE void onStart();
    Q_INVOKABLE void usePowerupTarget(int) {}

    QQuickItem* muteButton() const { return muteButton_; }

Q_SIGNALS:
    void steppersChanged();

protected:
    void postConstructDispatch() override;

private:
    QVariantMap steppers_;
    int powerBoxIndex_ = 0;
    std::shared_ptr<IPowerupModel> powerupModel_;
    std::shared_ptr<IGameCardsModel> cardsModel_;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<ICalledNumbersModel> calledNumbersModel_;
    std::shared_ptr<ILevelModel> levelModel_;
    std::shared_ptr<IFacebookService> socialService_;
    std::shared_ptr<Clock> clock_;
    QPointer<QQuickItem> muteButton_;
    Timer ticks_;
};

}  // namespace caldmere
