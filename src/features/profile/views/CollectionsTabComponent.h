#pragma once
// The player's and a friend's collections tabs: the list of cities, then one city's postcard.

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/ICollectionsTabComponent.h"
#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/IPostcardModel.h"
#include "features/profile/views/CityListViews.h"
#include "features/profile/views/PostcardViews.h"
#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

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
    // The counts and the city's state, in the language now in use.
    void languageChanged() override { updateCollectionTotal(); }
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
