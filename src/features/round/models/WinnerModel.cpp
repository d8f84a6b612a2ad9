/*
 * Builds the winner list from player and reward rows, creating the collection on first use. Both
 * add methods send their row through addVO(), which places it by rank or, for a player past the
 * shown places, at the end.
 */
#include "features/round/models/WinnerModel.h"

namespace caldmere {

WinnerListCollection& WinnerModel::dataProvider() {
    if (!dataProvider_) dataProvider_ = std::make_unique<WinnerListCollection>();
    return *dataProvider_;
}

std::shared_ptr<WinnerListVO> WinnerModel::addPlayer(const QString& name, qint32 rank, const QString& fbId,
                                                     const QString& avatarId) {
    auto row = std::make_shared<WinnerListVO>();
    row->type = WinnerListVO::PLAYER;
    row->name = name;
    row->rank = rank;
    row->fbId = fbId;
    if (!avatarId.isEmpty()) {
        row->avatarId = avatarId;
        row->useAvatar = true;
    }
    addVO(row);
    return row;
}

// The row is returned even when it was not listed: a reward past the shown places, or for a rank
// that already has a row, is left out.
std::shared_ptr<WinnerListVO> WinnerModel::addReward(qint32 rank, qint32 coins, qint32 tokens) {
    auto row = std::make_shared<WinnerListVO>();
    row->type = WinnerListVO::REWARD;
    row->rank = rank;
    row->coins = coins;
    row->tokens = tokens;
    addVO(row);
    return row;
}

void WinnerModel::addVO(const std::shared_ptr<WinnerListVO>& row) {
    if (!row) return;
    if (row->rank <= SHOWN_PLACES) {
        addVOatRank(row);
    } else if (row->type == WinnerListVO::PLAYER) {
        // The fifth row gives way when there is one; a shorter list just grows.
        dataProvider().removeItemAt(SHOWN_PLACES - 1);
        dataProvider().addItem(row);
    }
}

void WinnerModel::addVOatRank(const std::shared_ptr<WinnerListVO>& row) {
    // Ranks count from one and rows from zero, so a player of rank 3 takes over index 2.
    if (getVObyRank(row->rank)) {
        if (row->type == WinnerListVO::REWARD) return;
        dataProvider().removeItemAt(row->rank - 1);
        dataProvider().addItemAt(row, row->rank - 1);
    } else {
        dataProvider().addItem(row);
    }
}

// Gives the first row with the rank, whether player or reward, or null.
std::shared_ptr<WinnerListVO> WinnerModel::getVObyRank(qint32 rank) {
    for (const auto& row : *dataProvider().items())
        if (row && row->rank == rank) return row;
    return nullptr;
}

}  // namespace caldmere
