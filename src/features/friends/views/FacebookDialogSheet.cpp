#include "features/friends/views/FacebookDialogSheet.h"

namespace caldmere {

FacebookDialogSheet::FacebookDialogSheet(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(true, true, true, parent) {
    setSkinName(QStringLiteral("FacebookDialogSheetSkin"));
}

void FacebookDialogSheet::setDialog(bool share, const QString& title, const QString& message, int recipients) {
    share_ = share;
    title_ = title;
    message_ = message;
    recipients_ = recipients;
    Q_EMIT dialogChanged();
}

}  // namespace caldmere
