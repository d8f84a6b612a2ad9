#pragma once
// The application object's mediator: completes its injection, which queues the start-up packages,
// and serves the start-up manager's requests for the login screen and the guest registration.

#include "core/contracts/IConnectivityModel.h"
#include "core/util/SymbolRegistry.h"
#include "framework/Mediator.h"
#include "framework/MediatorMap.h"

#include <QPointer>

class QQuickItem;

namespace caldmere {

class GuestLoginPopup;

class MobileMainMediator : public Mediator {
public:
    static inline const QString LOGIN_SYMBOL = QStringLiteral("BLoginPopUp");
    static inline const QString PHONE_LOGIN_SYMBOL = QStringLiteral("BLoginPopUpPhone");

    void initialize() override;
    void destroy() override;
    QQuickItem* loginUI() const { return loginUI_; }

private:
    void onRequestLoginInterface();
    void showLoginUI();
    void onRequestGuestLoginInterface();

    Inject<Injector> injector;
    Inject<MediatorMap> mediatorMap;
    Inject<IConnectivityModel> connectivity;
    std::shared_ptr<SymbolRegistry> symbolRegistry_;
    QPointer<QQuickItem> loginUI_;
    std::vector<QPointer<GuestLoginPopup>> guestUIs_;
    QMetaObject::Connection loginUIWatch_;
    bool requested_ = false;
};

}  // namespace caldmere
