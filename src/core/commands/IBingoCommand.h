#pragma once
// What every command of the client offers beyond the framework's execute: asking for a room state.

#include <QString>
#include <any>

namespace caldmere {

class IBingoCommand {
public:
    virtual ~IBingoCommand() = default;
    virtual void execute() = 0;
    virtual void dispatchStateChange(const QString& type, std::any data = {}) = 0;
};

}  // namespace caldmere
