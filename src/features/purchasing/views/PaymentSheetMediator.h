#pragma once
// Shows the payment sheet whenever the desktop billing stand-in waits on the player, and hands the
// player's answer back to it. Made while the context is configured and kept for its life; it owns
// its view, which joins the window only while a purchase waits. On a device with a real store
// (whose own sheet shows) it does nothing.

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/util/Actor.h"
#include "framework/Mediator.h"
#include "platform/extensions/Billing.h"

#include <QPointer>

namespace caldmere {

class PaymentSheet;

class PaymentSheetMediator : public Mediator, public Loggable {
public:
    void initialize() override;
    void destroy() override;

    bool sheetShowing() const;

protected:
    // Its lines are debug lines, written locally only.
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void onSheetRequested(const QString& productId);
    void onSheetClosed();
    std::shared_ptr<CurrencyPackageDTO> packageOf(const QString& productId) const;

    InjectOptional<Billing> billing;
    Inject<IPackageModel> packageModel;
    InjectOptional<IDPGModel> dpgModel;
    QPointer<PaymentSheet> view;
    QList<QMetaObject::Connection> connections_;
    bool initialized_ = false;
    bool viewCompleted_ = false;
};

}  // namespace caldmere
