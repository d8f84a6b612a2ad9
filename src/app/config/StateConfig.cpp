/*
 * Writes the room-state table in three groups: loading, lobby and game room. One addTransitions
 * call per state both maps that state's event to its group's command and adds the moves out of it.
 * Every state named as a target has a row of its own, so a new target needs a new row too, or its
 * event runs no command. The usual way round is LOADED, ENTERING_LOBBY, ENTERED_LOBBY,
 * GAME_CONNECTING, CONNECTED, ENTERED_ROOM, the round's phases, EXITING_ROOM and ENTERING_LOBBY
 * again.
 */
#include "app/config/StateConfig.h"

#include "core/commands/state/ChangeGameRoomStateCommand.h"
#include "core/commands/state/ChangeLoadStateCommand.h"
#include "core/commands/state/ChangeLobbyStateCommand.h"
#include "core/events/BingoStateEvent.h"

namespace caldmere {

void StateConfig::configure() {
    AbstractConfig::configure();
    configureTransitions();
}

// The groups share no from-state, and each from-state has one row, so its event is mapped once
// here.
void StateConfig::configureTransitions() {
    addLoadTransitions();
    addLobbyTransitions();
    addGameRoomTransitions();
    // An event only: it asks for the with-cards twin of the current state.
    commandMap->map<ChangeGameRoomStateCommand>(BingoStateEvent::PURCHASED_CARDS);
}

void StateConfig::addLoadTransitions() {
    using E = BingoStateEvent;
    addTransitions<ChangeLoadStateCommand>(E::LOADING, {E::LOADED});
    // The slots branch skips the lobby: its row is among the game-room ones, so the room command
    // takes over from there.
    addTransitions<ChangeLoadStateCommand>(E::LOADED, {E::ENTERING_LOBBY, E::CLASSIC_SLOTS_CONNECTING});
}

void StateConfig::addLobbyTransitions() {
    using E = BingoStateEvent;
    addTransitions<ChangeLobbyStateCommand>(E::ENTERING_LOBBY, {E::ENTERED_LOBBY});
    addTransitions<ChangeLobbyStateCommand>(E::ENTERED_LOBBY, {E::GAME_CONNECTING});
}

void StateConfig::addGameRoomTransitions() {
    using E = BingoStateEvent;
    using Room = ChangeGameRoomStateCommand;
    addTransitions<Room>(E::GAME_CONNECTING, {E::CONNECTED, E::ENTERING_LOBBY, E::ENTERED_LOBBY, E::CONNECT_FAILED});
    addTransitions<Room>(E::CLASSIC_SLOTS_CONNECTING, {E::ENTERED_CLASSIC_SLOTS, E::EXITING_ROOM, E::ENTERING_LOBBY,
                                                       E::ENTERED_LOBBY, E::CONNECT_FAILED});
    addTransitions<Room>(E::ENTERED_CLASSIC_SLOTS,
                         {E::EXITING_ROOM, E::ENTERING_LOBBY, E::ENTERED_LOBBY, E::CONNECT_FAILED});
    // A failed connection leads to the lobby by way of EXITING_ROOM, not directly.
    addTransitions<Room>(E::CONNECT_FAILED, {E::EXITING_ROOM});
    addTransitions<Room>(E::CONNECTED, {E::ENTERED_ROOM});
    // A player may arrive at any moment of a round, so all ten phase states are targets here,
    // besides leaving.
    addTransitions<Room>(
        E::ENTERED_ROOM,
        {E::ROUND_RUNNING_WITH_CARDS, E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS,
         E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS, E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS,
         E::ROUND_ENDING_WITH_CARDS, E::ROUND_ENDING_WITHOUT_CARDS, E::WAITING_FOR_PLAYERS_WITH_CARDS,
         E::WAITING_FOR_PLAYERS_WITHOUT_CARDS, E::COUNTDOWN_WITH_CARDS, E::COUNTDOWN_WITHOUT_CARDS, E::EXITING_ROOM});
    addTransitions<Room>(
        E::WAITING_FOR_PLAYERS_WITHOUT_CARDS,
        {E::WAITING_FOR_PLAYERS_WITH_CARDS, E::COUNTDOWN_WITHOUT_CARDS, E::COUNTDOWN_WITH_CARDS, E::EXITING_ROOM});
    addTransitions<Room>(E::WAITING_FOR_PLAYERS_WITH_CARDS, {E::COUNTDOWN_WITH_CARDS, E::EXITING_ROOM});
    // The state is its own target, so a repeated countdown event counts as an expected move.
    addTransitions<Room>(E::COUNTDOWN_WITH_CARDS,
                         {E::COUNTDOWN_WITH_CARDS, E::ROUND_RUNNING_WITH_CARDS, E::EXITING_ROOM});
    addTransitions<Room>(E::COUNTDOWN_WITHOUT_CARDS, {E::COUNTDOWN_WITHOUT_CARDS, E::COUNTDOWN_WITH_CARDS,
                                                      E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS, E::EXITING_ROOM});
    // The move back to CONNECTED goes through ENTERED_ROOM again, from which every phase can be
    // reached.
    addTransitions<Room>(E::ROUND_RUNNING_WITH_CARDS, {E::ROUND_ENDING_WITHOUT_CARDS, E::CONNECTED, E::EXITING_ROOM});
    addTransitions<Room>(E::ROUND_RUNNING_WITHOUT_CARDS_NO_BINGOS,
                         {E::ROUND_RUNNING_WITH_CARDS, E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS,
                          E::ROUND_ENDING_WITHOUT_CARDS, E::EXITING_ROOM});
    addTransitions<Room>(
        E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS,
        {E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS, E::ROUND_ENDING_WITHOUT_CARDS, E::EXITING_ROOM});
    // Cards already held here carry over: ROUND_ENDING_WITH_CARDS, then COUNTDOWN_WITH_CARDS, then
    // ROUND_RUNNING_WITH_CARDS.
    addTransitions<Room>(E::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS,
                         {E::ROUND_ENDING_WITH_CARDS, E::EXITING_ROOM});
    addTransitions<Room>(E::ROUND_ENDING_WITH_CARDS, {E::WAITING_FOR_PLAYERS_WITH_CARDS, E::COUNTDOWN_WITH_CARDS,
                                                      E::COUNTDOWN_WITHOUT_CARDS, E::EXITING_ROOM});
    addTransitions<Room>(E::ROUND_ENDING_WITHOUT_CARDS,
                         {E::ROUND_ENDING_WITH_CARDS, E::COUNTDOWN_WITHOUT_CARDS, E::WAITING_FOR_PLAYERS_WITHOUT_CARDS,
                          E::WAITING_FOR_PLAYERS_WITH_CARDS, E::EXITING_ROOM});
    addTransitions<Room>(E::EXITING_ROOM, {E::ENTERING_LOBBY});
}

}  // namespace caldmere
