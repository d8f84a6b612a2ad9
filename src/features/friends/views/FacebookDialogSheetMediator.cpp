#include "features/friends/views/FacebookDialogSheetMediator.h"

#include "features/friends/views/FacebookDialogSheet.h"
#include "platform/extensions/Facebook.h"
#include "ui/Stage.h"
#include "ui/popups/PopupLayer.h"

#include <QQmlParserStatus>

namespace caldmere {

void FacebookDialogSheetMediator::destroy() {
    for (const auto& connection : connections_) QObject::disconnect(connection);
    connections_.clear();
    if (view) {
        QObject::disconnect(view, &QObject::destroyed, nullptr, nullptr);
        delete view.data();
    }
    Mediator::destroy();
}

void FacebookDialogSheetMediator::initialize() {
    if (initialized_) return;
    initialized_ = true;
    view = qobject_cast<FacebookDialogSheet*>(viewObject());
    auto* desktop = facebook ? dynamic_cast<DesktopFacebook*>(facebook.get()) : nullptr;
    if (!view || !desktop) return;
    connections_ << QObject::connect(desktop, &DesktopFacebook::dialogChanged, view, [this] { onDialogChanged(); });
    connections_ << QObject::connect(view, &FacebookDialogSheet::sent, desktop, &DesktopFacebook::acceptDialog);
    connections_ << QObject::connect(view, &FacebookDialogSheet::cancelled, desktop, &DesktopFacebook::cancelDialog);
}

bool FacebookDialogSheetMediator::sheetShowing() const { return view && view->isOpen(); }

void FacebookDialogSheetMediator::onDialogChanged() {
    auto* desktop = facebook ? dynamic_cast<DesktopFacebook*>(facebook.get()) : nullptr;
    const DesktopFacebook::Dialog* dialog = desktop ? desktop->openDialog() : nullptr;
    if (!dialog) {
        if (sheetShowing()) view->close();
        return;
    }
    Stage* stage = PopupLayer::stage();
    if (!view || !stage) return;
    if (!viewCompleted_) {
        // Completed as QML would, now that the skins can be made.
        viewCompleted_ = true;
        auto* status = static_cast<QQmlParserStatus*>(view.data());
        status->classBegin();
        status->componentComplete();
    }
    const int recipients = int(dialog->request.recipients.split(u',', Qt::SkipEmptyParts).size());
    const QString message = dialog->kind == QLatin1String("share")        ? dialog->link
                            : dialog->kind == QLatin1String("permission") ? dialog->permission
                                                                          : dialog->request.message;
    view->setDialog(dialog->kind, dialog->request.title, message, recipients);
    log(QStringLiteral("Facebook dialog"), dialog->kind);
    if (!view->isOpen()) view->open(stage);
}

}  // namespace caldmere
