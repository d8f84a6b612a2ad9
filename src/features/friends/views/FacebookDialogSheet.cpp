/*
 * Holds the texts and recipient count of one dialog and announces them with a single signal after
 * all four are set, so bindings never read a mix.
 */
#include "features/friends/views/FacebookDialogSheet.h"

namespace caldmere {

FacebookDialogSheet::FacebookDialogSheet(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(true, true, true, parent) {
    setSkinName(QStringLiteral("FacebookDialogSheetSkin"));
}

void FacebookDialogSheet::setDialog(const QString& kind, const QString& title, const QString& message, int recipients) {
    kind_ = kind;
    title_ = title;
    message_ = message;
    recipients_ = recipients;
    Q_EMIT dialogChanged();
}

}  // namespace caldmere
