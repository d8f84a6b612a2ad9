#pragma once
// The remote error log. It never reports back.

#include "core/records/Json.h"

#include <QString>

namespace caldmere {

class ILogService {
public:
    virtual ~ILogService() = default;

    // One record: the message, the reporter's short class name (empty when no reporter is given)
    // and extra details, each key of which becomes a field of the record.
    virtual void sendMessage(const QString& value, const QString& caller, const Json& data = nullptr) = 0;
};

}  // namespace caldmere
