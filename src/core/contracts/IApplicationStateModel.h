#pragma once
// What every remote-log record tells about the application's state.

#include "core/models/AbstractModel.h"

namespace caldmere {

class IApplicationStateModel : public virtual IBingoModel {
public:
    // The preloader's progress, read when asked.
    virtual qint32 loadProgress() const = 0;
    // The short class name of the last command that ran.
    virtual QString lastExecutedCommand() const = 0;
    virtual void setLastExecutedCommand(const QString& name) = 0;
};

}  // namespace caldmere
