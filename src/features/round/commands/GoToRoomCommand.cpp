/*
 * Finds the city whose real id the event carries, switches the lobby if another kind is showing,
 * and then opens either the classic slots game or the bingo room. Each later step runs from a
 * clock callback, so the lobby has time to change before the city is chosen.
 */
#include "features/round/commands/GoToRoomCommand.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/ILobbyScreen.h"
#include "core/events/CityEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/records/GameRoomVO.h"
#include "net/commands/EventData.h"

#include <algorithm>

namespace caldmere {

void GoToRoomCommand::execute() {
    AbstractCommand::execute();
    const QString text = event ? eventdata::toText(event->data()) : QString();
    const GameRoomPtr city = lobbyModel->getRoomByRealCityId(loose::toInt32(loose::textToNumber(text)));
    // An unknown city leaves the lobby and the purchasing flag untouched.
    if (!city) return;
    // The first wait is 0 when the right lobby already shows and 250 ms after a change. For bingo
    // a second 250 ms follows, so connecting takes about 250 or 500 ms in all.
    delay_ = 0;
    const auto changeLobby = [this](const QString& lobby) {
        dispatch(std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, lobby));
        delay_ = STEP_MS;
    };
    if (BuildSwitches::current().features.isClassicSlotsEnabled && city->isClassicSlot()) {
        if (!lobbyModel->isCurrentRoomClassicSlot()) changeLobby(LobbyEvent::LOBBY_CLASSIC_SLOTS);
        clock
            ->after(delay_, keep([this, city] {
                        lobbyModel->setCurrentCasinoGame(city);
                        dispatch(std::make_shared<SlotsEvent>(SlotsEvent::CONNECTING, city->realCityId));
                    }))
            .release();
    } else {
        if (city->isSpecialBingo()) {
            if (!lobbyModel->isCurrentRoomSpecial()) changeLobby(LobbyEvent::LOBBY_SPECIAL);
        } else if (!lobbyModel->isCurrentRoomNormalBingo()) {
            changeLobby(LobbyEvent::LOBBY_NORMAL);
        }
        clock->after(delay_, keep([this, city] { selectAndPlay(city); })).release();
    }
    gameRoomModel->setDisablePurchasing(false);
}

void GoToRoomCommand::selectAndPlay(const GameRoomPtr& city) {
    // City indexes count from 1 and the lobby's rooms from 0: city 3 selects room 2, and an index
    // of 0 is held at room 0.
    lobbyModel->setCurrentRoomByIndex(std::max(city->cityIndex() - 1, 0));
    dispatch(std::make_shared<CityEvent>(CityEvent::CHANGE_COMPLETE, CityEvent::CHANGE_NEXT));
    clock
        ->after(STEP_MS, keep([this] {
                    // The lobby screen shows the city; a locked city is shown and not played.
                    if (ILobbyScreen* lobby = ILobbyScreen::instance()) lobby->setCityForCurrentLevel();
                    if (!lobbyModel->isCurrentRoomLocked())
                        dispatch(std::make_shared<BGameEvent>(BGameEvent::CONNECT_TO_ROOM));
                }))
        .release();
}

}  // namespace caldmere
