#pragma once
// Turns the data of a server message into the record of its type.

#include "core/records/Record.h"

#include <memory>

namespace caldmere {

class NotificationsParser {
public:
    // A new record of the type's class built from the data; none for a type the client does not know.
    // The type text is compared exactly.
    static std::shared_ptr<DTO> parse(const QString& type, const Json& data);
};

}  // namespace caldmere
