#pragma once
// The room's status panel: the room's name and counters (players, cards in play, bingos left), the
// three indicators of the player's double-payout, double-XP and treasure-chest power-ups in this
// round with the chests' count, and on tablets the win chart that opens the ways to win. Beside it,
// the urgency pop and the panel's own pulse warn that few bingos remain.

#include "platform/Tweens.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QColor>
#include <QPointer>

namespace caldmere {

class IGameRoomModel;
class PowerupEvent;

// Pulses the bingos-left group: it grows twice while both labels turn red. Non-mobile only.
class BingoLeftAnimator {
public:
    static constexpr qint64 SCALE_UP_MS = 200;
    static constexpr qint64 SCALE_DOWN_MS = 150;
    static constexpr qint64 COLOUR_DELAY_MS = 100;
    static constexpr double NORMAL_SCALE = 1;
    static constexpr double RAISED_SCALE = 1.1;
    static inline const QColor WARNING_COLOR = QColor(QStringLiteral("#FF0000"));

    explicit BingoLeftAnimator(std::shared_ptr<Clock> clock);
    ~BingoLeftAnimator();
    void init(QQuickItem* group, QQuickItem* countLabel, QQuickItem* descriptionLabel);
    // Throws when not initialised; a number below 1 does nothing.
    void animate(int bingosLeft);
    bool initialized() const { return initialized_; }

private:
    void reset();
    void restoreColours();
    void setColours(const QColor& count, const QColor& description);
    void scaleTo(double scale, qint64 ms, std::function<void()> then);

    Tweens tweens_;
    QPointer<QQuickItem> group_;
    QPointer<QQuickItem> countLabel_;
    QPointer<QQuickItem> descriptionLabel_;
    QColor countColour_;
    QColor descriptionColour_;
    bool initialized_ = false;
    int colourOwner_ = 0;
};

class GameStatusComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString cityName READ cityName NOTIFY cityNameChanged)
    Q_PROPERTY(int chestCount READ chestCount NOTIFY chestCountChanged)
    Q_PROPERTY(bool countGroupVisible READ countGroupVisible WRITE setCountGroupVisible NOTIFY countGroupVisibleChanged)
    Q_PROPERTY(int playerCount READ playerCount NOTIFY countsChanged)
    Q_PROPERTY(int totalCards READ totalCards NOTIFY countsChanged)
    Q_PROPERTY(int bingosLeft READ bingosLeft NOTIFY countsChanged)
public:
    static constexpr double DIM_CHEST_ALPHA = 0.3;
    static constexpr double DIM_ALPHA = 0.1;

    explicit GameStatusComponent(QQuickItem* parent = nullptr);

    // The phone skin's filter sizes: n scaled by the adjustment read when the skin was made.
    Q_INVOKABLE int adjustFilterScale(int n) const;

    const QString& cityName() const { return cityName_; }
    int chestCount() const { return chestCount_; }
    bool countGroupVisible() const { return countGroupVisible_; }
    void setCountGroupVisible(bool on);
    // The room model's counters, as the skins show them.
    int playerCount() const;
    int totalCards() const;
    int bingosLeft() const;
    const std::unique_ptr<BingoLeftAnimator>& urgencyAnimator() const { return animator_; }

    void onEnteredRoomChange();
    void onResetStateChange() { resetPowerupIndicators(); }
    void resetPowerupIndicators();
    void onDoublePayout();
    void onDoubleXP();
    void onTreasureChest(const PowerupEvent& event);
    Q_INVOKABLE void onWaysToWinClick();
    void animateUrgency(int bingosLeft);
    // The room model has changed its counters.
    void onGameRoomModelUpdate() { Q_EMIT countsChanged(); }

    // The phone's caption: each blank becomes a line break, all in capitals; the font size follows
    // the locale.
    Q_INVOKABLE QString processBingosLeft(const QString& caption);
    Q_INVOKABLE int captionFontSize() const;

Q_SIGNALS:
    void cityNameChanged();
    void chestCountChanged();
    void countGroupVisibleChanged();
    void countsChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;

private:
    void light(const QString& partName, double dimAlpha, bool lit);
    void setChestCount(int count);

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    QString cityName_;
    int chestCount_ = 0;
    bool countGroupVisible_ = false;
    std::unique_ptr<BingoLeftAnimator> animator_;
};

// The pop in the middle of the tablet room that tells how many bingos remain.
class UrgencyAnimationComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
public:
    static constexpr qint64 GROW_MS = 300;
    static constexpr qint64 FADE_AT_MS = 600;
    static constexpr qint64 FADE_MS = 200;

    explicit UrgencyAnimationComponent(QQuickItem* parent = nullptr);
    ~UrgencyAnimationComponent() override;

    const QString& label() const { return label_; }
    void show(int bingosLeft);

Q_SIGNALS:
    void labelChanged();

private:
    Tweens& tweens();
    std::unique_ptr<Tweens> tweens_;
    QString label_;
    int fadeOwner_ = 0;
};

}  // namespace caldmere
