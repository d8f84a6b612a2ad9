/*
 * Turns presses, changes of focus and the keyboard's closing into two moves of the popup's skin.
 * eventFilter and onKeyboardVisible hand a move to ask, which waits on the clock before run
 * carries out the latest one; onFocusItem calls gotoField directly. setStage starts and ends the
 * listening, and focused_ and pending_ carry the state between these steps.
 */
#include "features/popups/views/SoftKeyboardMover.h"
#include "platform/ErrorBarrier.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMouseEvent>

namespace caldmere {

SoftKeyboardMover::SoftKeyboardMover(AbstractSkinnableComponent* popup) : QObject(popup), popup_(popup) {}

// Touches only the stage: when the popup deletes the mover as its child, the popup itself is
// already partly destroyed.
SoftKeyboardMover::~SoftKeyboardMover() {
    if (stage_) stage_->removeEventFilter(this);
}

QQuickItem* SoftKeyboardMover::skin() const { return popup_->skin(); }

void SoftKeyboardMover::setStage(QQuickWindow* stage) {
    if (stage == stage_) return;
    if (stage_) {
        stage_->removeEventFilter(this);
        // Both watches go before the focus is cleared, so that clearing it does not call back into
        // this object. All of this needs the old stage_, which is replaced only afterwards.
        disconnect(focusWatch_);
        disconnect(keyboardWatch_);
        clearStageFocus();
        focused_.clear();
        // A timer that ends after the popup has gone finds nothing to do.
        timer_.cancel();
        pending_ = Move::None;
    }
    stage_ = stage;
    if (!stage_) return;
    stage_->installEventFilter(this);
    focusWatch_ = connectGuarded(stage_, &QQuickWindow::activeFocusItemChanged, this, &SoftKeyboardMover::onFocusItem);
    keyboardWatch_ = connectGuarded(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
                                    &SoftKeyboardMover::onKeyboardVisible);
}

// Hidden fields are passed over; where fields overlap, the first name in the list wins.
QQuickItem* SoftKeyboardMover::fieldAt(QPointF scenePoint) const {
    for (const QString& name : fieldNames_) {
        QQuickItem* field = popup_->part(name);
        if (field && field->isVisible() && field->contains(field->mapFromScene(scenePoint))) return field;
    }
    return nullptr;
}

// The focus may sit on an item inside the named field, so the search climbs through the parents. A
// null item finds nothing.
QQuickItem* SoftKeyboardMover::fieldHolding(QQuickItem* item) const {
    for (const QString& name : fieldNames_) {
        QQuickItem* field = popup_->part(name);
        for (QQuickItem* at = item; field && at; at = at->parentItem())
            if (at == field) return field;
    }
    return nullptr;
}

bool SoftKeyboardMover::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (watched != stage_) return false;
        const bool press = event->type() == QEvent::MouseButtonPress;
        const bool release = event->type() == QEvent::MouseButtonRelease;
        if (!press && !release) return false;
        QQuickItem* field = fieldAt(static_cast<QMouseEvent*>(event)->scenePosition());
        // A press only notes the field; the lift waits for a release in the same one. Pressing in
        // one field and releasing in another ends in the last branch, which drops the focus.
        if (press && field) {
            focused_ = field;
        } else if (release && field && field == focused_) {
            ask(Move::Reposition);
        } else {
            clearStageFocus();
            focused_.clear();
            ask(Move::Recenter);
        }
        // The event goes on to the items, so fields and buttons still get their clicks.
        return false;
    });
}

void SoftKeyboardMover::onFocusItem() {
    QQuickItem* field = stage_ ? fieldHolding(stage_->activeFocusItem()) : nullptr;
    if (!field) {
        focused_.clear();
        return;
    }
    // The focus can arrive without a press, for example from the enter key; the popup's hook runs
    // then too, but no move is asked for.
    focused_ = field;
    if (gotoField) gotoField(field);
}

void SoftKeyboardMover::onKeyboardVisible() {
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    if (keyboard->isVisible()) {
        // Opened without taking room on the stage: ask again, so that the stage makes room.
        if (keyboard->keyboardRectangle().isEmpty()) keyboard->show();
        return;
    }
    // While a field keeps the focus, hiding the keyboard leaves the skin where it is.
    if (listening() && (!stage_->activeFocusItem() || stage_->activeFocusItem() == stage_->contentItem()))
        ask(Move::Recenter);
}

void SoftKeyboardMover::ask(Move move) {
    // The running timer is kept: a lift asked for at 0 ms and a recenter at 50 ms give one
    // recenter at 120 ms.
    if (pending_ != Move::None) {
        pending_ = move;
        return;
    }
    pending_ = move;
    if (!clock_) {
        run();
        return;
    }
    timer_ = clock_->after(move == Move::Recenter ? RECENTER_DELAY_MS : REPOSITION_DELAY_MS, [this] { run(); });
}

void SoftKeyboardMover::run() {
    const Move move = pending_;
    // Cleared before the move runs, so a move asked for from within a hook starts its own wait.
    pending_ = Move::None;
    if (move == Move::Recenter)
        recenter();
    else if (move == Move::Reposition)
        reposition();
}

void SoftKeyboardMover::clearStageFocus() {
    if (!stage_) return;
    QQuickItem* item = stage_->activeFocusItem();
    if (item && item != stage_->contentItem()) item->setFocus(false);
}

void SoftKeyboardMover::recenter() {
    if (QQuickItem* s = skin()) s->setPosition(QPointF(0, 0));
    clearStageFocus();
    if (restorePrompts) restorePrompts();
}

void SoftKeyboardMover::reposition() {
    QQuickItem* s = skin();
    if (!s) return;
    // Measured from the unlifted position, so that an earlier lift is not counted again.
    s->setPosition(QPointF(0, 0));
    const double top = s->mapToScene(QPointF(0, 0)).y();
    // How tall one unit of the popup is on the stage.
    const double scale = popup_->mapRectToScene(QRectF(0, 0, 0, 1)).height();
    // The lift is in the popup's units: a top at 200 with a scale of 2 gives -100, and an extra
    // lift of 20 makes it -120. A top at or above the stage's edge gives 0, and so does a scale of
    // 0, which cannot be divided by.
    double lift = scale > 0 ? std::min(0.0, -top / scale) : 0.0;
    if (lift < 0 && extraLift) lift -= extraLift();
    s->setY(lift);
    if (focused_ && gotoField) gotoField(focused_);
}

}  // namespace caldmere
