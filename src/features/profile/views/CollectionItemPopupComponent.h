#pragma once
// One collection item, opened from a postcard: its picture and name; an owned item in colour with
// its description, a missing one darkened and, when the shop has it and the postcard is the
// player's own, a buy button with its price in coins. A purchase goes to the store; while it runs
// the popup cannot be closed, by the close button or by the back key, and no second purchase
// starts.

#include "core/contracts/IPostcardModel.h"
#include "features/profile/views/ItemPicture.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class CollectionItemDTO;
struct ServiceFault;

class CollectionItemPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(bool isBuying READ isBuying NOTIFY stateChanged)
    Q_PROPERTY(bool isPurchasable READ isPurchasable NOTIFY stateChanged)
    Q_PROPERTY(QString itemName READ itemName NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description NOTIFY stateChanged)
    Q_PROPERTY(QString priceText READ priceText NOTIFY stateChanged)
    Q_PROPERTY(bool owned READ owned NOTIFY stateChanged)
    Q_PROPERTY(QString pictureName READ pictureName NOTIFY stateChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY stateChanged)
public:
    static inline const QString SILENT_FAIL = QStringLiteral("Silent fail.");
    static inline const QString SOURCE = QStringLiteral("Buy Collection Item");

    CollectionItemPopupComponent();

    void setData(const std::shared_ptr<CollectionItemDTO>& item);
    const std::shared_ptr<CollectionItemDTO>& data() const { return item_; }

    Q_INVOKABLE void onBuyClick();
    void onPurchaseCollectionItemResult(const Json& answer);
    QString onPurchaseCollectionItemFault(const ServiceFault& fault);
    void onCloseButtonClick() override;
    // Every way of closing keeps to the close button's rule.
    void close() override;

    bool isBuying() const { return isBuying_; }
    bool isPurchasable() const { return isPurchasable_; }
    QString itemName() const;
    QString description() const;
    QString priceText() const;
    bool owned() const;
    QString pictureName() const;
    bool hasPicture() const { return picture_.shown(); }

Q_SIGNALS:
    void stateChanged();

protected:
    void skinAttached() override;

private:
    void fill();

    InjectOptional<IPostcardModel> postcardModel;
    std::shared_ptr<CollectionItemDTO> item_;
    bool isBuying_ = false;
    bool isPurchasable_ = false;
    ItemPicture picture_;
    // Callbacks of a purchase still under way reach a popup that is gone as nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace caldmere
