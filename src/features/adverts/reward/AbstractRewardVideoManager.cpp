/*
 * Shared behaviour of the rewarded-video managers: limiting the priority, describing a manager for
 * the log and reporting through callbacks.
 */
#include "features/adverts/reward/AbstractRewardVideoManager.h"

#include <algorithm>

namespace caldmere {

void AbstractRewardVideoManager::setPriority(qint32 priority) {
    // Out-of-range values are pulled in, not refused: 0 is stored as 1 and 15 as 10.
    priority_ = std::clamp(priority, 1, 10);
    if (priorityChanged_) priorityChanged_(shared_from_this());
}

QString AbstractRewardVideoManager::toString() const {
    const QString shown = name_.isEmpty() ? QStringLiteral("Un-named AbstractRewardVideoManager") : name_;
    return QStringLiteral("{") + shown + QStringLiteral(" , priority:") + QString::number(priority_) +
           QStringLiteral(", available:") + (isAdAvailable() ? QStringLiteral("true") : QStringLiteral("false")) +
           QStringLiteral("}");
}

void AbstractRewardVideoManager::performCallback(const Callback& callback) {
    // shared_from_this needs a shared_ptr that already owns the manager, so this must not run from
    // a constructor.
    if (callback)
        callback(shared_from_this());
    else
        log(QStringLiteral("implementation issue: callback not defined"));
}

}  // namespace caldmere
