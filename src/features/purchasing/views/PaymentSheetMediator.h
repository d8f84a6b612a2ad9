#pragma once
// Shows the payment sheet whenever the desktop billing stand-in waits on the player, and hands the
// player's answer back to it. Made while the context is configured and kept for its life; it owns
// its view, which joins the window only while a purchase waits. On a device with a real store
// (whose own sheet shows) it does nothing.

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IPackageModel.h"
#include "features/purchasing/views/PaymentSheet.h"
#include "platform/extensions/Billing.h"
#include "ui/popups/OwnedViewMediator.h"

namespace caldmere {

class PaymentSheetMediator : public OwnedViewMediator<PaymentSheet> {
public:
    bool sheetShowing() const;

protected:
    void connectView() override;

private:
    void onSheetRequested(const QString& productId);
    void onSheetClosed();
    std::shared_ptr<CurrencyPackageDTO> packageOf(const QString& productId) const;

    InjectOptional<Billing> billing;
    Inject<IPackageModel> packageModel;
    InjectOptional<IDPGModel> dpgModel;
};

}  // namespace caldmere
