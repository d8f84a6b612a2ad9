#include "net/ConnectivityAlertPopup.h"

namespace caldmere {

// Modal, centred, and not a queue entry.
ConnectivityAlertPopup::ConnectivityAlertPopup(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(true, true, false, parent) {
    setSkinName(QStringLiteral("ConnectivityAlertPopupSkin"));
    setSize(QSizeF(WIDTH, HEIGHT));
}

}  // namespace caldmere
