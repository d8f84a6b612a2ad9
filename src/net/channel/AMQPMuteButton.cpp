/*
 * Flips the selected flag on a press while the button is active and signals the change.
 */
#include "net/channel/AMQPMuteButton.h"

namespace caldmere {

AMQPMuteButton::AMQPMuteButton(QQuickItem* parent) : LabelButton(parent) { setLabel(LABEL); }

void AMQPMuteButton::pointerPress() {
    LabelButton::pointerPress();
    if (!active()) return;
    selected_ = !selected_;
    Q_EMIT selectedChanged();
}

}  // namespace caldmere
