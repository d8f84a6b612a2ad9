/*
 * Shows a city's collection items and reports the one the player touches. A city enters at
 * PostcardComponent, which passes it to the list; the list rebuilds its rows from a collection
 * model and emits dataProviderChanged, and each tile then pulls its own row by index. A touch goes
 * the other way: the tile stores its item in the postcard model and dispatches an event carrying
 * it.
 */
#include "features/profile/views/PostcardViews.h"

#include "core/contracts/ILobbyModel.h"
#include "core/events/CitiesListEvent.h"
#include "core/events/PostcardEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/GameRoomVO.h"
#include "features/profile/views/CityListViews.h"
#include "ui/buttons/UIButton.h"

namespace caldmere {

PostcardComponent::PostcardComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("PostcardSkin"));
}

void PostcardComponent::onCityChange(const std::shared_ptr<GameRoomVO>& room) {
    if (!room) return;
    // Must run before room_ is replaced, as it compares the old city with the new one. Setting the
    // same city again keeps the selected item; only a different realId drops it.
    if (room_ && room_->realId != room->realId && postcardModel) postcardModel->setSelectedCollectionItem(nullptr);
    room_ = room;
    purchasePending_ = false;
    buying_ = false;
    if (auto* list = part<CollectionItemListComponent>(QStringLiteral("postcardListComponent"))) {
        // Prefers the lobby model's own record of this city over the one passed in. The loop does
        // not stop at a match, so the last one with the realId is used; with no match or no lobby
        // model the passed room serves.
        std::shared_ptr<GameRoomVO> again;
        if (lobbyModel())
            for (const auto& city : lobbyModel()->allCities())
                if (city && city->realId == room->realId) again = city;
        list->onCityChange(again ? again : room);
    }
}

void PostcardComponent::dispatchState(const QString& type) { dispatch(std::make_shared<PostcardStateEvent>(type)); }

void PostcardComponent::onResetDisplay(const EventPtr&) {
    if (!room_) return;
    purchasePending_ = false;
    buying_ = false;
}

void PostcardComponent::onBuyingStateOver(const EventPtr&) { buying_ = false; }

void PostcardComponent::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    dispatchState(PostcardStateEvent::OPENING);
}

void PostcardComponent::removedFromStage() {
    AbstractSkinnableComponent::removedFromStage();
    // Both states are sent in a row, CLOSING first, with nothing awaited between them.
    dispatchState(PostcardStateEvent::CLOSING);
    dispatchState(PostcardStateEvent::CLOSED);
}

// Item list

CollectionItemListComponent::CollectionItemListComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("PostcardListComponentSkin"));
}

void CollectionItemListComponent::onCityChange(const std::shared_ptr<GameRoomVO>& room) {
    dataProvider_.clear();
    // Without a friend profile model the postcard counts as the player's own.
    const bool mine = !friendProfileModel || friendProfileModel->isMe();
    const ICollectionModel* model =
        mine ? static_cast<const ICollectionModel*>(collectionModel.get()) : friendCollectionModel.get();
    if (room && model) {
        const QString city = CitiesListComponent::cityKey(*room);
        const qint32 total = model->totalCollectionAmount(city);
        // Model indices start at 1 while rows start at 0. An item that is not found is logged and
        // leaves no gap: with a total of 4 and item 2 missing, rows 0, 1 and 2 hold items 1, 3 and
        // 4, and rowCount is 3.
        for (qint32 index = 1; index <= total; ++index) {
            if (auto item = model->getCollectionItem(city, index))
                dataProvider_.push_back(item);
            else
                log(QStringLiteral("failed to find collection item ") + city + u' ' + QString::number(index));
        }
    }
    displayName_ = room ? room->displayName : QString();
    // Emitted for a null room too, so that bound views see the emptied list.
    Q_EMIT dataProviderChanged();
}

std::shared_ptr<CollectionItemDTO> CollectionItemListComponent::itemAt(int index) const {
    if (index < 0 || index >= rowCount()) return nullptr;
    return dataProvider_[size_t(index)];
}

// Item tile

CollectionItemRenderer::CollectionItemRenderer(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("PostcardItemRendererComponentSkin"));
}

void CollectionItemRenderer::setList(CollectionItemListComponent* list) {
    if (list_ == list) return;
    // Ends the old list's hold on this tile; otherwise its later changes would still call takeRow.
    if (list_) disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    if (list_)
        connect(list_, &CollectionItemListComponent::dataProviderChanged, this, &CollectionItemRenderer::takeRow);
    Q_EMIT placeChanged();
    takeRow();
}

void CollectionItemRenderer::setItemIndex(int index) {
    if (itemIndex_ == index) return;
    itemIndex_ = index;
    Q_EMIT placeChanged();
    takeRow();
}

// The list and the index may be set in either order. Both setters end here, and nothing is taken
// until there is a list and the index has left its initial -1.
void CollectionItemRenderer::takeRow() {
    if (list_ && itemIndex_ >= 0)
        if (auto item = list_->itemAt(itemIndex_)) setItem(item);
}

void CollectionItemRenderer::setItem(const std::shared_ptr<CollectionItemDTO>& item) {
    item_ = item;
    if (item_) {
        itemName_ = item_->name;
        // Comes before showPicture below: for a new address it clears the old image, so that call
        // empties the holder until the package arrives. For the same address it does nothing.
        picture_.request(*item_, [this] {
            showPicture();
            Q_EMIT dataChanged();
        });
    }
    // Needed even when the address is unchanged, since the item's owned flag may differ and
    // decides whether the picture is darkened.
    showPicture();
    if (QQuickItem* background = part(QStringLiteral("background"))) {
        if (QQuickItem* selector = background->findChild<QQuickItem*>(QStringLiteral("selector")))
            selector->setVisible(false);
        if (QQuickItem* normal = background->findChild<QQuickItem*>(QStringLiteral("normal"))) normal->setVisible(true);
    }
    Q_EMIT dataChanged();
}

bool CollectionItemRenderer::owned() const { return item_ && item_->owned; }

QString CollectionItemRenderer::pictureName() const {
    if (!item_) return {};
    // Takes the last path segment up to its first dot: "items/rome_1.png" gives "rome_1", and
    // "items/rome.v2.png" gives "rome".
    const QString file = item_->imageUrl.section(u'/', -1);
    return file.section(u'.', 0, 0);
}

void CollectionItemRenderer::showPicture() { picture_.show(part(QStringLiteral("irContent")), owned()); }

void CollectionItemRenderer::touch() {
    if (!item_) return;
    // The model is set before the event goes out, so a listener that reads the selection finds
    // this item.
    if (postcardModel) postcardModel->setSelectedCollectionItem(item_);
    dispatch(std::make_shared<PostcardEvent>(PostcardEvent::SELECTED, item_));
    UIButton::playClick();
}

void CollectionItemRenderer::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    // An item set before the skin came found no parts to fill. Setting it again fills them, and
    // the unchanged address causes no second request.
    if (item_) setItem(item_);
}

}  // namespace caldmere
