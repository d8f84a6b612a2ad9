#pragma once
// The store's popups: the one that announces a successful purchase, the two that say a currency
// ran short, the coins-only store of the slot machine and the collection item's placeholder.
// Only the success popup has a command that shows it; the coin shortfall buys without a popup.

#include "core/contracts/IPostcardModel.h"
#include "core/events/PurchaseResultEvent.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class CollectionItemDTO;

// Coins or tokens short: a picture, a title and a line, get-more and close.
class NotEnoughCurrencyPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString assetClass READ assetClass NOTIFY textsChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY textsChanged)
    Q_PROPERTY(QString bodyText READ bodyText NOTIFY textsChanged)
public:
    explicit NotEnoughCurrencyPopup(QQuickItem* parent = nullptr);
    const QString& assetClass() const { return assetClass_; }
    const QString& headerText() const { return headerText_; }
    const QString& bodyText() const { return bodyText_; }
    void setTexts(const QString& assetClass, const QString& header, const QString& body);
    Q_INVOKABLE void getMoreClick() { confirm(); }

Q_SIGNALS:
    void textsChanged();

private:
    QString assetClass_;
    QString headerText_;
    QString bodyText_;
};

// Tokens short, with the navigation bar shown above the cover.
class NotEnoughTokensPopupComponent : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
public:
    explicit NotEnoughTokensPopupComponent(QQuickItem* parent = nullptr);
    Q_INVOKABLE void getMoreClick() { confirm(); }
};

class PurchaseSuccessPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString headerText READ headerText NOTIFY contentChanged)
    Q_PROPERTY(int amount READ amount NOTIFY contentChanged)
    Q_PROPERTY(QString assetClass READ assetClass NOTIFY contentChanged)
    Q_PROPERTY(int frame READ frame NOTIFY contentChanged)
public:
    explicit PurchaseSuccessPopupComponent(QQuickItem* parent = nullptr);
    const QString& headerText() const { return headerText_; }
    int amount() const { return amount_; }
    const QString& assetClass() const { return assetClass_; }
    int frame() const { return frame_; }
    void setContent(const QString& header, int amount, const QString& assetClass, int frame);

Q_SIGNALS:
    void contentChanged();

private:
    QString headerText_;
    int amount_ = 0;
    QString assetClass_;
    int frame_ = 1;
};

// The coins tab alone, as a popup; no skin is made for it in this build.
class SlotsStorePopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
public:
    explicit SlotsStorePopup(QQuickItem* parent = nullptr);
    void open(QQuickItem* parent = nullptr) override;
};

// An empty view.
class PurchaseCollectionItemPopup : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    explicit PurchaseCollectionItemPopup(QQuickItem* parent = nullptr);
};

// "PurchaseResultEvent::success": the success popup, ahead of passive popups; its close ends the
// postcard view's buying state with the collection item bought last.
class PurchaseSuccessPopupCommand : public PopupCommand<PurchaseSuccessPopupComponent> {
protected:
    void configurePopup() override;
    void onClose() override;

    InjectEvent<PurchaseResultEvent> resultEvent;

private:
    std::shared_ptr<CollectionItemDTO> purchasedItem_;
};

}  // namespace caldmere
