/*
 * Shows friends as tiles and turns the ticked ones into one service event. A popup's setup() takes
 * a collection from the friends model found in postConstructDispatch(), and showFriends() stores
 * its entries and lays out the tiles. The tick lives in the friend's own record, not in the tile,
 * so it outlasts searches and reused tiles. A tap flips that flag first and then reaches the popup
 * through onTileToggled(), which brings the count up to date. Sending asks the collection for its
 * ticked friends, dispatches the event and closes the popup.
 */
#include "features/friends/views/FriendPickerViews.h"

#include "core/contracts/IFriendsModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/FriendsEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/models/FriendsCollection.h"
#include "core/models/GiftsCollection.h"
#include "core/models/InvitableFriendsCollection.h"
#include "core/records/GiftDTO.h"
#include "core/records/JsonRead.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "ui/MadeAsQml.h"

namespace caldmere {

namespace {
// The popups close right after dispatching, so the service's answer has nothing left here to
// update.
const auto ignoreResult = [](const Json&) {};
const auto ignoreFault = [](const ServiceFault&) { return QString(); };

// Pairs each friend with a raw Bindable pointer to the same object; the shared pointer beside it
// keeps that pointer valid. Null friends are dropped here, which is why the counting loops can use
// entry.first without a check.
template <class Friend>
std::vector<FriendPickerPopup::FriendsPopupEntry> entriesOf(const std::vector<std::shared_ptr<Friend>>& list) {
    std::vector<FriendPickerPopup::FriendsPopupEntry> entries;
    for (const auto& entry : list)
        if (entry) entries.emplace_back(entry, entry.get());
    return entries;
}
}  // namespace

// A tile ---------------------------------------------------------------------------------------

InviteFriendItemRenderer::InviteFriendItemRenderer(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("InviteFriendItemRendererSkin"));
}

void InviteFriendItemRenderer::setFriend(std::shared_ptr<IFriendIR> entry, Bindable* bindable) {
    // The same friend again keeps the running watch and raises no signal, which spares the tiles
    // that a new filtering leaves in place.
    if (entry == friend_) return;
    friend_ = std::move(entry);
    // Emptied before subscribing, so that a friend given without a bindable does not leave the
    // tile watching the previous one.
    watch_ = {};
    // The tick follows the friend's flag, whoever changes it.
    if (bindable)
        watch_ = bindable->onPropertyChange([this](const PropertyChangeEvent& change) {
            if (change.property == QLatin1String("selected")) Q_EMIT friendChanged();
        });
    Q_EMIT friendChanged();
}

void InviteFriendItemRenderer::click() {
    if (!friend_) return;
    // The flag is flipped before anything is announced, because the popups read isSelected() while
    // handling toggled() and need the new value.
    friend_->setSelected(!friend_->isSelected());
    Q_EMIT friendChanged();
    Q_EMIT toggled();
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::INVITE_FRIEND_ITEM_RENDERER_CLICK, friend_));
}

// The shared grid ------------------------------------------------------------------------------

FriendPickerPopup::FriendPickerPopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {}

void FriendPickerPopup::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    // The old tiles belong to the previous skin's grid. Emptying the list makes layoutTiles()
    // build new ones in the new grid from the entries, which outlast a change of skin.
    tiles_.clear();
    layoutTiles();
}

void FriendPickerPopup::showFriends(std::vector<FriendsPopupEntry> shown) {
    dataProvider_ = std::move(shown);
    layoutTiles();
    Q_EMIT countsChanged();
}

void FriendPickerPopup::setSelectedCount(int count) {
    if (count == selectedCount_) return;
    selectedCount_ = count;
    Q_EMIT countsChanged();
}

void FriendPickerPopup::setReady() {
    ready_ = true;
    Q_EMIT countsChanged();
}

// Tiles are kept from one filtering to the next and the spare ones hidden.
void FriendPickerPopup::layoutTiles() {
    QQuickItem* grid = part(QStringLiteral("friendList"));
    // Without a skin there is no grid yet; the entries stay stored and skinAttached() lays them
    // out later.
    if (!grid) return;
    // Runs to the larger of the two sizes, so it both adds and hides. With 5 tiles and 8 friends,
    // tiles 5 to 7 are made; with 5 tiles and 3 friends, tiles 3 and 4 are hidden.
    for (std::size_t i = 0; i < std::max(tiles_.size(), dataProvider_.size()); ++i) {
        if (i == tiles_.size()) {
            auto* tile = new InviteFriendItemRenderer();
            completeAsQml(tile);
            if (QQuickItem* skin = tile->skin()) tile->setSize(QSizeF(skin->implicitWidth(), skin->implicitHeight()));
            tile->setObjectName(QStringLiteral("friendTile%1").arg(i));
            tile->setParentItem(grid);
            // Gone with the list when the skin goes, not only let go of.
            tile->setParent(grid);
            connectGuarded(tile, &InviteFriendItemRenderer::toggled, this, [this, tile] { onTileToggled(*tile); });
            tiles_.emplace_back(tile);
        }
        InviteFriendItemRenderer* tile = tiles_[i];
        // The pointer turns null by itself once its tile is destroyed, and such a slot is passed
        // over.
        if (!tile) continue;
        const bool shown = i < dataProvider_.size();
        if (shown) tile->setFriend(dataProvider_[i].first, dataProvider_[i].second);
        tile->setVisible(shown);
    }
}

std::vector<InviteFriendItemRenderer*> FriendPickerPopup::tiles() const {
    std::vector<InviteFriendItemRenderer*> shown;
    // The first tiles match the entries by position, and the rest are hidden spares. Both bounds
    // are needed because entries can be stored before a skin has given them tiles.
    for (std::size_t i = 0; i < dataProvider_.size() && i < tiles_.size(); ++i)
        if (tiles_[i]) shown.push_back(tiles_[i]);
    return shown;
}

// The invite popup -----------------------------------------------------------------------------

InviteFriendsPopupComponent::InviteFriendsPopupComponent(QQuickItem* parent) : FriendPickerPopup(parent) {
    setSkinName(QStringLiteral("InviteFriendsPopupComponentSkin"));
}

void InviteFriendsPopupComponent::postConstructDispatch() {
    // Looked up here because setup() returns without doing anything while there is no model.
    friendsModel_ = findMapped<IFriendsModel>(Injector::current());
    FriendPickerPopup::postConstructDispatch();
}

void InviteFriendsPopupComponent::setup() {
    if (!friendsModel_) return;
    friendsCollection_ = friendsModel_->invitableFriends();
    const auto all = entriesOf(friendsCollection_->friends());
    // Set before showFriends(), whose countsChanged also announces the total. Null friends are not
    // counted, since entriesOf() has dropped them.
    totalCount_ = int(all.size());
    showFriends(all);
    setReady();
}

// Steps the count by one instead of counting the grid, which may be filtered. The flag is already
// flipped: with 4 ticked, unticking one gives 3, even if the search shows just that tile.
void InviteFriendsPopupComponent::onTileToggled(InviteFriendItemRenderer& tile) {
    if (!tile.friendEntry()) return;
    // The count is of the whole list, whatever the search hides.
    setSelectedCount(selectedCount() + (tile.friendEntry()->isSelected() ? 1 : -1));
}

void InviteFriendsPopupComponent::onSelectMaxButtonClick() {
    if (!friendsCollection_) return;
    // The full list is put back first, so the count below covers the whole collection and not the
    // last search's result.
    showFriends(entriesOf(friendsCollection_->friends()));
    // The new state follows maxSelected_, not the present ticks. It starts false, so the first
    // press ticks everyone, including those already ticked by hand, and the next press clears
    // everyone.
    for (const auto& entry : friendsCollection_->friends())
        if (entry) entry->setSelected(!maxSelected_);
    maxSelected_ = !maxSelected_;
    int count = 0;
    for (const auto& entry : friendsListDataProvider())
        if (entry.first->isSelected()) ++count;
    setSelectedCount(count);
}

void InviteFriendsPopupComponent::onSearchInputChange(const QString& text) {
    if (friendsCollection_) showFriends(entriesOf(friendsCollection_->search(text)));
}

void InviteFriendsPopupComponent::onInviteClick() {
    if (!friendsCollection_) return;
    // Asks the collection rather than the tiles, as the grid may be showing a search result.
    const auto chosen = friendsCollection_->selectedFriends();
    if (chosen.empty()) return;
    // A player of the partner network invites by name.
    const bool byName = profileModel() && profileModel()->isTavloUser();
    // One list serves both cases and is joined by commas, so ids 7 and 9 are sent as "7,9".
    // Without a profile model the ids are used.
    QStringList ids;
    for (const auto& entry : chosen) ids << (byName ? entry->name : entry->id);
    dispatch(std::make_shared<ServiceEvent>(ServiceEvent::INVITE_FRIENDS, ids.join(u','), ignoreResult, ignoreFault));
    close();
}

// The gift-type selector -----------------------------------------------------------------------

GiftsSelectorComponent::GiftsSelectorComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("GiftsSelectorComponentSkin"));
}

void GiftsSelectorComponent::postConstructDispatch() {
    friendsModel_ = findMapped<IFriendsModel>(Injector::current());
    AbstractSkinnableComponent::postConstructDispatch();
    // The selector sets itself up, once the model has been looked up and the base class has done
    // its part.
    setup();
}

void GiftsSelectorComponent::setup() {
    // The amount is stored in the gift's items under the gift type's own name. A missing model,
    // gift or amount gives 0.
    const auto amountOf = [this](const QString& type) {
        const auto gift = friendsModel_ ? friendsModel_->giftsCollection()->getGiftByType(type) : nullptr;
        const Json* amount = gift ? jsonread::present(gift->items, type.toStdString().c_str()) : nullptr;
        return amount ? loose::toInt32(loose::toNumber(*amount)) : 0;
    };
    tokensAmount_ = amountOf(GiftDTO::TOKEN_GIFT);
    keysAmount_ = amountOf(GiftDTO::KEY_GIFT);
    powerUpsAmount_ = amountOf(GiftDTO::POWERUP_GIFT);
    Q_EMIT amountsChanged();
    // Comes after the amounts, so whoever hears of the selection can already read them. If tokens
    // are still chosen from an earlier setup, nothing is announced again.
    setSelectedType(GiftDTO::TOKEN_GIFT);
}

void GiftsSelectorComponent::setSelectedType(const QString& type) {
    if (type == selectedType_) return;
    // Stored before the signal and the event, so listeners that read selectedType() get the new
    // type. The type itself is not checked here; onClickHandler() does that for taps.
    selectedType_ = type;
    Q_EMIT selectionChanged();
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::GIFT_TYPE_SELECTED, type));
}

void GiftsSelectorComponent::onClickHandler(const QString& type) {
    // The chosen tile takes no taps; the others choose their type.
    if (type == selectedType_) return;
    // Taps can choose just the three types that have a tile; other text is ignored.
    if (type != GiftDTO::TOKEN_GIFT && type != GiftDTO::KEY_GIFT && type != GiftDTO::POWERUP_GIFT) return;
    setSelectedType(type);
}

// The send-gift popup --------------------------------------------------------------------------

SendGiftPopupComponent::SendGiftPopupComponent(QQuickItem* parent) : FriendPickerPopup(parent) {
    setSkinName(QStringLiteral("SendGiftPopupComponentSkin"));
}

void SendGiftPopupComponent::postConstructDispatch() {
    friendsModel_ = findMapped<IFriendsModel>(Injector::current());
    FriendPickerPopup::postConstructDispatch();
}

void SendGiftPopupComponent::skinAttached() { FriendPickerPopup::skinAttached(); }

GiftsSelectorComponent* SendGiftPopupComponent::giftsSelector() const {
    return part<GiftsSelectorComponent>(QStringLiteral("giftsSelector"));
}

void SendGiftPopupComponent::setup() {
    if (!friendsModel_) return;
    friendsCollection_ = friendsModel_->giftableFriends();
    showFriends(entriesOf(friendsCollection_->friends()));
    // Friends may come with their flag already set, so the count is taken from the list instead of
    // assumed to be 0.
    recount();
    setReady();
}

// Counts the ticks among the entries now shown, so it must run after each change of the list or of
// a flag. If a search shows 3 friends and 2 of them are ticked, the result is 2.
void SendGiftPopupComponent::recount() {
    int count = 0;
    for (const auto& entry : friendsListDataProvider())
        if (entry.first->isSelected()) ++count;
    setSelectedCount(count);
}

void SendGiftPopupComponent::onTileToggled(InviteFriendItemRenderer&) { recount(); }

void SendGiftPopupComponent::onSelectMaxButtonClick() {
    if (!friendsCollection_) return;
    showFriends(entriesOf(friendsCollection_->friends()));
    recount();
    for (const auto& entry : friendsCollection_->friends())
        if (entry) entry->setSelected(!maxSelected_);
    maxSelected_ = !maxSelected_;
    // Has to follow the loop, as it reads the flags the loop has just set.
    recount();
}

void SendGiftPopupComponent::onSearchInputChange(const QString& text) {
    if (!friendsCollection_) return;
    showFriends(entriesOf(friendsCollection_->search(text)));
    // Only the ticked friends the search shows are counted; hidden ones stay ticked.
    recount();
}

void SendGiftPopupComponent::onSendClick() {
    if (!friendsCollection_) return;
    const auto chosen = friendsCollection_->selectedFriends();
    if (chosen.empty()) return;
    // Filled together in one pass, so the same position in each list means the same friend. That
    // order must be kept, since the lists are sent as separate comma-joined texts.
    QStringList facebookIds, inAppIds, names;
    for (const auto& entry : chosen) {
        // A friend who plays is known to Facebook by `facebookId`; one who does not has it as `id`.
        facebookIds << (entry->inAppFriend ? entry->facebookId : entry->id);
        inAppIds << entry->id;
        names << entry->name;
    }
    const GiftsSelectorComponent* selector = giftsSelector();
    // A skin without a selector part still sends a gift, of the coin type.
    const QString type = selector ? selector->selectedType() : GiftDTO::COIN_GIFT;
    const Json request{{"recipientsFbIds", toStd(facebookIds.join(u','))},
                       {"recipientsInAppIds", toStd(inAppIds.join(u','))},
                       {"userNames", toStd(names.join(u','))},
                       {"giftType", toStd(type)}};
    dispatch(std::make_shared<ServiceEvent>(ServiceEvent::SEND_GIFT, request, ignoreResult, ignoreFault));
    close();
}

}  // namespace caldmere
