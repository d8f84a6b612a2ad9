/*
 * Stores the session and the daily bonus values, and sends a binding notice for a change.
 */
#include "net/SessionModel.h"

#include "core/records/SessionDTO.h"

namespace caldmere {

void SessionModel::setSession(const std::shared_ptr<SessionDTO>& session) {
    // Pointers are compared, not contents: changing the same SessionDTO in place and setting it
    // again sends no notice.
    if (session_ == session) return;
    // Stored before the notice, so a listener that reads session() gets the new one.
    session_ = session;
    dispatchPropertyChange(QStringLiteral("session"), {}, {}, false);
}

void SessionModel::setSecondsTillDailyBonus(qint32 seconds) {
    writeBindable(secondsTillDailyBonus_, seconds, QStringLiteral("secondsTillDailyBonus"));
}

void SessionModel::setDailyBonusAmount(qint32 tokens) {
    writeBindable(dailyBonusAmount_, tokens, QStringLiteral("dailyBonusAmount"));
}

QString SessionModel::toString() const {
    // The session's own text leaves the session id out.
    const QString sessionText = session_ ? session_->toString() : QStringLiteral("null");
    return QStringLiteral("SessionModel: {\n_session=") + sessionText + QStringLiteral(",\n_secondsTillDailyBonus=") +
           QString::number(secondsTillDailyBonus_) + QStringLiteral(",_dailyBonusAmount=") +
           QString::number(dailyBonusAmount_) + QStringLiteral("}");
}

}  // namespace caldmere
