#pragma once
// The two logging calls that the program's classes share. log() writes one local line led by the
// class's short name, the extra values joined by commas last; rlog() writes the same line and then
// asks the remote error log for a record, naming this object as its caller.
//
// Loggable suits a class that already holds the bus (commands, components); Actor also brings the
// injected bus and dispatch() for services, models and the other actors of the context.

#include "core/events/LogEvent.h"
#include "core/util/LogUtil.h"
#include "framework/Bus.h"
#include "framework/Injector.h"

namespace caldmere {

class Loggable {
public:
    virtual ~Loggable() = default;

    template <class... V>
    void log(const QString& message, const V&... values) const {
        LogUtil::info(DescribeUtil::localName(*this), {message, QVariantList{toLogValue(values)...}});
    }

    void rlog(const QString& message, std::any data = {}) const {
        log(message, data);
        if (Bus* bus = remoteLogBus())
            bus->dispatch(std::make_shared<LogEvent>(LogEvent::LOG, message, LogCaller::of(*this), std::move(data)));
    }

protected:
    // The bus that remote-log requests go on; none writes the local line only.
    virtual Bus* remoteLogBus() const = 0;
};

class Actor : public Loggable {
protected:
    void dispatch(const EventPtr& event) { eventDispatcher->dispatch(event); }
    Bus* remoteLogBus() const override { return eventDispatcher.get(); }

    Inject<Bus> eventDispatcher;
};

}  // namespace caldmere
