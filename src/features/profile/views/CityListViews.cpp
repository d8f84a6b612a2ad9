/*
 * Cuts the lobby's cities into pages and turns each row into a tile with an icon, a name and a
 * lock or count status. A page change emits dataProviderChanged, on which a tile fetches the room
 * at its index; setRoom fills icon and name, then lockCheck works out the status through the
 * virtual isLocked, lockedStatus and counts. The friend's tile replaces those hooks and keeps the
 * flow. Room, skin and dispatcher may arrive in any order, so skinAttached and
 * postConstructDispatch repeat the steps that depend on them. The hooks read room_ unchecked, so
 * their callers test it first.
 */
#include "features/profile/views/CityListViews.h"

#include "assets/ResourceManager.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/CitiesListEvent.h"
#include "core/records/GameRoomVO.h"
#include "core/util/SymbolLibrary.h"
#include "core/util/SymbolSingleton.h"
#include "platform/ErrorBarrier.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/SymbolVisualElement.h"
#include "ui/UIProgressBar.h"
#include "ui/buttons/UIButton.h"

#include <cmath>

namespace caldmere {

namespace {
QString profileText(const QString& key, const QStringList& parameters = {}) {
    return ResourceManager::getInstance().getString(QStringLiteral("profile"), key, parameters);
}

// The meter of owned over total, 0 for a city with no items.
double meterOf(qint32 owned, qint32 total) {
    // METER_WIDTH is a double, so nothing is lost before the floor: 3 of 8 gives 162 * 3 / 8 =
    // 60.75, drawn as 60.
    return total > 0 ? std::floor(CityItemRendererComponent::METER_WIDTH * owned / total) : 0;
}
}  // namespace

QString CitiesListComponent::cityKey(const GameRoomVO& room) { return QString::number(room.realId); }

CitiesListComponent::CitiesListComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CitiesListSkin"));
}

// Null rooms and rooms of other types are dropped before paging, so page numbers count kept cities
// only. Without a lobby model the result is empty.
std::vector<std::shared_ptr<GameRoomVO>> CitiesListComponent::collectionCities(ILobbyModel* lobbies) {
    std::vector<std::shared_ptr<GameRoomVO>> kept;
    if (!lobbies) return kept;
    for (const auto& room : lobbies->allCities())
        if (room && (room->type == QLatin1String("normal") || room->type == QLatin1String("special-collection")))
            kept.push_back(room);
    return kept;
}

// Pages count from 1. The kept cities are read afresh on each call, which is why refreshData can
// simply reopen the current page.
void CitiesListComponent::openPage(int page) {
    page_ = page;
    const auto kept = collectionCities(lobbyModel().get());
    // Rounds up, so a part-filled last page counts: 14 cities give (14 + 5) / 6 = 3 pages, and
    // page 3 starts at 12 with two rows.
    pageCount_ = int((kept.size() + PAGE_SIZE - 1) / PAGE_SIZE);
    dataProvider_.clear();
    const qint64 first = qint64(page - 1) * PAGE_SIZE;
    // A page below 1 starts negative and fails the first test, and one past the end fails the
    // last; both leave the list empty.
    for (qint64 at = first; at >= 0 && at < first + PAGE_SIZE && at < qint64(kept.size()); ++at)
        dataProvider_.push_back(kept[size_t(at)]);
    isFirstPage_ = page == 1;
    isLastPage_ = page == pageCount_;
    Q_EMIT dataProviderChanged();
}

void CitiesListComponent::clear() {
    dataProvider_.clear();
    Q_EMIT dataProviderChanged();
}

std::shared_ptr<GameRoomVO> CitiesListComponent::roomAt(int index) const {
    if (index < 0 || index >= rowCount()) return nullptr;
    return dataProvider_[size_t(index)];
}

FriendsCitiesListComponent::FriendsCitiesListComponent(QQuickItem* parent) : CitiesListComponent(parent) {
    setSkinName(QStringLiteral("FriendsCitiesListSkin"));
}

// City tile

CityItemRendererComponent::CityItemRendererComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("CityItemRendererSkin"));
}

// The old list is disconnected first, or its page changes would go on refilling this tile. The row
// is taken at once, since the new list may already have its page open.
void CityItemRendererComponent::setList(CitiesListComponent* list) {
    if (list_ == list) return;
    if (list_) disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    if (list_)
        connectGuarded(list_, &CitiesListComponent::dataProviderChanged, this, &CityItemRendererComponent::takeRow);
    Q_EMIT placeChanged();
    takeRow();
}

void CityItemRendererComponent::setItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Q_EMIT placeChanged();
    takeRow();
}

// Runs from both setters and on page changes, so list and index can be set in either order. An
// index with no row leaves the tile's present room in place.
void CityItemRendererComponent::takeRow() {
    if (list_ && itemIndex_ >= 0)
        if (auto room = list_->roomAt(itemIndex_)) setRoom(room);
}

// Safe to call again with the same room, as skinAttached does: old icons are removed before a new
// one is made, and without a skin only the icon step is skipped.
void CityItemRendererComponent::setRoom(const std::shared_ptr<GameRoomVO>& room) {
    room_ = room;
    if (QQuickItem* holder = symbolChild(QStringLiteral("iconHolder"))) {
        // deleteLater leaves the old icons in place until control returns to the event loop, so
        // code running now can still meet them among the children.
        for (QQuickItem* child : holder->childItems()) child->deleteLater();
        if (room_) fillIcon(holder);
    }
    cityName_ = room_ ? room_->displayName : QString();
    Q_EMIT dataChanged();
    lockCheck();
}

QString CityItemRendererComponent::roomKey() const { return room_ ? room_->key : QString(); }

void CityItemRendererComponent::fillIcon(QQuickItem* holder) {
    auto* icon = new BitmapLoaderVisualElement(holder);
    icon->setSize(holder->size());
    icon->setUrl(room_->collectionGroupIcon);
}

// Gives null until the skin supplies irContent, so callers test the result. findChild searches all
// levels below it, by object name.
QQuickItem* CityItemRendererComponent::symbolChild(const QString& name) const {
    QQuickItem* content = part(QStringLiteral("irContent"));
    return content ? content->findChild<QQuickItem*>(name) : nullptr;
}

double CityItemRendererComponent::meterWidth() const {
    QQuickItem* meter = symbolChild(QStringLiteral("progressMeter"));
    return meter ? meter->width() : 0;
}

bool CityItemRendererComponent::isLocked() const { return !room_->unlocked(); }

QString CityItemRendererComponent::lockedStatus() const {
    return profileText(QStringLiteral("city_item_renderer_component_level"), {QString::number(room_->level)});
}

std::pair<qint32, qint32> CityItemRendererComponent::counts() const {
    if (!collectionModel) return {0, 0};
    const QString city = CitiesListComponent::cityKey(*room_);
    qint32 total = collectionModel->totalCollectionAmount(city);
    // The views count on eight items a city.
    if (total == 0) total = 8;
    return {collectionModel->ownedCollectionCount(city), total};
}

QString CityItemRendererComponent::completedStatus() const {
    return profileText(QStringLiteral("city_item_renderer_component_completed"));
}

// Coming soon outranks the level. Without a dispatcher the tile is left as it is, and
// postConstructDispatch makes the check again.
void CityItemRendererComponent::lockCheck() {
    if (!room_) {
        log(QStringLiteral("CityItemRendererComponent not yet populated with data"));
        return;
    }
    if (room_->isComingSoon) {
        // Must come before the status is written: setLocked fills in the level text, which the
        // next line replaces. The second dataChanged announces the replacement.
        setLocked(true);
        status_ = profileText(QStringLiteral("city_item_renderer_component_coming_soon"));
        Q_EMIT dataChanged();
        return;
    }
    if (!eventDispatcher()) return;
    setLocked(isLocked());
}

void CityItemRendererComponent::languageChanged() {
    // status_ holds finished text, not a key, so it has to be built again to change language.
    if (room_) lockCheck();
}

// The one place where locked_, the lock symbol, the meter or bar and the mouse buttons change,
// which keeps them in step.
void CityItemRendererComponent::setLocked(bool locked) {
    locked_ = locked;
    if (QQuickItem* lock = symbolChild(QStringLiteral("lock"))) lock->setVisible(locked);
    auto* bar = part<UIProgressBar>(QStringLiteral("progressBar"));
    QQuickItem* meter = symbolChild(QStringLiteral("progressMeter"));
    if (locked) {
        status_ = lockedStatus();
        if (bar) bar->setVisible(false);
    } else {
        const auto [owned, total] = counts();
        // The skin's own meter takes precedence and the progress bar serves skins without one. The
        // bar takes a percentage: 3 of 8 is 37.5.
        if (meter) {
            meter->setWidth(meterOf(owned, total));
        } else if (bar) {
            bar->setVisible(true);
            bar->setProgress(total > 0 ? 100.0 * owned / total : 0);
        }
        // A city with no items is not complete.
        status_ =
            total > 0 && owned == total ? completedStatus() : QString::number(owned) + u'/' + QString::number(total);
    }
    // Without accepted buttons a locked tile lets presses through to the items beneath it.
    setAcceptedMouseButtons(locked ? Qt::NoButton : Qt::LeftButton);
    Q_EMIT dataChanged();
}

void CityItemRendererComponent::touch() {
    // touch can also be called from QML, past the mouse buttons, so the lock is tested here too.
    // The room test protects announceTouch, which reads it.
    if (locked_ || !room_) return;
    announceTouch();
}

void CityItemRendererComponent::announceTouch() {
    UIButton::playClick();
    dispatch(std::make_shared<CitiesListEvent>(CitiesListEvent::CITY_SELECTED, room_->realId));
}

void CityItemRendererComponent::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    // A room given before the skin had no holder for its icon and no lock or meter to set, so it
    // is applied again in full.
    if (room_) setRoom(room_);
}

void CityItemRendererComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    if (room_) lockCheck();
}

FriendsCityItemRendererComponent::FriendsCityItemRendererComponent(QQuickItem* parent)
    : CityItemRendererComponent(parent) {
    setSkinName(QStringLiteral("FriendsCityItemRendererSkin"));
}

// On a friend's profile both players must have reached the level: with a friend at 12 and the
// player at 7, a city of level 10 is locked, as 7 < 10. On the player's own profile only the
// player's level counts. No friend model leaves the tile open; no level model counts as level 1.
bool FriendsCityItemRendererComponent::isLocked() const {
    if (!friendProfileModel) return false;
    const qint32 playerLevel = levelModel ? levelModel->currentLevel() : 1;
    if (friendProfileModel->isMe()) return playerLevel < room_->level;
    return std::min(friendProfileModel->level(), playerLevel) < room_->level;
}

// In the player's language, as the player's own tiles say it.
QString FriendsCityItemRendererComponent::lockedStatus() const {
    return profileText(QStringLiteral("city_item_renderer_component_level"), {QString::number(room_->level)});
}

// The total stays 0 when unknown, unlike the player's tile, so the status reads 0/0; the test for
// a positive total in setLocked keeps that from passing as completed.
std::pair<qint32, qint32> FriendsCityItemRendererComponent::counts() const {
    const QString city = CitiesListComponent::cityKey(*room_);
    const qint32 total = friendCollectionModel ? friendCollectionModel->totalCollectionAmount(city) : 0;
    const qint32 owned =
        friendProfileModel && friendCollectionModel ? friendCollectionModel->ownedCollectionCount(city) : 0;
    return {owned, total};
}

void FriendsCityItemRendererComponent::fillIcon(QQuickItem* holder) {
    const SymbolLibraryPtr& library = SymbolSingleton::instance().lib();
    const QString linkage = QStringLiteral("BPostcardIcon_") + room_->key;
    // Without the library or a symbol for this key the holder stays empty; the name and status are
    // still shown.
    if (!library || !library->hasDefinition(linkage)) return;
    auto* icon = new SymbolVisualElement(holder);
    icon->setSize(holder->size());
    icon->setLinkageName(linkage);
}

// A separate event type keeps the friend's tab and the player's from answering each other's tiles.
void FriendsCityItemRendererComponent::announceTouch() {
    dispatch(std::make_shared<CitiesListEvent>(CitiesListEvent::CITY_SELECTED_FRIEND, room_->realId));
}

}  // namespace caldmere
