#pragma once
// The auto-bingo boost: after each called number, every card in play that could claim a bingo
// with it gets one AUTO_BINGO event naming the card and the number; the card view then calls.

#include "core/contracts/IAutoBingoManager.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/util/Actor.h"
#include "framework/Injector.h"

#include <vector>

namespace caldmere {

class AutoBingoManager : public Actor, public IAutoBingoManager {
public:
    using Pattern = std::vector<qint32>;

    // The deal's cards as dealt ("id", "numbers": five columns of five, -1 the free centre).
    void cards(const Json& dealtCards) override;
    void numberCalled(qint32 number) override;

    // The patterns of each card of the last deal, in deal order.
    const std::vector<std::pair<QString, std::vector<Pattern>>>& patterns() const { return patterns_; }
    // A card's columns, rows, both diagonals and the four corners.
    static std::vector<Pattern> patternsOf(const Json& columns);

private:
    InjectOptional<IGameCardsModel> cardsModel;
    InjectOptional<ILobbyModel> lobbyModel;
    std::vector<std::pair<QString, std::vector<Pattern>>> patterns_;
};

}  // namespace caldmere
