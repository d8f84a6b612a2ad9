#pragma once
// The city collections' paged list of city tiles, as the profile, the store and a friend's profile
// show it. A city with no items is never shown as complete.

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/ILevelModel.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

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
    // The key the collection models give a city: its real id as text.
    static QString cityKey(const GameRoomVO& room);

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
    // The status (a level, a count, coming soon) is written again in the new language.
    void languageChanged() override;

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

}  // namespace caldmere
