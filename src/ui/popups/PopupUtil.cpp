/*
 * Reads the open popups straight from the layer's children, so there is no separate list to keep
 * in step. The extra panels have their own static stack of weak pointers, cleared of dead entries
 * at each access.
 */
#include "ui/popups/PopupUtil.h"

#include "core/contracts/IClosablePopup.h"
#include "ui/popups/PopupLayer.h"

namespace caldmere {

QList<IClosablePopup*> PopupUtil::getAllPopups(bool visibleOnly) {
    QList<IClosablePopup*> popups;
    QQuickItem* layer = PopupLayer::layer();
    if (!layer) return popups;
    // Children that do not implement the interface, such as modal covers, are skipped.
    for (QQuickItem* child : layer->childItems())
        if (auto* popup = dynamic_cast<IClosablePopup*>(child); popup && (!visibleOnly || child->isVisible()))
            popups << popup;
    return popups;
}

QList<QPointer<QQuickItem>>& PopupUtil::stack() {
    static QList<QPointer<QQuickItem>> panels;
    panels.removeAll(nullptr);
    return panels;
}

void PopupUtil::stackAdditionalPopup(QQuickItem* panel) {
    if (!panel) return;
    stack().removeAll(panel);
    stack().append(panel);
}

void PopupUtil::unstackAdditionalPopup(QQuickItem* panel) {
    if (!stack().isEmpty() && stack().last() == panel) stack().removeLast();
}

QQuickItem* PopupUtil::getExtraPopup() { return stack().isEmpty() ? nullptr : stack().last().data(); }

bool PopupUtil::closeTopPopup() {
    const QList<IClosablePopup*> open = getAllPopups(true);
    if (open.isEmpty()) return false;
    open.last()->closeByBackKey();
    // True means a popup was asked to close, whatever its closeByBackKey() then does.
    return true;
}

}  // namespace caldmere
