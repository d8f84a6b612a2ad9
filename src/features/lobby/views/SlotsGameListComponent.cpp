/*
 * Pages through the classic slot machines three at a time and hands each visible one to an item of
 * the skin. Arrow presses and refreshData() go through openPage(), which cuts the page out of the
 * lobby's rooms and passes it to setDataProvider(), and that fills the items. The page number, the
 * rooms shown and the items live apart, so the skin may arrive before or after the data.
 */
#include "features/lobby/views/SlotsGameListComponent.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/ILobbyModel.h"
#include "features/lobby/views/ClassicSlotsGameIRComponent.h"
#include "platform/ErrorBarrier.h"
#include "ui/buttons/UIButton.h"

namespace caldmere {

SlotsGameListComponent::SlotsGameListComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("SlotsGameListSkin"));
}

void SlotsGameListComponent::skinAttached() {
    leftArrow_ = part<UIButton>(QStringLiteral("leftArrow"));
    rightArrow_ = part<UIButton>(QStringLiteral("rightArrow"));
    if (leftArrow_) connectGuarded(leftArrow_, &UIButton::uiClick, this, [this] { openPage(page_ - 1); });
    if (rightArrow_) connectGuarded(rightArrow_, &UIButton::uiClick, this, [this] { openPage(page_ + 1); });
    // The list is rebuilt from the attached skin, so a second attachment leaves no items of the
    // earlier one; rooms set before the skin came are shown by the fillItems() below.
    items_.clear();
    for (int i = 0; i < ITEMS_PER_PAGE; ++i)
        items_.emplace_back(part<ClassicSlotsGameIRComponent>(QStringLiteral("item%1").arg(i)));
    fillItems();
}

void SlotsGameListComponent::openPage(int page) {
    // Kept before the checks, so that a page asked for while the lobby is not there is opened by
    // the next refreshData().
    page_ = page;
    if (!BuildConstants::current().isClassicSlotsEnabled || !lobbyModel()) return;
    const LobbyPtr lobby = lobbyModel()->getLobbyByType(LobbyVO::SLOTS_CLASSIC);
    if (!lobby) return;
    const std::vector<GameRoomPtr>& machines = lobby->gameRooms();
    const int count = int(machines.size());
    // Rounds up: four machines make (4 + 2) / 3 = 2 pages. Page 2 would start at index 3, and 3 +
    // 3 is more than 4, so it starts at 1 and shows indexes 1 to 3.
    pageCount_ = (count + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE;
    int first = (page - 1) * ITEMS_PER_PAGE;
    // A short page shows the last three machines instead.
    if (first < 0 || first + ITEMS_PER_PAGE > count) first = std::max(0, count - ITEMS_PER_PAGE);
    const int last = std::min(count, first + ITEMS_PER_PAGE);
    setDataProvider(std::vector<GameRoomPtr>(machines.begin() + first, machines.begin() + last));
    isFirstPage_ = page == 1;
    isLastPage_ = page == pageCount_;
    Q_EMIT pageChanged();
}

void SlotsGameListComponent::refreshData() { openPage(page_); }

void SlotsGameListComponent::clear() { setDataProvider({}); }

void SlotsGameListComponent::setDataProvider(std::vector<GameRoomPtr> rooms) {
    dataProvider_ = std::move(rooms);
    fillItems();
    Q_EMIT dataProviderChanged();
}

void SlotsGameListComponent::fillItems() {
    // Items past the end of the rooms get null, so with two machines the third item is emptied and
    // not left with its old room.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]) items_[i]->setRoom(i < dataProvider_.size() ? dataProvider_[i] : nullptr);
}

}  // namespace caldmere
