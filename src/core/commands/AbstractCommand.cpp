/*
 * Turns a derived command's requests into shared events on the bus, moving payloads and callbacks
 * into them, so that a command needs no knowledge of who handles a state change, server call or
 * alert.
 */
#include "core/commands/AbstractCommand.h"

#include "core/config/TrackingEvents.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/LogEvent.h"
#include "core/events/TrackingEvent.h"

namespace caldmere {

// The overrides shown call this before their own work, so the command is recorded even when that
// work then throws.
void AbstractCommand::execute() {
    Command::execute();
    applicationStateModel->setLastExecutedCommand(DescribeUtil::localName(*this));
}

void AbstractCommand::dispatchStateChange(const QString& type, std::any data) {
    dispatch(std::make_shared<BingoStateEvent>(type, std::move(data)));
}

void AbstractCommand::dispatchServiceEvent(const QString& type, std::any data, ServiceEvent::ResultCallback onResult,
                                           ServiceEvent::FaultCallback onFault) {
    dispatch(std::make_shared<ServiceEvent>(type, std::move(data), std::move(onResult), std::move(onFault)));
}

// With tracking off the event is dropped here, although the caller has already built the data.
void AbstractCommand::track(const QString& eventName, Json data) {
    if (TrackingEvents::enabled) dispatch(std::make_shared<TrackingEvent>(eventName, std::move(data)));
}

void AbstractCommand::alert(const QString& message, std::any data) {
    dispatch(std::make_shared<LogEvent>(LogEvent::SHOW_ALERT, message, LogCaller::of(*this), std::move(data)));
}

}  // namespace caldmere
