#pragma once
// The rules the game skins carry besides their layout. A skin places one script as a child of its
// root; the script finds the skin's parts by name once the skin is complete.
//
// Both forms: the connecting globe plays only while it shows, and the buy-cards pointer plays
// while the choose label shows. The phone form adds the two card zones with their selector arrow,
// the tracking of calls missed on the hidden zone with the arrow's alert pulse, the angled pointer
// arrows, the globe's offset and the fix-cards button's press area over its whole background.

#include "framework/Bus.h"
#include "platform/Clock.h"

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace caldmere {

class CardComponent;
class SymbolVisualElement;
class UIButton;

class GameSkinScript : public QQuickItem {
    Q_OBJECT
public:
    explicit GameSkinScript(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    // A named part of the skin this script belongs to.
    QQuickItem* skinPart(const QString& name) const;
    SymbolVisualElement* pointer() const { return pointer_; }
    // The pointer plays while the choose label shows; the tablet's rule.
    virtual void applyPointerRule();
    virtual void onPointerLoaded();
    void playGlobe(bool play);

    QPointer<SymbolVisualElement> globe_;
    QPointer<SymbolVisualElement> pointer_;
    QPointer<QQuickItem> chooseLabel_;
};

class PhoneGameSkinScript : public GameSkinScript {
    Q_OBJECT
    Q_PROPERTY(int selectorDirection READ selectorDirection NOTIFY selectorDirectionChanged)
    Q_PROPERTY(bool pulseColorOn READ pulseColorOn NOTIFY pulseChanged)
public:
    static constexpr quint32 UNDAUBED_TRACKING = 2;
    static inline const QString ALERT_SOUND = QStringLiteral("Dingo");
    static constexpr qint64 PULSE_INTERVAL_MS = 100;
    static constexpr int PULSE_REPEATS = 20;
    static constexpr qint64 FIX_AREA_RETRY_MS = 1000;
    // Where the globe's art sits against its registration point.
    static constexpr double GLOBE_OFFSET_X = -242.6;
    static constexpr double GLOBE_OFFSET_Y = -195;

    explicit PhoneGameSkinScript(QQuickItem* parent = nullptr);

    // 1: the arrow points to the second zone; -1: back to the first.
    int selectorDirection() const { return selectorDirection_; }
    bool pulseColorOn() const { return pulseColorOn_; }
    bool pulseRunning() const { return pulseRunning_; }
    // The arrow was pressed: the other zone shows.
    Q_INVOKABLE void onSelectorClick();
    // Sets the slots' tracking for the zone shown and ends a running pulse.
    void monitorUndaubedSwitch();
    void onUndaubed();

Q_SIGNALS:
    void selectorDirectionChanged();
    void pulseChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void applyPointerRule() override;
    void onPointerLoaded() override;

private:
    void onCardGroupShown();
    void showZone(bool second);
    void stopPulse();
    void setPulseColor(bool on);
    void onPulseTick();
    void tryFixArea();
    std::shared_ptr<Clock> clock() const;

    QPointer<QQuickItem> cardGroup_;
    QPointer<QQuickItem> zone1_;
    QPointer<QQuickItem> zone2_;
    QPointer<SymbolVisualElement> selector_;
    QPointer<UIButton> fixButton_;
    QPointer<QQuickItem> fixBackground_;
    QPointer<QObject> fixArea_;
    std::vector<QPointer<CardComponent>> slots_;
    std::vector<Subscription> hooks_;
    int selectorDirection_ = 1;
    bool pulseRunning_ = false;
    bool pulseColorOn_ = false;
    int pulseTicks_ = 0;
    Timer pulseTimer_;
    Timer fixRetry_;
};

}  // namespace caldmere
