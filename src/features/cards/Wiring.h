#pragma once
// The cards feature's rows of the context's tables: the cards and called-numbers models, the deal
// and each called number, and the card views.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace cards {

void mapModels(Injector& injector);
// The bingo and number calls that the broker sends.
void mapCalledNumbers(CommandMap& commandMap);
// The cards that the server gives the player.
void mapReceivedCards(CommandMap& commandMap);
// Another player's power-up notice.
void mapUsedPowerUp(CommandMap& commandMap);
// The bulk call of numbers and the play-again on a card.
void mapBulkCallAndPlayAgain(CommandMap& commandMap);
// The cards' fix and their purchase.
void mapFixAndPurchaseCards(CommandMap& commandMap);
// The next-balls power-up.
void mapNextBallsPowerUp(CommandMap& commandMap);
// The card; the card views' QML types too.
void mapCard(MediatorMap& mediatorMap);
// The room's game view.
void mapGameView(MediatorMap& mediatorMap);
// The called numbers' history.
void mapHistory(MediatorMap& mediatorMap);
// The called numbers' scroll.
void mapNumberScroll(MediatorMap& mediatorMap);
// The developer card panel, when the build carries it; its QML types too.
void mapDebugAndAlert(MediatorMap& mediatorMap);

}  // namespace cards
}  // namespace caldmere
