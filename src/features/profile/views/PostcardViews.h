#pragma once
// A city's postcard with its items, shared by the player's and the friend's collections tabs. It
// reads the player's collection model or the friend's, as the friend profile model's isMe says;
// each tab sets that flag before it fills the postcard.

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/IPostcardModel.h"
#include "features/profile/views/ItemPicture.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

class CollectionItemDTO;
class CollectionItemListComponent;
class GameRoomVO;

// A city's postcard: its items in a grid. Shared by the player's and the friend's tabs.
class PostcardComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    explicit PostcardComponent(QQuickItem* parent = nullptr);

    void onCityChange(const std::shared_ptr<GameRoomVO>& room);
    void dispatchState(const QString& type);
    void onResetDisplay(const EventPtr& event);
    void onBuyingStateOver(const EventPtr& event);

    const std::shared_ptr<GameRoomVO>& room() const { return room_; }
    bool purchasePending() const { return purchasePending_; }
    static bool buying() { return buying_; }

protected:
    void skinAttached() override;
    void removedFromStage() override;

private:
    InjectOptional<IPostcardModel> postcardModel;
    std::shared_ptr<GameRoomVO> room_;
    bool purchasePending_ = false;
    // Shared by every postcard.
    static inline bool buying_ = false;
};

// The items of a postcard's city in index order.
class CollectionItemListComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY dataProviderChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY dataProviderChanged)
    Q_PROPERTY(int totalAmount READ totalAmount NOTIFY dataProviderChanged)
public:
    explicit CollectionItemListComponent(QQuickItem* parent = nullptr);

    void onCityChange(const std::shared_ptr<GameRoomVO>& room);
    int rowCount() const { return int(dataProvider_.size()); }
    std::shared_ptr<CollectionItemDTO> itemAt(int index) const;
    QString displayName() const { return displayName_; }
    int totalAmount() const { return rowCount(); }

Q_SIGNALS:
    void dataProviderChanged();

private:
    InjectOptional<ICollectionModel> collectionModel;
    InjectOptional<IFriendCollectionModel> friendCollectionModel;
    InjectOptional<IFriendProfileModel> friendProfileModel;
    std::vector<std::shared_ptr<CollectionItemDTO>> dataProvider_;
    QString displayName_;
};

// One item of a postcard: its picture, full colour when owned and darkened when missing.
class CollectionItemRenderer : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(CollectionItemListComponent* list READ list WRITE setList NOTIFY placeChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY placeChanged)
    Q_PROPERTY(QString itemName READ itemName NOTIFY dataChanged)
    Q_PROPERTY(bool owned READ owned NOTIFY dataChanged)
    Q_PROPERTY(QString pictureName READ pictureName NOTIFY dataChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY dataChanged)
public:
    explicit CollectionItemRenderer(QQuickItem* parent = nullptr);

    CollectionItemListComponent* list() const { return list_; }
    void setList(CollectionItemListComponent* list);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    void setItem(const std::shared_ptr<CollectionItemDTO>& item);
    const std::shared_ptr<CollectionItemDTO>& item() const { return item_; }
    QString itemName() const { return itemName_; }
    bool owned() const;
    QString pictureName() const;
    bool hasPicture() const { return picture_.shown(); }
    Q_INVOKABLE void touch();

Q_SIGNALS:
    void placeChanged();
    void dataChanged();

protected:
    void skinAttached() override;

private:
    void takeRow();
    void showPicture();

    InjectOptional<IPostcardModel> postcardModel;
    QPointer<CollectionItemListComponent> list_;
    int itemIndex_ = -1;
    std::shared_ptr<CollectionItemDTO> item_;
    QString itemName_;
    ItemPicture picture_;
};

}  // namespace caldmere
