#pragma once
// The cards feature's rows of the context's tables: the cards and called-numbers models, the deal
// and each called number, and the card views.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace cards {

void mapModels(Injector& injector);
// The deal, the called numbers, the room's bingos and the power-ups confirmed, from the room's channel.
void mapAMQPNotifications(CommandMap& commandMap);
// The bulk call of numbers already called, buying cards, play again, fix cards and the next balls.
void mapGameEvent(CommandMap& commandMap);
// The card views; their QML types too.
void mapGame(MediatorMap& mediatorMap);
// The developer card panel, when the build carries it; its QML types too.
void mapDebugAndAlert(MediatorMap& mediatorMap);

}  // namespace cards
}  // namespace caldmere
