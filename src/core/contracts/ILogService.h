#pragma once
// The remote error log. It never reports back.

#include "core/events/LogEvent.h"

#include <QString>
#include <any>

namespace caldmere {

class ILogService {
public:
    virtual ~ILogService() = default;

    // One record: the message, its reporter (none when not given) and the details: each key of a
    // record becomes a field, and an error gives its text and number.
    virtual void sendMessage(const QString& value, const LogCaller& caller, const std::any& data = {}) = 0;
};

}  // namespace caldmere
