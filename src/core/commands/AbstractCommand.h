#pragma once
// The base of every command of the client. Running the base execute() records the command as the
// last one executed, which the remote log reports; a command that must not be recorded (the
// remote-log command itself) never runs it.

#include "core/commands/IBingoCommand.h"
#include "core/contracts/IApplicationStateModel.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/ServiceEvent.h"
#include "core/util/Actor.h"
#include "framework/Command.h"

namespace caldmere {

class AbstractCommand : public Command, public IBingoCommand, public Loggable {
public:
    void execute() override;
    // Posts a room-state event of that type.
    void dispatchStateChange(const QString& type, std::any data = {}) override;

    QString currentState() const { return bingoStateModel->currentState(); }
    GameRoomPtr currentGameRoom() const { return lobbyModel->currentGameRoom(); }

protected:
    // Posts a server request; a missing callback raises its error out of this call.
    void dispatchServiceEvent(const QString& type, std::any data, ServiceEvent::ResultCallback onResult,
                              ServiceEvent::FaultCallback onFault);
    // Announces the room-state model.
    void updateStateModel() { bingoStateModel->dispatchModelUpdated(); }
    // An analytics event, only while tracking is on.
    void track(const QString& eventName, Json data = nullptr);
    // An alert request; nothing handles it.
    void alert(const QString& message = QStringLiteral(""), std::any data = QStringLiteral(""));

    Bus* remoteLogBus() const override { return eventDispatcher.get(); }

    Inject<IBingoStateModel> bingoStateModel;
    Inject<IApplicationStateModel> applicationStateModel;
    Inject<ILobbyModel> lobbyModel;
};

}  // namespace caldmere
