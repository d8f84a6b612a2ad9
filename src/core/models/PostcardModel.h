#pragma once
// The small shared state of the postcard views and the store: the item last touched, the item
// bought last, the postcard's picture and whether a friend's profile opened it. No write
// announces the model; the store announces it after a purchase.

#include "core/contracts/IPostcardModel.h"

namespace caldmere {

class PostcardModel : public AbstractModel, public IPostcardModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::POSTCARD_MODEL; }

    std::shared_ptr<CollectionItemDTO> selectedCollectionItem() const override { return selected_; }
    void setSelectedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) override { selected_ = item; }
    std::shared_ptr<CollectionItemDTO> purchasedCollectionItem() const override { return purchased_; }
    void setPurchasedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) override { purchased_ = item; }
    QImage bitmapData() const override { return picture_; }
    void setBitmapData(const QImage& picture) override { picture_ = picture; }
    bool isOpenedFromFriendProfile() const override { return fromFriend_; }
    void setIsOpenedFromFriendProfile(bool fromFriend) override { fromFriend_ = fromFriend; }

private:
    std::shared_ptr<CollectionItemDTO> selected_;
    std::shared_ptr<CollectionItemDTO> purchased_;
    QImage picture_;
    bool fromFriend_ = false;
};

}  // namespace caldmere
