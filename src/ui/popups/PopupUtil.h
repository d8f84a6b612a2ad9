#pragma once
// The closable popups that are open, bottom first, and a stack of extra full-screen panels (the
// phone chat) that are not popups. The back key closes the top visible popup; the background
// time-out closes all of them.

#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class IClosablePopup;

class PopupUtil {
public:
    PopupUtil() = delete;

    // Every closable popup on the popup layer, in stacking order (the top-most last); only the
    // visible ones when asked.
    static QList<IClosablePopup*> getAllPopups(bool visibleOnly = false);
    // Moves the panel to the top of the stack, adding it when it is not there.
    static void stackAdditionalPopup(QQuickItem* panel);
    // Pops the stack only when this panel is on top.
    static void unstackAdditionalPopup(QQuickItem* panel);
    // The panel on top of the stack, or null.
    static QQuickItem* getExtraPopup();
    // Closes the top visible popup; false when none is open.
    static bool closeTopPopup();

private:
    static QList<QPointer<QQuickItem>>& stack();
};

}  // namespace caldmere
