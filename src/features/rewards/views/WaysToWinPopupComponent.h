#pragma once
// How a bingo is won: a fixed explanation opened from the room's status panel, closed by either of
// its buttons. It carries nothing and changes nothing.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class WaysToWinPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
public:
    WaysToWinPopupComponent() {
        setSkinName(QStringLiteral("WaysToWinPopupSkin"));
        setObjectName(QStringLiteral("waysToWinPopup"));
    }

    // The continue button; the corner button is the base's close button.
    Q_INVOKABLE void onContinueClick() { close(); }
};

}  // namespace caldmere
