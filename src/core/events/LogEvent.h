#pragma once
// A request for one record in the remote error log: the message, the object that raised it and
// any details (every key of which becomes a field of the record). The alert type is raised by the
// alert helpers and heard by nothing.

#include "core/events/AbstractEvent.h"
#include "core/util/DescribeUtil.h"

namespace caldmere {

// The raiser of a log request, as the record names it. Events may outlive their raiser, so the
// names are kept rather than the object.
struct LogCaller {
    QString className;
    QString localName;

    bool isNone() const { return className.isEmpty(); }
    template <class T>
    static LogCaller of(const T& object) {
        return LogCaller{DescribeUtil::className(object), DescribeUtil::localName(object)};
    }
};

class LogEvent : public Cloneable<LogEvent, AbstractEvent> {
public:
    static inline const QString LOG = QStringLiteral("LogEvent::log");
    static inline const QString SHOW_ALERT = QStringLiteral("LogEvent::showAlert");

    LogEvent(QString type, QString value, LogCaller caller, std::any data = {})
        : Cloneable(std::move(type), std::move(data)), value(std::move(value)), caller(std::move(caller)) {}

    QString value;
    LogCaller caller;
};

}  // namespace caldmere
