#pragma once
// The room states. A card purchase arrives as "purchasedCardsState", which is no state of its own:
// it moves a without-cards state to its with-cards twin.

#include "core/commands/AbstractChangeStateCommand.h"
#include "core/contracts/IGameRoomModel.h"

namespace caldmere {

class ChangeGameRoomStateCommand : public AbstractChangeStateCommand {
public:
    void execute() override;

    // The with-cards twin of a without-cards state; a null text for any other state.
    static QString withCardsTwinOf(const QString& state);

private:
    Inject<IGameRoomModel> gameRoomModel;
};

}  // namespace caldmere
