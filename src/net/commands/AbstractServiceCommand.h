#pragma once
// The base of the commands started by a ServiceEvent: the event's data is the request's, a reply
// goes to the event's result callback, and after the last failed attempt the event's fault
// callback is asked, once, for the remote log's message.

#include "core/events/ServiceEvent.h"
#include "net/commands/AbstractRetryCallCommand.h"

namespace caldmere {

class AbstractServiceCommand : public AbstractRetryCallCommand {
protected:
    void onResult(const Json& reply) override;
    QString getErrorMessage(const ServiceFault& fault) override;
    // The event's data (an empty record when the event was made without data).
    const std::any& data() const override;
    // The event's data as a record, or an empty one when it is something else.
    const Json& record() const;

    InjectEvent<ServiceEvent> serviceEvent;
};

}  // namespace caldmere
