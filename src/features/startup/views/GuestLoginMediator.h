#pragma once
// Drives the guest registration popup: fills its avatars, puts the full-screen guest background
// behind it, passes its new-account request to the bus, and takes it away when the guest login
// succeeds, the popup is closed (which logs out and brings the login screen back) or a logout
// arrives. A failed login leaves it open for another try.

#include "core/commands/AbstractMediator.h"
#include "core/util/Actor.h"

#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class GuestLoginPopup;
class IPreloaderOverlays;
class IStartupManager;
class SymbolRegistry;

class GuestLoginMediator : public AbstractMediator, public Loggable {
public:
    static constexpr quint32 FILL = 0xFFD926;
    static inline const QString BACKGROUND = QStringLiteral("BRegisterAsGuestBackground");

    void initialize() override;
    void destroy() override;

    // Shared by every guest popup once a background shape has given it.
    static QRectF explicitBounds();

protected:
    Bus* remoteLogBus() const override { return eventDispatcher.get(); }

private:
    void onBackground(QQuickItem* background);
    void closePopup();

    InjectView<GuestLoginPopup> popup;
    Inject<IStartupManager> startupManager;
    Inject<IPreloaderOverlays> preloader;
    Inject<SymbolRegistry> symbolRegistry;
    QPointer<QQuickItem> background_;
    QPointer<QQuickItem> backgroundShape_;
    bool closed_ = false;
};

}  // namespace caldmere
