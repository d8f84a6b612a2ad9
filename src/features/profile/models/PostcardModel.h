#pragma once
// The small state the postcards and the item popup share: the item last touched or shown, the item
// bought last, and whether the postcard was opened from a friend's profile. No setter announces
// the model; the store does after a purchase.

#include "core/contracts/IPostcardModel.h"

namespace caldmere {

class PostcardModel : public AbstractModel, public IPostcardModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::POSTCARD_MODEL; }

    std::shared_ptr<CollectionItemDTO> selectedCollectionItem() const override { return selected_; }
    void setSelectedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) override;
    std::shared_ptr<CollectionItemDTO> purchasedCollectionItem() const override { return purchased_; }
    void setPurchasedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) override;
    QImage bitmapData() const override { return bitmapData_; }
    void setBitmapData(const QImage& picture) override;
    bool isOpenedFromFriendProfile() const override { return fromFriend_; }
    void setIsOpenedFromFriendProfile(bool fromFriend) override;

private:
    std::shared_ptr<CollectionItemDTO> selected_;
    std::shared_ptr<CollectionItemDTO> purchased_;
    QImage bitmapData_;
    bool fromFriend_ = false;
};

}  // namespace caldmere
