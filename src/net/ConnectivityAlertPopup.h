#pragma once
// The no-network alert: a 600 x 460 panel with one message, shown over the hidden application
// while the game server cannot be reached. Opened and closed by its mediator only, straight on the
// popup layer and never through the popup queue.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class ConnectivityAlertPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
public:
    static constexpr int WIDTH = 600;
    static constexpr int HEIGHT = 460;

    explicit ConnectivityAlertPopup(QQuickItem* parent = nullptr);
};

}  // namespace caldmere
