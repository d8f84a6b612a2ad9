#pragma once
// The application's one handler of uncaught errors (local log, remote log, no popup) and the
// builder of error texts that describe the object a guarded step failed on.

#include "core/util/Actor.h"
#include "platform/ErrorBarrier.h"

#include <QStringList>
#include <QVariantMap>
#include <stdexcept>

namespace caldmere {

class ErrorUtil : public Actor, public std::enable_shared_from_this<ErrorUtil> {
public:
    static inline const QString lb = QStringLiteral("\n");
    // The text, a line break, and the parts joined by line breaks.
    static QString addLn(const QString& text, const QStringList& parts);

    // An error whose text names the message, the context, the target's class and the named
    // properties with their values; the caller raises it.
    template <class T>
    std::runtime_error catchErrorResult(const T& target, const QString& message, const QString& context,
                                        const QStringList& propertyNames) const {
        return describedError(DescribeUtil::localName(target), DescribeUtil::instance().properties(target), message,
                              context, propertyNames);
    }
    // The same from a class name and property values already taken.
    static std::runtime_error describedError(const QString& targetName, const QVariantMap& properties,
                                             const QString& message, const QString& context,
                                             const QStringList& propertyNames);

    // How an error source takes a handler: it installs it and gives back the one it replaced.
    using ErrorSource = std::function<UncaughtHandler(UncaughtHandler)>;
    // Starts listening to the application's uncaught errors; the platform barrier by default.
    void addUncaughtErrorEvents(const ErrorSource& source = &setUncaughtHandler);
    void onUncaughtError(const UncaughtError& notice);
    void showErrorPopup(const QString& text);

    // The notice's own text, as the remote log receives it.
    static QString noticeText(const UncaughtError& notice);
};

}  // namespace caldmere
