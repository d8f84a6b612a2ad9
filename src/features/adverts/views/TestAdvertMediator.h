#pragma once
// Puts the test advert on the screen whenever a network's desktop stand-in shows one, and hands the
// player's close back to that stand-in. Made while the context is configured and kept for its life;
// it owns its view, which joins the window only while an advert shows. On a device, whose networks
// draw their own adverts, it does nothing.

#include "features/adverts/views/TestAdvertScreen.h"
#include "platform/Clock.h"
#include "platform/extensions/AdvertNetwork.h"
#include "ui/popups/OwnedViewMediator.h"

namespace caldmere {

class TestAdvertMediator : public OwnedViewMediator<TestAdvertScreen> {
protected:
    void connectView() override;

private:
    void onShown(DesktopAdvertNetwork* network);
    void onHidden(DesktopAdvertNetwork* network);
    void onClosed(bool watched);

    InjectOptional<AdvertExtensions> extensions;
    Inject<Clock> clock;
    QPointer<DesktopAdvertNetwork> showing_;
};

}  // namespace caldmere
