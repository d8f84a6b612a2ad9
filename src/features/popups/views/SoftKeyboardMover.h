#pragma once
// Keeps a popup's text fields clear of the soft keyboard. From the moment the popup is on the stage
// it hears every press and release there: a press and release in one of its fields lifts the skin,
// 120 ms later, until its top meets the top of the stage; a press or release anywhere else drops
// the focus (the keyboard goes) and puts the skin back 200 ms later. One move waits at a time: a
// move asked for while another waits takes its place and runs when the first one's timer ends.
//
// The popup says what going to a field means (its prompt cleared, the focus taken) and what
// putting the skin back restores (the prompts), through the two hooks.

#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <vector>

namespace caldmere {

class SoftKeyboardMover : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 RECENTER_DELAY_MS = 200;
    static constexpr qint64 REPOSITION_DELAY_MS = 120;

    enum class Move { None, Recenter, Reposition };

    explicit SoftKeyboardMover(AbstractSkinnableComponent* popup);
    ~SoftKeyboardMover() override;

    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
    // The fields that the player types in, named as the skin names them.
    void setFieldNames(QStringList names) { fieldNames_ = std::move(names); }

    std::function<void(QQuickItem* field)> gotoField;
    std::function<void()> restorePrompts;
    // How much further up the skin goes, in the popup's units, once it is lifted at all.
    std::function<double()> extraLift;

    // The popup came onto a stage, or left it (nullptr).
    void setStage(QQuickWindow* stage);

    bool listening() const { return stage_ != nullptr; }
    QQuickItem* focused() const { return focused_; }
    Move pending() const { return pending_; }

    void clearStageFocus();
    void recenter();
    void reposition();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* skin() const;
    QQuickItem* fieldAt(QPointF scenePoint) const;
    QQuickItem* fieldHolding(QQuickItem* item) const;
    void ask(Move move);
    void run();
    void onFocusItem();
    void onKeyboardVisible();
    void forget();

    AbstractSkinnableComponent* popup_;
    std::shared_ptr<Clock> clock_;
    QStringList fieldNames_;
    QPointer<QQuickWindow> stage_;
    QPointer<QQuickItem> focused_;
    Move pending_ = Move::None;
    Timer timer_;
    QMetaObject::Connection focusWatch_, keyboardWatch_;
};

}  // namespace caldmere
