/*
 * Drives the moving parts of the game skin, with a shared base and a phone form built on it. On
 * completion the base looks up its parts by name and ties their visibility and loading to playing
 * or stopping their clips. The phone form adds two card zones with a selector between them: the
 * cards of the hidden zone are tracked for undaubed calls, and their notice plays a sound and
 * pulses the selector. Showing the card group or switching zones resets that tracking and ends the
 * pulse. It also gives the fix button its own press area once the background has been laid out.
 */
#include "features/cards/views/GameSkinScript.h"

#include "assets/PlatformInfo.h"
#include "assets/sound/EncodedSoundPlayer.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/CardEvent.h"
#include "features/cards/views/CardComponent.h"
#include "features/cards/views/ColorTransform.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "ui/AnimUtil.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/UIButton.h"

#include <QQmlEngine>

namespace caldmere {

namespace {
// The press area of the fix-cards button: the rounded background's bounds in the button's terms.
class PressArea : public QObject {
    Q_OBJECT
public:
    // The button becomes the QObject parent and so deletes the area with itself;
    // setContainmentMask does not take ownership.
    PressArea(QQuickItem* button, QQuickItem* background) : QObject(button), button_(button), background_(background) {}
    // Qt Quick finds this method by name through the meta-object, so it must stay invokable and
    // keep its signature.
    Q_INVOKABLE bool contains(const QPointF& point) const {
        if (!button_ || !background_) return false;
        // Mapped anew for each press, so a moved or resized background needs no update here. An
        // unscaled 80 by 40 background at (10, 5) in the button accepts x from 10 to 90 and y from
        // 5 to 45.
        const QRectF bounds = background_->mapRectToItem(button_, QRectF(QPointF(), background_->size()));
        return bounds.contains(point);
    }

private:
    QPointer<QQuickItem> button_;
    QPointer<QQuickItem> background_;
};

const ColorTransform& pulseColor() {
    static const ColorTransform pulse{0.59, 0.59, 0.59, 82, 33, 8};
    return pulse;
}
}  // namespace

// -- both forms ------------------------------------------------------------------------------------

GameSkinScript::GameSkinScript(QQuickItem* parent) : QQuickItem(parent) {}

// Searches by objectName through the whole QObject tree under the parent item. The result is null
// if this item has no parent or the name is not found, so callers must test it.
QQuickItem* GameSkinScript::skinPart(const QString& name) const {
    QQuickItem* skin = parentItem();
    return skin ? skin->findChild<QQuickItem*>(name) : nullptr;
}

void GameSkinScript::componentComplete() {
    guard(QStringLiteral("componentComplete"), [&] {
        QQuickItem::componentComplete();
        globe_ = qobject_cast<SymbolVisualElement*>(skinPart(QStringLiteral("BConnectingGlobe")));
        pointer_ = qobject_cast<SymbolVisualElement*>(skinPart(QStringLiteral("buyCardsTutorialElement")));
        chooseLabel_ = skinPart(QStringLiteral("chooseLabel"));
        if (globe_) {
            // The globe turns only while the connecting look shows it.
            connectGuarded(globe_, &QQuickItem::visibleChanged, this, [this] { playGlobe(globe_->isVisible()); });
            // The clip may arrive after the globe is already showing, when no visibility change
            // would start it, so the rule is applied again on loading.
            connectGuarded(globe_, &SymbolVisualElement::assetLoaded, this, [this] { playGlobe(globe_->isVisible()); });
        }
        if (pointer_) {
            connectGuarded(pointer_, &SymbolVisualElement::assetLoaded, this, [this] { onPointerLoaded(); });
            connectGuarded(pointer_, &QQuickItem::visibleChanged, this, [this] { applyPointerRule(); });
        }
        if (chooseLabel_)
            connectGuarded(chooseLabel_, &QQuickItem::visibleChanged, this, [this] { applyPointerRule(); });
    });
}

void GameSkinScript::playGlobe(bool play) {
    // The asset is null until it has loaded; the request is then dropped and made again by the
    // loading signal.
    Clip* clip = globe_ ? globe_->asset() : nullptr;
    if (!clip) return;
    if (play)
        AnimUtil::playAllClipsRecursive(clip);
    else
        AnimUtil::stopAllClipsRecursive(clip);
}

void GameSkinScript::onPointerLoaded() {
    // Only a hidden pointer is stopped here; one that loads in view is left as it is.
    if (pointer_ && !pointer_->isVisible() && pointer_->asset()) pointer_->asset()->stop();
}

// The hint bobs while the caption over the buy buttons shows with it; hidden (every room but the
// first game's), it stands still, so the wait for a round draws no frames for it.
void GameSkinScript::applyPointerRule() {
    if (!pointer_ || !chooseLabel_) return;
    // isVisible takes the ancestors into account, so hiding a container of either item also stops
    // the hint.
    if (chooseLabel_->isVisible() && pointer_->isVisible())
        pointer_->play();
    else if (pointer_->asset())
        pointer_->asset()->stop();
}

// -- the phone's form ------------------------------------------------------------------------------

PhoneGameSkinScript::PhoneGameSkinScript(QQuickItem* parent) : GameSkinScript(parent) {}

// A clock mapped in the injector takes precedence over the real one, and the timers of this class
// are all made through here.
std::shared_ptr<Clock> PhoneGameSkinScript::clock() const {
    auto clock = findMapped<Clock>();
    return clock ? clock : Clock::real();
}

void PhoneGameSkinScript::componentComplete() {
    guard(QStringLiteral("componentComplete"), [&] {
        // Must run first: the base fills globe_, which is hooked up below.
        GameSkinScript::componentComplete();
        cardGroup_ = skinPart(QStringLiteral("cardComponentGroup"));
        zone1_ = skinPart(QStringLiteral("cardZone"));
        zone2_ = skinPart(QStringLiteral("cardZone2"));
        selector_ = qobject_cast<SymbolVisualElement*>(skinPart(QStringLiteral("cardzoneSelector")));
        fixButton_ = qobject_cast<UIButton*>(skinPart(QStringLiteral("fixCardButton")));
        fixBackground_ = skinPart(QStringLiteral("fcBG"));
        for (int i = 1; i <= 4; ++i) {
            auto* slot = qobject_cast<CardComponent*>(skinPart(QStringLiteral("card%1").arg(i)));
            // A missing card still gets a null entry, because monitorUndaubedSwitch tells the
            // zones apart by index: card3 must stay at index 2.
            slots_.emplace_back(slot);
            if (slot)
                hooks_.push_back(
                    slot->viewEvents().on(CardEvent::NOTIFY_UNDAUBED_CALLS, [this](const EventPtr&) { onUndaubed(); }));
        }
        if (cardGroup_)
            connectGuarded(cardGroup_, &QQuickItem::visibleChanged, this, [this] {
                // Hiding the group, as itemChange does, also raises this signal and must not reset
                // the zones.
                if (cardGroup_->isVisible()) onCardGroupShown();
            });
        if (globe_)
            connectGuarded(globe_, &SymbolVisualElement::assetLoaded, this, [this] {
                // The offset is relative to the position the globe has when its asset loads.
                globe_->setPosition(globe_->position() + QPointF(GLOBE_OFFSET_X, GLOBE_OFFSET_Y));
            });
        if (fixButton_)
            hooks_.push_back(
                fixButton_->viewEvents().on(UIButton::BUTTON_ASSET_LOADED, [this](const EventPtr&) { tryFixArea(); }));
        showZone(false);
    });
}

void PhoneGameSkinScript::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        GameSkinScript::itemChange(change, value);
        // The phone's touch points arrive as they are; joining the display only hides the cards.
        if (change == ItemSceneChange && value.window && cardGroup_) cardGroup_->setVisible(false);
    });
}

// Each showing starts again at the first zone. The direction is set before monitorUndaubedSwitch,
// which reads it to decide which cards are hidden.
void PhoneGameSkinScript::onCardGroupShown() {
    showZone(false);
    if (selectorDirection_ != 1) {
        selectorDirection_ = 1;
        Q_EMIT selectorDirectionChanged();
    }
    monitorUndaubedSwitch();
}

// One zone shows at a time; false selects the first.
void PhoneGameSkinScript::showZone(bool second) {
    if (zone1_) zone1_->setVisible(!second);
    if (zone2_) zone2_->setVisible(second);
}

// The direction alternates between 1 for the first zone and -1 for the second. A click at 1 makes
// it -1, shows the second zone and moves the tracking to card1 and card2.
void PhoneGameSkinScript::onSelectorClick() {
    selectorDirection_ = -selectorDirection_;
    Q_EMIT selectorDirectionChanged();
    showZone(selectorDirection_ == -1);
    monitorUndaubedSwitch();
}

// Turns tracking on for the cards out of sight and off, with 0, for those in view. At direction 1,
// card3 and card4 (indexes 2 and 3) are tracked.
void PhoneGameSkinScript::monitorUndaubedSwitch() {
    const bool secondShown = selectorDirection_ == -1;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) continue;
        const bool inSecond = i >= 2;
        const bool hidden = inSecond != secondShown;
        slots_[i]->setTrackUndaubedRecents(hidden ? static_cast<int>(UNDAUBED_TRACKING) : 0);
    }
    // The pulse spoke for cards that were hidden before the switch, so it ends with the new
    // assignment.
    stopPulse();
}

void PhoneGameSkinScript::onUndaubed() {
    SoundSingleton::instance().effectPlayer->play(ALERT_SOUND);
    // Further notices during a pulse repeat the sound but neither restart nor lengthen the pulse.
    if (pulseRunning_) return;
    pulseRunning_ = true;
    pulseTicks_ = 0;
    pulseTimer_ = clock()->every(PULSE_INTERVAL_MS, [this] { onPulseTick(); });
}

void PhoneGameSkinScript::onPulseTick() {
    ++pulseTicks_;
    // Each tick flips the colour, so two ticks make one full pulse.
    setPulseColor(!pulseColorOn_);
    if (pulseTicks_ >= PULSE_REPEATS) stopPulse();
}

// Also serves as a reset when nothing is pulsing. The colour is switched off outright, so it does
// not matter whether the tick count was odd or even.
void PhoneGameSkinScript::stopPulse() {
    pulseTimer_.cancel();
    pulseTicks_ = 0;
    pulseRunning_ = false;
    setPulseColor(false);
}

void PhoneGameSkinScript::setPulseColor(bool on) {
    if (pulseColorOn_ != on) {
        pulseColorOn_ = on;
        Q_EMIT pulseChanged();
    }
    // Written on each call, even when the flag is unchanged; before the selector's symbol has
    // loaded there is nothing to colour and only the flag is kept.
    if (QQuickItem* symbol = selector_ ? selector_->assetItem() : nullptr)
        (on ? pulseColor() : ColorTransform{}).writeTo(symbol);
}

void PhoneGameSkinScript::onPointerLoaded() {
    Clip* clip = pointer_ ? pointer_->asset() : nullptr;
    if (clip) {
        const QList<QQuickItem*> children = clip->childItems();
        // The corrections address children by index, so they apply only to a clip with exactly
        // five; with another count the clip keeps its own layout.
        if (children.size() == 5) {
            children[2]->setPosition({4.7, 87.75});
            children[2]->setRotation(-150);
            children[4]->setPosition({202.3, 52.95});
            children[4]->setRotation(-30);
        }
    }
    applyPointerRule();
}

// Unlike the base rule, this one ignores the caption: the pointer's own visibility decides.
void PhoneGameSkinScript::applyPointerRule() {
    if (!pointer_) return;
    if (pointer_->isVisible()) {
        pointer_->play();
        return;
    }
    if (pointer_->asset()) pointer_->asset()->stop();
    // A stopped pointer frees its frames; on devices the script heap may go at once.
    if (PlatformInfo::isMobile())
        if (auto* engine = qmlEngine(this)) engine->collectGarbage();
}

// Runs again on each load of the button's asset and on each retry; once the area exists, further
// calls return at once.
void PhoneGameSkinScript::tryFixArea() {
    if (!fixButton_ || fixArea_) return;
    // Without a window and a real size the background would give an empty or meaningless press
    // area, and the button could not be hit. The attempt is repeated after a delay until both are
    // there.
    if (!fixBackground_ || !fixBackground_->window() || fixBackground_->width() <= 0 || fixBackground_->height() <= 0) {
        fixRetry_ = clock()->after(FIX_AREA_RETRY_MS, [this] { tryFixArea(); });
        return;
    }
    auto* area = new PressArea(fixButton_, fixBackground_);
    fixArea_ = area;
    fixButton_->setContainmentMask(area);
}

}  // namespace caldmere

#include "GameSkinScript.moc"
