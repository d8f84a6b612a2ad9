#pragma once
// The daily prize game. The data:
//   RE_BUY_SPIN            the daily-prize popup view
//   SPIN_REWARD_RECEIVED   std::shared_ptr<UserVO> from the play reply
//   STATE_UPDATE           QString the new state
// A copy keeps type and data.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class DPGEvent : public Cloneable<DPGEvent, AbstractEvent> {
public:
    using Cloneable::Cloneable;

    static inline const QString DISPLAY_POPUP = QStringLiteral("DPGEvent::displayPopup");
    static inline const QString RE_BUY_SPIN = QStringLiteral("DPGEvent::reBuyClick");
    static inline const QString START_SPIN = QStringLiteral("DPGEvent::spinClick");
    static inline const QString STOP_SPIN = QStringLiteral("DPGEvent::stopClick");
    static inline const QString ACTION_BUTTON_CLICK = QStringLiteral("DPGEvent::actionButtonClick");
    static inline const QString SPIN_REWARD_RECEIVED = QStringLiteral("DPGEvent::spinResultReceived");
    static inline const QString STATE_UPDATE = QStringLiteral("DPGEvent::stateUpdate");
    static inline const QString UPDATE_MODEL_WITH_WINNINGS = QStringLiteral("DPGEvent::updateModelWithWinnings");
};

}  // namespace caldmere
