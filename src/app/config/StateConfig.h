#pragma once
// The room-state table: fills the state machine with the room states and the moves expected
// between them, and maps each state's event type to the command that handles it. A move outside
// the table is still made; the machine reports it.

#include "app/config/AbstractConfig.h"
#include "core/contracts/IBingoStateModel.h"

#include <initializer_list>

namespace caldmere {

class StateConfig : public AbstractConfig {
public:
    void configure() override;
    void configureTransitions();

    // Maps the from-state's type to the command, then adds one unnamed transition to each target.
    template <class C>
    void addTransitions(const QString& from, std::initializer_list<QString> targets) {
        commandMap->map<C>(from);
        for (const QString& to : targets) gameStateModel->addTransition(from, to);
    }

private:
    void addLoadTransitions();
    void addLobbyTransitions();
    void addGameRoomTransitions();

    Inject<IBingoStateModel> gameStateModel;
};

}  // namespace caldmere
