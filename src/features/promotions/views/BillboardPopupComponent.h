#pragma once
// The web page's own billboard: one symbol, "BBillboard", from the billboard library, whose named
// clips act as its buttons. "closeButton" closes it; a clip named after a package kind and id
// ("coins12", "promos7", "tokens3") buys that package at once. Showing, buying and closing are
// reported to the host page. Nothing in the device build opens it.

#include "core/contracts/IBillboardModel.h"
#include "core/contracts/IBillboardService.h"
#include "core/contracts/ICoinPurchaseService.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPromoPurchaseService.h"
#include "core/contracts/ITokenPurchaseService.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

namespace caldmere {

class BillboardPopupComponent : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
public:
    static inline const QString SYMBOL = QStringLiteral("BBillboard");
    static inline const QString CLOSE_CLIP = QStringLiteral("closeButton");
    static inline const QString FAILED = QStringLiteral("Billboard failed, closing popup.");
    static inline const QString PROFILE_FAULT = QStringLiteral("Profile values will not be accurate.");
    static inline const QString SILENT_FAIL = QStringLiteral("Silent fail.");

    explicit BillboardPopupComponent(QQuickItem* parent = nullptr);

    void open(QQuickItem* parent = nullptr) override;
    // A click on a clip of the symbol, by the clip's name.
    Q_INVOKABLE void onBillboardClick(const QString& clipName);
    // A click on the view the popup was opened over: `onClip` when it landed on a clip of the
    // symbol's kind, whose name is `clipName`. Only a click on no clip, or on the close clip, closes.
    Q_INVOKABLE void onOwnerClick(bool onClip, const QString& clipName);
    void onClose();
    bool closed() const { return closed_; }

    const QString& packageKind() const { return packageKind_; }
    const QString& packageId() const { return packageId_; }

private:
    void onPurchase();

    Inject<IBillboardModel> billboardModel;
    Inject<IBillboardService> billboardService;
    Inject<ICoinPurchaseService> coinPurchaseService;
    Inject<IPromoPurchaseService> promoPurchaseService;
    Inject<ITokenPurchaseService> tokenPurchaseService;
    Inject<IPackageModel> packageModel;
    bool closed_ = false;
    QString packageKind_;
    QString packageId_;
};

}  // namespace caldmere
