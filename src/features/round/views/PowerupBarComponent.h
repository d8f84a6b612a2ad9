#pragma once
// The power-up bar beside the cards. Valid daubs of a running round charge it; full, it offers
// one power-up picked by the game rules; a tap asks the server to use it, and the server's
// broadcast confirms the use, whereupon the bar takes the unit from the inventory, plays its sound,
// announces it and drains through a cooldown timed on the clock. With no usable power-up left it
// shows a buy-more text, and a tap starts the in-room purchase. It never changes a card: the
// broadcast's command does that.

#include "core/contracts/IPowerupBar.h"
#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

class PowerupVO;
class IPowerupModel;
class IGameRoomModel;
class IGameCardsModel;
class IGameRulesModel;
class SymbolVisualElement;
class UIButton;
class PowerupProgressClip;
struct ServiceFault;

class PowerupBarComponent : public AbstractSkinnableComponent, public IPowerupBar {
    Q_OBJECT
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString powerUpText READ powerUpText NOTIFY powerUpTextChanged)
    Q_PROPERTY(bool isSellState READ isSellState NOTIFY powerUpTextChanged)
    Q_PROPERTY(bool tutorialVisible READ tutorialVisible NOTIFY tutorialVisibleChanged)
    Q_PROPERTY(int selectedPowerUp READ selectedKind NOTIFY selectedPowerUpChanged)
    Q_PROPERTY(int displayPowerUp READ displayKind NOTIFY displayPowerUpChanged)
    Q_PROPERTY(QString displayPowerUpName READ displayPowerUpName NOTIFY displayPowerUpChanged)
    Q_PROPERTY(QString powerUpState READ powerUpState NOTIFY powerUpStateChanged)
public:
    // The phases, which are also the skin's states; the bar never enters "sell" (the buy-more
    // situation keeps the warm-up phase and shows itself by its text and the clip's "null" frame).
    static inline const QString WARMUP = QStringLiteral("warmup");
    static inline const QString READY = QStringLiteral("ready");
    static inline const QString COOLDOWN = QStringLiteral("cooldown");
    static inline const QString SELL = QStringLiteral("sell");
    static constexpr int COOLDOWN_FRAME = 118;
    static constexpr int LAST_COOLDOWN_FRAME = 582;
    static constexpr int HOLD_FRAME = 47;
    static inline const QString NULL_LABEL = QStringLiteral("null");

    explicit PowerupBarComponent(QQuickItem* parent = nullptr);
    ~PowerupBarComponent() override;

    double progress() const { return progress_; }
    const QString& powerUpText() const { return powerUpText_; }
    bool isSellState() const override { return powerUpText_ == sellText_; }
    bool tutorialVisible() const { return tutorialVisible_; }
    const std::shared_ptr<PowerupVO>& selectedPowerUp() const { return selectedPowerUp_; }
    // None (null) once a cooldown starts.
    const std::shared_ptr<PowerupVO>& displayPowerUpVO() const { return displayPowerUp_; }
    int selectedKind() const;
    int displayKind() const;
    // The shown power-up's name, empty while none is shown.
    QString displayPowerUpName() const;
    const QString& powerUpState() const { return phase_; }
    // Seconds of the coming (or running) cooldown.
    qint32 cooldownLength() const { return cooldown_; }
    // The charging daubs counted since the bar was last empty.
    int chargedDaubs() const { return charged_; }

    // The tap; both skins call it from the button's click.
    Q_INVOKABLE void onProgressBarClick();
    void onNumberDaubed(qint32 number, bool valid);
    void onGameStart();
    void onGameStateChange() { reset(); }
    void onActivateSuperCharged();
    void usedNormalPowerUp();
    void usePowerUp();
    void buyPowerUp();
    void onUsePowerUpResult(const Json& reply);
    QString onUsePowerUpFault(const ServiceFault& fault);
    void onUsePowerUpFinally();
    void reset() override;
    void setReadyState();
    void setSellState();

    // The daub maps of the active cards by card id, as the power-up call sends them.
    Json getDaubs() const;

Q_SIGNALS:
    void progressChanged();
    void powerUpTextChanged();
    void tutorialVisibleChanged();
    void selectedPowerUpChanged();
    void displayPowerUpChanged();
    void powerUpStateChanged();

protected:
    void postConstructDispatch() override;
    void languageChanged() override;
    void skinAttached() override;
    void skinDetached() override;

private:
    bool hasPowerUps() const;
    bool roomRunningWithCards() const;
    bool roomIsFree() const;
    void setPhase(const QString& phase);
    void setProgress(double progress);
    void setPowerUpText(const QString& text);
    void readTexts();
    void setTutorialVisible(bool visible);
    void setSelected(std::shared_ptr<PowerupVO> powerup);
    void setDisplay(std::shared_ptr<PowerupVO> powerup);
    void updateCooldown();
    void endCooldown();
    void playPlacementSound(qint32 kind);
    void showFreePowerUps(bool shown);
    SymbolVisualElement* clipElement() const;
    PowerupProgressClip* progressClip() const;
    void clipStop(const QVariant& frameOrLabel);

    QString chargingText_;
    QString readyText_;
    QString cooldownText_;
    QString sellText_;

    std::shared_ptr<IPowerupModel> powerupModel_;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<IGameCardsModel> gameCardsModel_;
    std::shared_ptr<IGameRulesModel> gameRulesModel_;
    std::shared_ptr<Clock> clock_;

    QPointer<UIButton> button_;
    QPointer<SymbolVisualElement> freePowerUps_;
    Subscription showPowerup_;
    FrameListener cooldownTicks_;

    double progress_ = 0;
    int charged_ = 0;
    QString powerUpText_;
    bool tutorialVisible_ = false;
    std::shared_ptr<PowerupVO> selectedPowerUp_;
    std::shared_ptr<PowerupVO> displayPowerUp_;
    QString phase_ = WARMUP;
    qint64 previousReading_ = 0;
    double cooldownElapsed_ = 0;
    qint32 cooldown_ = 0;
};

}  // namespace caldmere
