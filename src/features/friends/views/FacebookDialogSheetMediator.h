#pragma once
// Shows the stand-in's dialog sheet whenever the desktop Facebook stand-in opens a request or
// share dialog, and hands the player's answer back to it. Made while the context is configured and
// kept for its life; it owns its view, which joins the window only while a dialog waits. With a
// device's own Facebook extension it does nothing.

#include "core/util/Actor.h"
#include "framework/Mediator.h"

#include <QMetaObject>
#include <QPointer>

namespace caldmere {

class Facebook;
class FacebookDialogSheet;

class FacebookDialogSheetMediator : public Mediator, public Loggable {
public:
    void initialize() override;
    void destroy() override;

    bool sheetShowing() const;

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void onDialogChanged();

    InjectOptional<Facebook> facebook;
    QPointer<FacebookDialogSheet> view;
    QList<QMetaObject::Connection> connections_;
    bool initialized_ = false;
    bool viewCompleted_ = false;
};

}  // namespace caldmere
