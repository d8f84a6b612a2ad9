/*
 * Pages a friend list onto four tiles, turns tile and pop-over taps into events, and on a phone
 * slides the dock in and out as a drawer. openPage() copies one page of the stored list,
 * showPage() hands it to the tiles, and a deferred call sets the arrows unless a newer page or
 * clear() has cancelled it. setFriends() merely stores, so refreshList() or openPage() must follow
 * before a new list shows. A skin may arrive after the data, so the skinAttached() methods here
 * apply what is already held. Pop-over and drawer both close through a window-wide press watch.
 */
#include "features/friends/views/FriendsDockViews.h"

#include "assets/util/URLParamUtil.h"
#include "core/events/FriendsEvent.h"
#include "core/records/FriendDTO.h"
#include "features/startup/util/FBSupport.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "platform/ErrorBarrier.h"
#include "ui/MainViewManager.h"
#include "ui/buttons/UIButton.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>
#include <cmath>

namespace caldmere {

namespace {
// std::any gives a value back only as the exact type put in, so the entry goes in as a pointer to
// its DTO base. An invite slot yields an empty any.
std::any entryData(const std::shared_ptr<SocialNetworkFriendDTO>& entry) {
    if (!entry) return {};
    return std::shared_ptr<DTO>(entry);
}
}  // namespace

// Presses on the window --------------------------------------------------------------------------

StagePressWatch::StagePressWatch(QQuickItem* inside, std::function<void()> onOutside)
    : inside_(inside), onOutside_(std::move(onOutside)) {}

// The window is looked up at each start, because an item has one only while it is in a scene.
// Stopping first takes the filter off the window watched before.
void StagePressWatch::start() {
    stop();
    window_ = inside_ ? inside_->window() : nullptr;
    if (window_) window_->installEventFilter(this);
}

void StagePressWatch::stop() {
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
}

bool StagePressWatch::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        QPointF at;
        if (event->type() == QEvent::MouseButtonPress)
            at = static_cast<QMouseEvent*>(event)->scenePosition();
        else if (event->type() == QEvent::TouchBegin && !static_cast<QTouchEvent*>(event)->points().isEmpty())
            at = static_cast<QTouchEvent*>(event)->points().first().scenePosition();
        else
            return QObject::eventFilter(watched, event);
        // Both points are in scene coordinates, so the press is mapped into the item before the
        // test. A hidden item counts as not pressed, whatever the position.
        const bool within = inside_ && inside_->isVisible() && inside_->contains(inside_->mapFromScene(at));
        if (!within && onOutside_) onOutside_();
        // The base filter returns false, so the press still reaches whatever lies under it.
        return QObject::eventFilter(watched, event);
    });
}

// A tile ---------------------------------------------------------------------------------------

FriendsDockItemRenderer::FriendsDockItemRenderer(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("FriendsDockItemRendererSkin"));
}

// Old sizes are dropped before the new ones are added, so neither name occurs twice:
// width=200&type=large becomes type=large&width=55&height=55. The check for an empty API address
// matters because every string starts with an empty one.
QString FriendsDockItemRenderer::pictureAddress(const QString& avatarUrl) {
    URLParamUtil url(avatarUrl);
    const QString graph = FBSupport::FACEBOOK_API_URL();
    if (graph.isEmpty() || !url.base().startsWith(graph) || !url.base().endsWith(QLatin1String("/picture")))
        return avatarUrl;
    URLParamUtil::Parameters kept;
    for (const auto& pair : url.parameters())
        if (pair.first != QLatin1String("width") && pair.first != QLatin1String("height")) kept.append(pair);
    kept.append({QStringLiteral("width"), QStringLiteral("55")});
    kept.append({QStringLiteral("height"), QStringLiteral("55")});
    url.setParameters(kept);
    return url.combinedURL();
}

// Three cases follow: no entry gives background 2 with the caption, an in-app friend gives the
// level and online mark, and another network friend gives a picture with the caption. The player's
// own tile is an in-app one with background 3 and no online mark. The one signal comes last, so
// bindings never read a half-filled tile.
void FriendsDockItemRenderer::setData(std::shared_ptr<SocialNetworkFriendDTO> entry) {
    entry_ = std::move(entry);
    // Reset: nothing of the last entry stays.
    captionVisible_ = false;
    onlineVisible_ = false;
    levelVisible_ = false;
    pictureUrl_.clear();
    backgroundFrame_ = 1;
    level_ = 0;
    if (!entry_) {
        backgroundFrame_ = 2;
        captionVisible_ = true;
    } else if (auto inApp = std::dynamic_pointer_cast<FriendDTO>(entry_); inApp && inApp->inAppFriend) {
        onlineFrame_ = inApp->online ? 1 : 2;
        onlineVisible_ = true;
        level_ = inApp->level;
        levelVisible_ = true;
        pictureUrl_ = inApp->avatarUrl.isEmpty() ? QString() : pictureAddress(inApp->avatarUrl);
        if (inApp->isMe) {
            onlineVisible_ = false;
            backgroundFrame_ = 3;
        }
    } else {
        captionVisible_ = true;
        pictureUrl_ = entry_->avatarUrl.isEmpty() ? QString() : pictureAddress(entry_->avatarUrl);
    }
    Q_EMIT drawn();
}

QString FriendsDockItemRenderer::friendName() const { return entry_ ? entry_->name : QString(); }

void FriendsDockItemRenderer::click() {
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::DOCK_ITEM_SELECTED, entryData(entry_)));
}

// The pop-over ---------------------------------------------------------------------------------

FriendsControllerComponent::FriendsControllerComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent), watch_(std::make_unique<StagePressWatch>(this, [this] { hide(); })) {
    setSkinName(QStringLiteral("FriendsControllerSkin"));
    setVisible(false);
}

FriendsControllerComponent::~FriendsControllerComponent() { watch_->stop(); }

// show() may have run before the skin was there, with no tile to fill; the friend it kept is drawn
// now.
void FriendsControllerComponent::skinAttached() {
    if (auto* tile = part<FriendsDockItemRenderer>(QStringLiteral("friendInfo")); tile && friend_)
        tile->setData(friend_);
}

// The content is set before the item turns visible, and the watch starts last. Calling it again
// while open swaps the friend and restarts the watch.
void FriendsControllerComponent::show(std::shared_ptr<FriendDTO> friendRecord) {
    friend_ = std::move(friendRecord);
    if (auto* tile = part<FriendsDockItemRenderer>(QStringLiteral("friendInfo"))) tile->setData(friend_);
    setCanGift(friend_ && friend_->canGift);
    Q_EMIT friendChanged();
    setVisible(true);
    watch_->start();
}

// The friend is kept, so shownFriend() still answers after the pop-over has closed.
void FriendsControllerComponent::hide() {
    watch_->stop();
    setVisible(false);
}

void FriendsControllerComponent::setCanGift(bool value) {
    if (value == canGift_) return;
    canGift_ = value;
    Q_EMIT canGiftChanged();
}

QString FriendsControllerComponent::friendName() const { return friend_ ? friend_->name : QString(); }

void FriendsControllerComponent::openInventory() {
    if (friend_) MainViewManager::showFriendsProfileAccount(friend_->id);
}

void FriendsControllerComponent::sendGift() {
    if (!friend_) return;
    dispatchViewEvent(std::make_shared<FriendsEvent>(FriendsEvent::GIFT_FRIEND_CLICK, friend_));
}

// The dock -------------------------------------------------------------------------------------

FriendsDockComponent::FriendsDockComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(isPhone() ? QStringLiteral("PhoneFriendsDockComponentSkin")
                          : QStringLiteral("FriendsDockComponentSkin"));
}

void FriendsDockComponent::postConstructDispatch() {
    // May be null; openPage() then settles the arrows at once instead of deferring.
    clock_ = findMapped<Clock>(Injector::current());
    AbstractSkinnableComponent::postConstructDispatch();
}

void FriendsDockComponent::skinAttached() {
    leftArrow_ = part<UIButton>(QStringLiteral("leftArrow"));
    rightArrow_ = part<UIButton>(QStringLiteral("rightArrow"));
    giftButton_ = part<UIButton>(QStringLiteral("giftButton"));
    controller_ = part<FriendsControllerComponent>(QStringLiteral("friendsController"));
    if (leftArrow_) connectGuarded(leftArrow_, &UIButton::uiClick, this, [this] { previousPage(); });
    if (rightArrow_) connectGuarded(rightArrow_, &UIButton::uiClick, this, [this] { nextPage(); });
    if (giftButton_)
        connectGuarded(giftButton_, &UIButton::uiClick, this,
                       [this] { dispatch(std::make_shared<FriendsEvent>(FriendsEvent::SHOW_SEND_GIFT_POPUP)); });
    // A page opened before the skin arrived had no tiles or arrows to act on, so both steps are
    // repeated here.
    showPage();
    settleArrows();
}

// A tile the skin lacks is left out rather than returned as null, so callers can use each pointer
// without a test.
std::vector<FriendsDockItemRenderer*> FriendsDockComponent::tiles() const {
    std::vector<FriendsDockItemRenderer*> found;
    for (int i = 0; i < ITEMS_PER_PAGE; ++i)
        if (auto* tile = part<FriendsDockItemRenderer>(QStringLiteral("dockTile%1").arg(i))) found.push_back(tile);
    return found;
}

void FriendsDockComponent::openPage(int page) {
    // Rounds up: 9 friends give (9 + 3) / 4 = 3 pages, and none give 0.
    const int count = int((friends_.size() + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE);
    // The arrows step only to a page that exists; refreshList always opens the first.
    if (page != 1 && (page < 1 || page > count)) return;
    pageNumber_ = page;
    pageCount_ = count;
    dataProvider_.clear();
    // Page 3 of 9 friends starts at index 8 and stops at the end of the list, so it holds one
    // entry.
    for (std::size_t i = std::size_t((page - 1) * ITEMS_PER_PAGE);
         i < friends_.size() && i < std::size_t(page * ITEMS_PER_PAGE); ++i)
        dataProvider_.push_back(friends_[i]);
    isFirstPage_ = page == 1;
    isLastPage_ = page == pageCount_;
    showPage();
    Q_EMIT pageChanged();
    // Each opened page takes a new number, and a deferred call acts only if its own is still the
    // latest. Two quick page turns thus settle the arrows once, for the second page.
    const int ticket = ++settleTicket_;
    // The dock may be destroyed before the deferred call runs; the guarded pointer is then null.
    QPointer<FriendsDockComponent> self(this);
    const auto settle = [self, ticket] {
        if (self && self->settleTicket_ == ticket) self->settleArrows();
    };
    if (clock_)
        clock_->defer(ARROWS_SETTLE_MS, settle);
    else
        settle();
}

void FriendsDockComponent::showPage() {
    const auto shown = tiles();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Visibility goes by position and not by whether the entry is null, since a null entry is
        // an invite slot that has to be seen.
        shown[i]->setVisible(i < dataProvider_.size());
        if (i < dataProvider_.size()) shown[i]->setData(dataProvider_[i]);
    }
}

void FriendsDockComponent::settleArrows() {
    if (dataProvider_.empty()) return;
    // On page 1 of 3 only the right arrow stays, on page 2 both, on page 3 only the left.
    setArrowVisible(leftArrow_, !isFirstPage_);
    setArrowVisible(rightArrow_, !isLastPage_);
}

void FriendsDockComponent::setArrowVisible(UIButton* arrow, bool visible) {
    if (!arrow) return;
    // The arrow's picture goes with it.
    QQuickItem* holder = arrow->parentItem() && arrow->parentItem() != skin() ? arrow->parentItem() : arrow;
    // An arrow lying directly in the skin is hidden by itself, as hiding its parent would hide the
    // whole dock.
    holder->setVisible(visible);
}

void FriendsDockComponent::refreshList() {
    setArrowVisible(leftArrow_, true);
    setArrowVisible(rightArrow_, true);
    openPage(1);
}

void FriendsDockComponent::openFriendController(std::shared_ptr<FriendDTO> friendRecord) {
    if (controller_) controller_->show(std::move(friendRecord));
}

void FriendsDockComponent::clear() {
    // Cancels a pending settling, which belongs to a page no longer shown. The stored friends
    // stay, so refreshList() can bring them back.
    ++settleTicket_;
    dataProvider_.clear();
    showPage();
    setArrowVisible(leftArrow_, false);
    setArrowVisible(rightArrow_, false);
}

void FriendsDockComponent::setShowBackground(bool value) {
    if (value == showBackground_) return;
    showBackground_ = value;
    Q_EMIT showBackgroundChanged();
}

// activate() reads the offset when the drawer opens; a change made while it is open does not move
// the dock from here.
void FriendsDockComponent::setPhoneXOffset(int value) {
    if (value == phoneXOffset_) return;
    phoneXOffset_ = value;
    Q_EMIT phoneXOffsetChanged();
}

// The phone's drawer ---------------------------------------------------------------------------

namespace {
// Lists the living drawers so that isActive() can find the one holding a dock. Constructor and
// destructor keep it up to date.
std::vector<QPointer<PhoneFriendsDockComponent>>& drawers() {
    static std::vector<QPointer<PhoneFriendsDockComponent>> all;
    return all;
}
}  // namespace

PhoneFriendsDockComponent::PhoneFriendsDockComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent), watch_(std::make_unique<StagePressWatch>(nullptr, [this] { close(); })) {
    setSkinName(QStringLiteral("PhoneFriendsDockSkin"));
    drawers().emplace_back(this);
}

PhoneFriendsDockComponent::~PhoneFriendsDockComponent() {
    watch_->stop();
    std::erase_if(drawers(), [this](const auto& drawer) { return !drawer || drawer == this; });
}

bool PhoneFriendsDockComponent::isActive(const FriendsDockComponent* dock) {
    for (const auto& drawer : drawers())
        if (drawer && dock && drawer->wrappedDock() == dock) return true;
    return false;
}

void PhoneFriendsDockComponent::setWrappedDock(FriendsDockComponent* dock) {
    // Setting the same dock again must not replace the watch, which may be running for an open
    // drawer.
    if (dock == dock_) return;
    dock_ = dock;
    // Presses beside the dock close the drawer.
    watch_ = std::make_unique<StagePressWatch>(dock, [this] { close(); });
    wrap();
    Q_EMIT wrappedDockChanged();
}

void PhoneFriendsDockComponent::skinAttached() {
    // Wrapping moves the drawer, and the tab's place is worked out from the drawer's x, so it has
    // to come first.
    wrap();
    placeTabPart();
}

// The window's size is known only from here on; until then placeTab() counts with the design size.
void PhoneFriendsDockComponent::addedToStage() { placeTabPart(); }

void PhoneFriendsDockComponent::placeTabPart() {
    if (QQuickItem* tab = part(QStringLiteral("activateTab"))) placeTab(tab->width());
}

// Needs both the dock and the skin's group, which can come in either order. It is called on the
// arrival of each and does nothing until the second is there.
void PhoneFriendsDockComponent::wrap() {
    QQuickItem* group = part(QStringLiteral("wrapGroup"));
    if (!dock_ || !group) return;
    dock_->setParentItem(group);
    dock_->setPosition(QPointF(0, 0));
    dock_->setShowBackground(false);
    // A closed drawer's dock takes no input; activate() enables it again.
    dock_->setEnabled(false);
    // The group stays shown: the dock lies beyond the right edge, and its own visibility is the
    // lobby's to set.
    setPosition(QPointF(DESIGN_WIDTH, DRAWER_Y));
    setZ(100);
}

// The result is relative to the drawer. With a 1200 by 960 window the scale is 2 and 600 design
// units are visible, from 100 to 700. For a drawer at 800 and a tab 50 wide, x = 100 + (600 - 800)
// - 50 = -150, so the tab spans 650 to 700. At a scale of 1 or less the full design width counts
// as visible.
void PhoneFriendsDockComponent::placeTab(qreal tabWidth) {
    QQuickWindow* stage = window();
    const double height = stage ? stage->height() : DESIGN_HEIGHT;
    const double width = stage ? stage->width() : DESIGN_WIDTH;
    const double scale = height / DESIGN_HEIGHT;
    const double visible = scale > 1 ? width / scale : DESIGN_WIDTH;
    const int x = int(std::floor((DESIGN_WIDTH - visible) * 0.5 + (visible - this->x()) - tabWidth));
    if (x == tabX_) return;
    tabX_ = x;
    Q_EMIT tabXChanged();
}

void PhoneFriendsDockComponent::activate() {
    if (open_ || !dock_ || !dock_->isVisible()) return;
    // The -800 cancels the drawer's own x of 800; an offset of 20 gives -780, leaving the dock 20
    // in from the left.
    dock_->setX(-DESIGN_WIDTH + dock_->phoneXOffset());
    dock_->setShowBackground(true);
    dock_->setEnabled(true);
    open_ = true;
    Q_EMIT openChanged();
    watch_->start();
}

// Undoes activate() step by step. The dock may already be gone, and the drawer still has to be
// marked closed.
void PhoneFriendsDockComponent::close() {
    if (!open_) return;
    watch_->stop();
    if (dock_) {
        dock_->setX(0);
        dock_->setShowBackground(false);
        dock_->setEnabled(false);
    }
    open_ = false;
    Q_EMIT openChanged();
}

}  // namespace caldmere
