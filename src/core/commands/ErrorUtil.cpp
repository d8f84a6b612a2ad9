#include "core/commands/ErrorUtil.h"

#include "core/events/BGameEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/util/Model.h"

#include <QDebug>
#include <cmath>

namespace caldmere {
namespace {
// True in the boolean sense: none, false, 0, NaN and the empty text are not.
bool isTruthy(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return false;
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: {
            const double number = value.toDouble();
            return number != 0 && !std::isnan(number);
        }
        case QMetaType::QString:
            return !value.toString().isEmpty();
        default:
            return true;
    }
}
}  // namespace

QString ErrorUtil::addLn(const QString& text, const QStringList& parts) { return text + lb + parts.join(lb); }

std::runtime_error ErrorUtil::describedError(const QString& targetName, const QVariantMap& properties,
                                             const QString& message, const QString& context,
                                             const QStringList& propertyNames) {
    QString text = lb + message + lb + context + lb + targetName + lb + context;
    for (const QString& name : propertyNames) {
        const QVariant value = properties.value(name);
        text += lb + name + QLatin1Char(':') + QLatin1Char('\t') +
                (isTruthy(value) ? value.toString() : QStringLiteral("Null"));
    }
    return std::runtime_error(text.toStdString());
}

QString ErrorUtil::noticeText(const UncaughtError& notice) {
    return QStringLiteral("[UncaughtError where=\"%1\" message=\"%2\"]").arg(notice.where, notice.message);
}

void ErrorUtil::addUncaughtErrorEvents(const ErrorSource& source) {
    std::weak_ptr<ErrorUtil> self = weak_from_this();
    source([self](const UncaughtError& notice) {
        if (auto util = self.lock())
            util->onUncaughtError(notice);
        else
            qWarning().noquote() << "uncaught error after the error handler went:" << noticeText(notice);
    });
}

void ErrorUtil::onUncaughtError(const UncaughtError& notice) {
    const QString text = noticeText(notice);
    LogUtil::error(QStringLiteral("UncaughtErrorEvent:::") + text);
    // An exception of the standard family is an error object with a message; anything else is
    // known only by its text. No stack trace survives a C++ throw.
    QString report = text;
    bool isErrorObject = false;
    try {
        if (notice.error) std::rethrow_exception(notice.error);
    } catch (const std::exception&) {
        isErrorObject = true;
    } catch (...) {
    }
    if (isErrorObject) report = notice.message + QStringLiteral("\nstack trace (if available):");
    LogUtil::info(QStringLiteral(">>>>>>>>>>>>>>>>>>>> UNCAUGHT ERROR: ") + report);
    // Devices have no host page to report to; the remote log is the one road out.
    rlog(text, notice);
    if (!Model::fbConnected())
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::LOG_FLASH_FAILED_LOADING, text));
}

void ErrorUtil::showErrorPopup(const QString& text) {
    dispatch(std::make_shared<BGameEvent>(BGameEvent::SHOW_ERROR_POPUP, UncaughtError{QString(), text, nullptr}));
}

}  // namespace caldmere
