/*
 * Passes events on to Qt, and reports an exception that escapes a handler, answering the event as
 * unhandled.
 */
#include "platform/GuardedApplication.h"

#include "platform/ErrorBarrier.h"

namespace caldmere {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException(QStringLiteral("event"));
        return false;
    }
}

}  // namespace caldmere
