#pragma once
// The room state over the state machine. It keeps nothing of its own and announces every change,
// and every repeated countdown state, which the room's countdown restarts on.

#include "core/contracts/IBingoStateModel.h"
#include "core/records/Json.h"
#include "platform/Random.h"

namespace caldmere {

class BingoStateModel : public AbstractModel, public IBingoStateModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::BINGO_STATE_MODEL; }

    QString currentState() const override { return stateMachine_->currentState(); }
    IStateMachine& stateMachine() const override { return *stateMachine_; }
    bool addTransition(const QString& from, const QString& to, const QString& name = QString(),
                       Action::Callback callback = {}) override;
    bool changeState(const QString& to) override;

private:
    Inject<IStateMachine> stateMachine_;
    Inject<Random> random_;
};

}  // namespace caldmere
