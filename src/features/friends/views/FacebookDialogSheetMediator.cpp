#include "features/friends/views/FacebookDialogSheetMediator.h"

#include "platform/ErrorBarrier.h"
#include "platform/extensions/Facebook.h"

namespace caldmere {

void FacebookDialogSheetMediator::connectView() {
    auto* desktop = facebook ? dynamic_cast<DesktopFacebook*>(facebook.get()) : nullptr;
    if (!desktop) return;
    connections_ << connectGuarded(desktop, &DesktopFacebook::dialogChanged, view, [this] { onDialogChanged(); });
    connections_ << connectGuarded(view, &FacebookDialogSheet::sent, desktop, &DesktopFacebook::acceptDialog);
    connections_ << connectGuarded(view, &FacebookDialogSheet::cancelled, desktop, &DesktopFacebook::cancelDialog);
}

bool FacebookDialogSheetMediator::sheetShowing() const { return view && view->isOpen(); }

void FacebookDialogSheetMediator::onDialogChanged() {
    auto* desktop = facebook ? dynamic_cast<DesktopFacebook*>(facebook.get()) : nullptr;
    const DesktopFacebook::Dialog* dialog = desktop ? desktop->openDialog() : nullptr;
    if (!dialog) {
        if (sheetShowing()) view->close();
        return;
    }
    Stage* stage = stageForView();
    if (!stage) return;
    // Empty pieces are skipped, so "12,34," counts 2 and an empty recipients text counts 0 rather
    // than 1.
    const int recipients = int(dialog->request.recipients.split(u',', Qt::SkipEmptyParts).size());
    const QString message = dialog->kind == QLatin1String("share")        ? dialog->link
                            : dialog->kind == QLatin1String("permission") ? dialog->permission
                                                                          : dialog->request.message;
    // Filled before it opens, so the old dialog's texts do not show; a sheet that is already open
    // just changes its contents.
    view->setDialog(dialog->kind, dialog->request.title, message, recipients);
    log(QStringLiteral("Facebook dialog"), dialog->kind);
    if (!view->isOpen()) view->open(stage);
}

}  // namespace caldmere
