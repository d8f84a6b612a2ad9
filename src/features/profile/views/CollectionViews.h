#pragma once
// The city collections as the profile, the store and a friend's profile show them: a paged list of
// city tiles, and a city's postcard with its items. The postcard reads the player's collection
// model or the friend's, as the friend profile model's isMe says; each tab sets that flag before it
// fills the postcard. A city with no items is never shown as complete.

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/ICollectionsTabComponent.h"
#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IPostcardModel.h"
#include "features/profile/views/ItemPicture.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

class CollectionItemDTO;
class GameRoomVO;

// The paged list of cities: the lobby model's bingo cities (normal and special-collection rooms)
// in its order, six a page.
class CitiesListComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount NOTIFY dataProviderChanged)
    Q_PROPERTY(int page READ page NOTIFY dataProviderChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY dataProviderChanged)
    Q_PROPERTY(bool isFirstPage READ isFirstPage NOTIFY dataProviderChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY dataProviderChanged)
public:
    static constexpr int PAGE_SIZE = 6;

    explicit CitiesListComponent(QQuickItem* parent = nullptr);

    // The kept cities of the lobby model, in its order.
    static std::vector<std::shared_ptr<GameRoomVO>> collectionCities(ILobbyModel* lobbies);

    Q_INVOKABLE void openPage(int page);
    Q_INVOKABLE void refreshData() { openPage(page_); }
    // Empties the list; the page number stays.
    Q_INVOKABLE void clear();

    int rowCount() const { return int(dataProvider_.size()); }
    std::shared_ptr<GameRoomVO> roomAt(int index) const;
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    bool isFirstPage() const { return isFirstPage_; }
    bool isLastPage() const { return isLastPage_; }

Q_SIGNALS:
    void dataProviderChanged();

private:
    std::vector<std::shared_ptr<GameRoomVO>> dataProvider_;
    int page_ = 1;
    int pageCount_ = 0;
    bool isFirstPage_ = true;
    bool isLastPage_ = true;
};

class FriendsCitiesListComponent : public CitiesListComponent {
    Q_OBJECT
public:
    explicit FriendsCitiesListComponent(QQuickItem* parent = nullptr);
};

// One city tile: the city's icon, its name, and a lock with the level needed or the completion meter
// with the owned and total counts. Only an unlocked tile takes touches.
class CityItemRendererComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(CitiesListComponent* list READ list WRITE setList NOTIFY placeChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY placeChanged)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY placeChanged)
    Q_PROPERTY(bool dragging READ dragging CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool showsCaret READ showsCaret CONSTANT)
    Q_PROPERTY(QString cityName READ cityName NOTIFY dataChanged)
    Q_PROPERTY(QString status READ status NOTIFY dataChanged)
    Q_PROPERTY(bool locked READ locked NOTIFY dataChanged)
    Q_PROPERTY(QString roomKey READ roomKey NOTIFY dataChanged)
public:
    // The meter's width when the city is complete.
    static constexpr double METER_WIDTH = 162;

    explicit CityItemRendererComponent(QQuickItem* parent = nullptr);

    CitiesListComponent* list() const { return list_; }
    void setList(CitiesListComponent* list);
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    bool dragging() const { return false; }
    QString label() const { return {}; }
    bool showsCaret() const { return false; }
    bool selected = false;

    void setRoom(const std::shared_ptr<GameRoomVO>& room);
    const std::shared_ptr<GameRoomVO>& room() const { return room_; }
    QString cityName() const { return cityName_; }
    // The room's key: the skin paints the city's own picture under the icon.
    QString roomKey() const;
    QString status() const { return status_; }
    bool locked() const { return locked_; }
    // The meter's width as last set.
    double meterWidth() const;
    Q_INVOKABLE void touch();
    void lockCheck();

Q_SIGNALS:
    void placeChanged();
    void dataChanged();

protected:
    void skinAttached() override;
    void postConstructDispatch() override;

    // Whether the tile's room is closed to the player.
    virtual bool isLocked() const;
    virtual QString lockedStatus() const;
    // Owned and total items of the room's city; a city without items counts against `emptyTotal`.
    virtual std::pair<qint32, qint32> counts() const;
    virtual QString completedStatus() const;
    virtual void fillIcon(QQuickItem* holder);
    virtual void announceTouch();

    QQuickItem* symbolChild(const QString& name) const;
    std::shared_ptr<GameRoomVO> room_;

private:
    void takeRow();
    void setLocked(bool locked);

    InjectOptional<ICollectionModel> collectionModel;
    QPointer<CitiesListComponent> list_;
    int itemIndex_ = -1;
    QString cityName_;
    QString status_;
    bool locked_ = false;
};

// A friend's city tile: locked by the lower of the friend's and the player's levels, counted in the
// friend's collection model, the icon from the symbol library.
class FriendsCityItemRendererComponent : public CityItemRendererComponent {
    Q_OBJECT
public:
    explicit FriendsCityItemRendererComponent(QQuickItem* parent = nullptr);

protected:
    bool isLocked() const override;
    QString lockedStatus() const override;
    std::pair<qint32, qint32> counts() const override;
    QString completedStatus() const override { return QStringLiteral("Completed!"); }
    void fillIcon(QQuickItem* holder) override;
    void announceTouch() override;

private:
    InjectOptional<IFriendCollectionModel> friendCollectionModel;
    InjectOptional<IFriendProfileModel> friendProfileModel;
    InjectOptional<ILevelModel> levelModel;
};

class CollectionItemListComponent;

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

// The player's collections tab: the list of cities, then one city's postcard with its progress,
// counts, completeness text and completion bonus.
class CollectionsTabComponent : public AbstractSkinnableComponent, public ICollectionsTabComponent {
    Q_OBJECT
    Q_PROPERTY(QString completenessMsg READ completenessMsg NOTIFY totalsChanged)
    Q_PROPERTY(int completionBonus READ completionBonus NOTIFY totalsChanged)
    Q_PROPERTY(QString collectionCountMsg READ collectionCountMsg NOTIFY totalsChanged)
    Q_PROPERTY(QString collectionCountMissingMsg READ collectionCountMissingMsg NOTIFY totalsChanged)
    Q_PROPERTY(bool isHolidaySet READ isHolidaySet NOTIFY totalsChanged)
    Q_PROPERTY(double progress READ progress NOTIFY totalsChanged)
public:
    static inline const QString LIST = QStringLiteral("list");
    static inline const QString POSTCARD = QStringLiteral("postcard");

    explicit CollectionsTabComponent(QQuickItem* parent = nullptr);

    void openTab() override;
    void openPostcard(int realCityId) override;
    void clear() override;
    void refreshPostcard();
    void updateCollectionTotal();
    void updateProgress();
    // The back button.
    Q_INVOKABLE void backToList() { changeSkinState(LIST); }

    virtual qint32 ownedCollectionCount() const;
    virtual qint32 totalCollectionAmount() const;
    qint32 selectedCity() const { return selectedCity_; }

    QString completenessMsg() const { return completenessMsg_; }
    int completionBonus() const { return completionBonus_; }
    QString collectionCountMsg() const { return collectionCountMsg_; }
    QString collectionCountMissingMsg() const { return collectionCountMissingMsg_; }
    bool isHolidaySet() const { return isHolidaySet_; }
    double progress() const { return progress_; }

Q_SIGNALS:
    void totalsChanged();

protected:
    CitiesListComponent* citiesList() const;
    PostcardComponent* postcard() const;
    std::shared_ptr<GameRoomVO> cityRoom(qint32 realCityId) const;
    // Fills the postcard with the selected city and marks whose collection it reads.
    virtual void fillPostcard();

    InjectOptional<IPostcardModel> postcardModel;
    InjectOptional<IFriendProfileModel> friendProfileModel;
    qint32 selectedCity_ = -1;

private:
    InjectOptional<ICollectionModel> collectionModel;
    QString completenessMsg_;
    int completionBonus_ = 0;
    QString collectionCountMsg_;
    QString collectionCountMissingMsg_;
    bool isHolidaySet_ = false;
    double progress_ = 0;
};

// The friend's collections tab: the twin of the player's, on the friend's collection model.
class FriendsCollectionsTabComponent : public CollectionsTabComponent {
    Q_OBJECT
public:
    explicit FriendsCollectionsTabComponent(QQuickItem* parent = nullptr);

    void openPostcard(int realCityId) override;
    void clear() override;
    qint32 ownedCollectionCount() const override;
    qint32 totalCollectionAmount() const override;

protected:
    void fillPostcard() override;

private:
    InjectOptional<IFriendCollectionModel> friendCollectionModel;
};

}  // namespace caldmere
