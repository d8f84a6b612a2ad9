/*
 * Works out which active cards a called number completes. cards() turns a deal into lists of
 * numbers once, and numberCalled() tests those lists against each card's daubed numbers. An
 * instant-win number claims at once, a blackout room asks for the whole card, and otherwise one
 * covered pattern is enough. The result leaves as an event; the manager daubs nothing itself.
 */
#include "features/round/boosts/AutoBingoManager.h"

#include "core/contracts/ILobbyModel.h"
#include "core/events/BGameEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/CardVO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"

#include <algorithm>
#include <set>

namespace caldmere {

// Columns come first, then rows, the two diagonals and the corners: a five by five card gives 5 +
// 5 + 2 + 1 = 13 patterns.
std::vector<AutoBingoManager::Pattern> AutoBingoManager::patternsOf(const Json& columns) {
    std::vector<Pattern> patterns;
    std::vector<qint32> flat;
    std::size_t n = 0;
    jsonread::forEachEntry(columns, [&](const Json& column) {
        Pattern line;
        jsonread::forEachEntry(column,
                               [&](const Json& cell) { line.push_back(loose::toInt32(loose::toNumber(cell))); });
        flat.insert(flat.end(), line.begin(), line.end());
        patterns.push_back(std::move(line));
        ++n;
    });
    // Rows and diagonals read the columns flattened one after the other, n to a column.
    const auto at = [&](std::size_t column, std::size_t row) {
        // With five columns, column 2 and row 3 give 2 * 5 + 3 = 13. The card is taken as square,
        // since n counts the columns and serves as their height too.
        const std::size_t index = column * n + row;
        return index < flat.size() ? flat[index] : -1;
    };
    // The lines below use n - 1, and as n is unsigned a zero would wrap to a huge index.
    if (n == 0) return patterns;
    for (std::size_t row = 0; row < n; ++row) {
        Pattern line;
        for (std::size_t column = 0; column < n; ++column) line.push_back(at(column, row));
        patterns.push_back(std::move(line));
    }
    Pattern down, up;
    for (std::size_t i = 0; i < n; ++i) {
        down.push_back(at(i, i));
        up.push_back(at(i, n - 1 - i));
    }
    patterns.push_back(std::move(down));
    patterns.push_back(std::move(up));
    // For n = 5 these are the flat positions 0, 4, 24 and 20.
    patterns.push_back({at(0, 0), at(0, n - 1), at(n - 1, n - 1), at(n - 1, 0)});
    return patterns;
}

void AutoBingoManager::cards(const Json& dealtCards) {
    patterns_.clear();
    jsonread::forEachEntry(dealtCards, [this](const Json& card) {
        const Json* id = jsonread::present(card, "id");
        const Json* numbers = jsonread::member(card, "numbers");
        // The id is kept as text because numberCalled() matches it against card->id().
        patterns_.emplace_back(id ? loose::toText(*id) : QString(), patternsOf(numbers ? *numbers : Json()));
    });
}

void AutoBingoManager::numberCalled(qint32 number) {
    if (!cardsModel) return;
    const GameRoomPtr room = lobbyModel ? lobbyModel->currentGameRoom() : nullptr;
    const bool blackout = room && room->isBlackout();
    for (const auto& card : cardsModel->cards()) {
        if (!card || !card->isActive()) continue;
        const auto instantWins = card->getInstantWinNumbers();
        if (std::any_of(instantWins.begin(), instantWins.end(),
                        [number](const auto& square) { return square && square->number() == number; })) {
            dispatch(std::make_shared<BGameEvent>(BGameEvent::AUTO_BINGO,
                                                  Json{{"id", toStd(card->id())}, {"number", number}}));
            // Moves on so that a card whose pattern is completed too still sends one event.
            continue;
        }
        // The called number counts before the player daubs it, and -1 stands for the free centre.
        // A line of 3, 7, -1, 12, 15 with 3, 7 and 12 daubed is therefore covered when 15 is
        // called.
        std::set<qint32> daubed = {-1, number};
        for (const auto& square : card->getValidDaubedNumbers())
            if (square) daubed.insert(square->number());
        const auto covered = [&](const Pattern& pattern) {
            return std::all_of(pattern.begin(), pattern.end(), [&](qint32 n) { return daubed.count(n) > 0; });
        };
        // Only the card's own lines count; a blackout room is won by the whole card.
        bool bingo = false;
        if (blackout) {
            const auto squares = card->toArray(false);
            // all_of() is true for an empty range, so a card without squares is ruled out first.
            bingo = !squares.empty() && std::all_of(squares.begin(), squares.end(), [&](const auto& square) {
                return square && daubed.count(square->number()) > 0;
            });
        } else {
            for (const auto& [id, patterns] : patterns_)
                if (id == card->id()) bingo = std::any_of(patterns.begin(), patterns.end(), covered);
        }
        if (bingo)
            dispatch(std::make_shared<BGameEvent>(BGameEvent::AUTO_BINGO,
                                                  Json{{"id", toStd(card->id())}, {"number", number}}));
    }
}

}  // namespace caldmere
