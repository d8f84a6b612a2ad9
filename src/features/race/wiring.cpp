#include "features/race/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/NumberDaubEvent.h"
#include "core/events/PowerupTargetEvent.h"
#include "core/events/RaceRoomsListEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/race/commands/RaceCommands.h"
#include "framework/CommandMap.h"

namespace caldmere::race {

void mapAMQPNotifications(CommandMap& commandMap) {
    commandMap.map<UserBoughtCardsCommand>(AMQPEvent::USER_BOUGHT_CARDS);
}

void mapGameEvent(CommandMap& commandMap) {
    commandMap.map<JoinRaceRoomCommand>(RaceRoomsListEvent::JOIN_RACE_ROOM);
    commandMap.map<NumberDaubCommand>(NumberDaubEvent::CLICK);
    commandMap.map<PowerupTargetCommand>(PowerupTargetEvent::TARGET);
}

void mapServiceEvent(CommandMap& commandMap) {
    commandMap.map<GetCitiesServiceCommand>(ServiceEvent::GET_CITIES);
    commandMap.map<JoinRoomServiceCommand>(ServiceEvent::JOIN_ROOM);
    commandMap.map<UserRacePowerupServiceCommand>(ServiceEvent::USE_RACE_POWER_UP);
}

}  // namespace caldmere::race
