/*
 * Holds the tournament's board as a full list and a short list that share the same player records.
 * Adding players or changing points touches the full list alone; refreshLeaderboard then sorts it
 * and rebuilds the short one, so it has to run before new scores show in the rows.
 */
#include "features/room/models/TournamentModel.h"

#include "core/records/JsonRead.h"
#include "core/records/TournamentPlayerDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/util/Model.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

namespace {
// Points that are no number sort below every real score.
double sortable(double points) { return std::isnan(points) ? -HUGE_VAL : points; }
}  // namespace

void TournamentModel::setState(const QString& state) {
    // Qt treats a null and an empty string as equal, so nullness is compared too. A repeated
    // starting state returns here and does not wipe players added since the first.
    if (state == state_ && state.isNull() == state_.isNull()) return;
    state_ = state;
    if (state_ == TournamentStatusDTO::STARTING_STATE) clearLeaderboards();
}

void TournamentModel::setIsInitialized(bool initialized) {
    isInitialized_ = initialized;
    // Clears even if the flag was already true, so a second load of the board starts empty as
    // well.
    if (initialized) clearLeaderboards();
}

void TournamentModel::addPlayers(const Json& players) {
    jsonread::forEachEntry(players, [this](const Json& player) {
        if (player.is_object()) addPlayer(makeDTO<TournamentPlayerDTO>(player));
    });
}

void TournamentModel::addPlayer(const std::shared_ptr<TournamentPlayerDTO>& player) {
    if (!player) return;
    // The board and a status's new players may name the same player; the later record wins.
    for (auto& entry : fullLeaderboard_) {
        if (!entry->equals(*player)) continue;
        // Only fields that the later record really carries replace the old ones; a null name or
        // avatar or non-numeric points leave what was known.
        if (!player->name.isNull()) entry->name = player->name;
        if (!player->avatarUrl.isNull()) entry->avatarUrl = player->avatarUrl;
        if (!std::isnan(player->points)) entry->setPoints(player->points);
        return;
    }
    fullLeaderboard_.push_back(player);
}

void TournamentModel::updatePointsFor(const QString& playerId, double points) {
    for (auto& entry : fullLeaderboard_) {
        if (entry->id == playerId) {
            entry->setPoints(points);
            return;
        }
    }
}

void TournamentModel::refreshLeaderboard() {
    // Tied players keep their earlier order. Comparing raw NaN values would break the ordering the
    // sort requires, hence sortable.
    std::stable_sort(fullLeaderboard_.begin(), fullLeaderboard_.end(),
                     [](const auto& a, const auto& b) { return sortable(a->points) > sortable(b->points); });
    const std::size_t shown = std::min<std::size_t>(LEADERBOARD_VISIBLE_PLACES, fullLeaderboard_.size());
    for (std::size_t i = 0; i < shown; ++i) fullLeaderboard_[i]->setPlace(qint32(i + 1));
    shortLeaderboard_.assign(fullLeaderboard_.begin(), fullLeaderboard_.begin() + std::ptrdiff_t(shown));

    const QString me = Model::userId();
    // With fewer than three rows, the whole board is already on show.
    if (me.isNull() || shown < std::size_t(LEADERBOARD_VISIBLE_PLACES)) return;
    for (std::size_t i = shown; i < fullLeaderboard_.size(); ++i) {
        if (fullLeaderboard_[i]->id != me) continue;
        fullLeaderboard_[i]->setPlace(qint32(i + 1));
        // The player's own row takes the last visible place when they rank lower: someone in tenth
        // sees places 1, 2 and 10.
        shortLeaderboard_[LEADERBOARD_VISIBLE_PLACES - 1] = fullLeaderboard_[i];
        return;
    }
}

// The state, time and pots keep their values until the next status sets them.
void TournamentModel::reset() {
    clearLeaderboards();
    isInitialized_ = false;
}

void TournamentModel::clearLeaderboards() {
    fullLeaderboard_.clear();
    shortLeaderboard_.clear();
}

}  // namespace caldmere
