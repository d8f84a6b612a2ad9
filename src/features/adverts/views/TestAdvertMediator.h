#pragma once
// Puts the test advert on the screen whenever a network's desktop stand-in shows one, and hands the
// player's close back to that stand-in. Made while the context is configured and kept for its life;
// it owns its view, which joins the window only while an advert shows. On a device, whose networks
// draw their own adverts, it does nothing.

#include "core/util/Actor.h"
#include "framework/Mediator.h"
#include "platform/Clock.h"
#include "platform/extensions/AdvertNetwork.h"

#include <QPointer>

namespace caldmere {

class TestAdvertScreen;

class TestAdvertMediator : public Mediator, public Loggable {
public:
    void initialize() override;
    void destroy() override;

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void onShown(DesktopAdvertNetwork* network);
    void onHidden(DesktopAdvertNetwork* network);
    void onClosed(bool watched);

    InjectOptional<AdvertExtensions> extensions;
    Inject<Clock> clock;
    QPointer<TestAdvertScreen> view;
    QPointer<DesktopAdvertNetwork> showing_;
    QList<QMetaObject::Connection> connections_;
    bool initialized_ = false;
    bool viewCompleted_ = false;
};

}  // namespace caldmere
