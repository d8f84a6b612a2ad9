/*
 * Switches a collections tab between a list of cities and one city's postcard. Opening a postcard
 * stores the city's id in selectedCity_, and the room lookup, the counts and the progress are all
 * derived from that id. fillPostcard() hands the room to the postcard part and ends in
 * updateCollectionTotal(), which builds the texts and goes on to updateProgress() and the
 * totalsChanged signal. The friend's tab overrides the two count methods, so the same text and
 * progress code runs on the friend's numbers.
 */
#include "features/profile/views/CollectionsTabComponent.h"

#include "assets/ResourceManager.h"
#include "core/contracts/ILobbyModel.h"
#include "core/records/GameRoomVO.h"
#include "ui/UIProgressBar.h"

namespace caldmere {

namespace {
QString storeText(const QString& key) { return ResourceManager::getInstance().getString(QStringLiteral("store"), key); }
}  // namespace

CollectionsTabComponent::CollectionsTabComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CollectionsTabSkin"));
}

CitiesListComponent* CollectionsTabComponent::citiesList() const {
    return part<CitiesListComponent>(QStringLiteral("citiesListComponent"));
}

PostcardComponent* CollectionsTabComponent::postcard() const {
    return part<PostcardComponent>(QStringLiteral("postcardComponent"));
}

// Linear search by realId. Null means no lobby model or no such city, so callers test the result
// before using it.
std::shared_ptr<GameRoomVO> CollectionsTabComponent::cityRoom(qint32 realCityId) const {
    if (!lobbyModel()) return nullptr;
    for (const auto& room : lobbyModel()->allCities())
        if (room && room->realId == realCityId) return room;
    return nullptr;
}

// Returns to page 1 of the list whatever was showing before; selectedCity_ keeps its value.
void CollectionsTabComponent::openTab() {
    changeSkinState(LIST);
    if (auto* list = citiesList()) list->openPage(1);
}

void CollectionsTabComponent::openPostcard(int realCityId) {
    changeSkinState(POSTCARD);
    // An id of -1 asks for the first game room: if that room's realId is 7, city 7 opens. Without
    // a lobby model or rooms the id stays -1.
    if (realCityId == -1 && lobbyModel()) {
        const auto rooms = lobbyModel()->gameRooms();
        if (!rooms.empty() && rooms.front()) realCityId = rooms.front()->realId;
    }
    selectedCity_ = realCityId;
    const auto room = cityRoom(selectedCity_);
    // The holiday flag and the bonus are worked out afresh on each opening, so a city without a
    // room or a bonus entry shows false and 0, not the previous city's values.
    isHolidaySet_ = room && room->type == QLatin1String("special-collection");
    completionBonus_ = 0;
    // Bonuses are looked up by cityKey() of the room, not by realId, which is why the room must be
    // found first.
    if (collectionModel && room)
        if (const auto bonuses = collectionModel->bonuses())
            if (const auto it = bonuses->find(CitiesListComponent::cityKey(*room)); it != bonuses->end())
                completionBonus_ = it->second;
    fillPostcard();
    // fillPostcard() returns before any signal when there is no postcard part; this emission still
    // publishes the new flag and bonus.
    Q_EMIT totalsChanged();
}

void CollectionsTabComponent::fillPostcard() {
    PostcardComponent* card = postcard();
    if (!card) return;
    // Both marks are set before the card receives its room, so they already say "player" while
    // onCityChange() runs. The friend's override sets the opposite values.
    if (friendProfileModel) friendProfileModel->setIsMe(true);
    if (postcardModel) postcardModel->setIsOpenedFromFriendProfile(false);
    if (const auto room = cityRoom(selectedCity_)) card->onCityChange(room);
    updateCollectionTotal();
}

void CollectionsTabComponent::refreshPostcard() { fillPostcard(); }

void CollectionsTabComponent::clear() {
    if (auto* list = citiesList()) list->clear();
}

// The model is asked with the city id as decimal text, so city 7 becomes "7". Without a model the
// count is 0.
qint32 CollectionsTabComponent::ownedCollectionCount() const {
    return collectionModel ? collectionModel->ownedCollectionCount(QString::number(selectedCity_)) : 0;
}

qint32 CollectionsTabComponent::totalCollectionAmount() const {
    return collectionModel ? collectionModel->totalCollectionAmount(QString::number(selectedCity_)) : 0;
}

void CollectionsTabComponent::updateProgress() {
    const qint32 total = totalCollectionAmount();
    // 100.0 keeps the division in floating point: 3 of 8 gives 37.5. A total of 0 gives 0 instead
    // of dividing by zero.
    progress_ = total > 0 ? 100.0 * ownedCollectionCount() / total : 0;
    if (auto* bar = part<UIProgressBar>(QStringLiteral("progressBar"))) bar->setProgress(progress_);
    Q_EMIT totalsChanged();
}

// Also runs on a language change, so the texts must be rebuilt here from the current counts and
// not cached elsewhere. The counts are virtual calls and come from the friend's model in the
// friend's tab.
void CollectionsTabComponent::updateCollectionTotal() {
    const qint32 owned = ownedCollectionCount();
    const qint32 total = totalCollectionAmount();
    collectionCountMsg_ = ResourceManager::getInstance().getString(
        QStringLiteral("store"), QStringLiteral("store_collections_tab_skin_of"), {QString::number(total)});
    // Carries the owned count: with 3 of 8 this is "3", while the 8 goes into the message above.
    collectionCountMissingMsg_ = QString::number(owned);
    // A city with no items is not complete.
    completenessMsg_ = storeText(total > 0 && owned == total ? QStringLiteral("store_collections_tab_skin_complete")
                                                             : QStringLiteral("store_collections_tab_skin_incomplete"));
    updateProgress();
}

// Friend's tab

FriendsCollectionsTabComponent::FriendsCollectionsTabComponent(QQuickItem* parent) : CollectionsTabComponent(parent) {
    setSkinName(QStringLiteral("FriendsCollectionsTabSkin"));
}

// The base version is not called, so the holiday flag and the bonus, which only it sets, stay at
// false and 0 here. No signal is needed at the end, because fillPostcard() always reaches
// updateProgress(), which emits it.
void FriendsCollectionsTabComponent::openPostcard(int realCityId) {
    changeSkinState(POSTCARD);
    if (realCityId == -1 && lobbyModel()) {
        const auto rooms = lobbyModel()->gameRooms();
        if (!rooms.empty() && rooms.front()) realCityId = rooms.front()->realId;
    }
    selectedCity_ = realCityId;
    fillPostcard();
}

void FriendsCollectionsTabComponent::fillPostcard() {
    if (friendProfileModel) friendProfileModel->setIsMe(false);
    if (postcardModel) postcardModel->setIsOpenedFromFriendProfile(true);
    // A missing postcard part skips only the card; the totals below are still updated.
    if (PostcardComponent* card = postcard())
        if (const auto room = cityRoom(selectedCity_)) card->onCityChange(room);
    updateCollectionTotal();
}

void FriendsCollectionsTabComponent::clear() {
    CollectionsTabComponent::clear();
    changeSkinState(LIST);
    // polish() schedules a layout pass for the skin before the next frame is drawn.
    if (QQuickItem* shown = skin()) shown->polish();
}

qint32 FriendsCollectionsTabComponent::ownedCollectionCount() const {
    return friendCollectionModel ? friendCollectionModel->ownedCollectionCount(QString::number(selectedCity_)) : 0;
}

qint32 FriendsCollectionsTabComponent::totalCollectionAmount() const {
    return friendCollectionModel ? friendCollectionModel->totalCollectionAmount(QString::number(selectedCity_)) : 0;
}

}  // namespace caldmere
