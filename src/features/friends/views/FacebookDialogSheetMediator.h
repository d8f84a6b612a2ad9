#pragma once
// Shows the stand-in's dialog sheet whenever the desktop Facebook stand-in opens a request or
// share dialog, and hands the player's answer back to it. Made while the context is configured and
// kept for its life; it owns its view, which joins the window only while a dialog waits. With a
// device's own Facebook extension it does nothing.

#include "features/friends/views/FacebookDialogSheet.h"
#include "ui/popups/OwnedViewMediator.h"

namespace caldmere {

class Facebook;

class FacebookDialogSheetMediator : public OwnedViewMediator<FacebookDialogSheet> {
public:
    bool sheetShowing() const;

protected:
    void connectView() override;

private:
    void onDialogChanged();

    InjectOptional<Facebook> facebook;
};

}  // namespace caldmere
