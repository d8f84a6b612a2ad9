#pragma once
// The room state the client stands in, over the state machine. Changes are asked for by state
// events; the model announces each one.

#include "core/contracts/IStateMachine.h"
#include "core/models/AbstractModel.h"

namespace caldmere {

class IBingoStateModel : public virtual IBingoModel {
public:
    virtual QString currentState() const = 0;
    virtual IStateMachine& stateMachine() const = 0;
    // An allowed transition; without a name it gets a random number as its name.
    virtual bool addTransition(const QString& from, const QString& to, const QString& name = QString(),
                               Action::Callback callback = {}) = 0;
    // Moves the machine and announces; true when it announced.
    virtual bool changeState(const QString& to) = 0;
};

}  // namespace caldmere
