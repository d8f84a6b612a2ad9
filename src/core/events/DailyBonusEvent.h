#pragma once
// The daily bonus. DISPLAY_POPUP carries a PopupData; DISPLAY_PRE_BONUS_POPUP carries nothing.

#include "core/events/AbstractEvent.h"

#include <memory>

namespace caldmere {

class DailyBonusDTO;

class DailyBonusEvent : public AbstractEvent {
public:
    // Both are required; the data may be none.
    DailyBonusEvent(QString type, std::any data) : AbstractEvent(std::move(type), std::move(data)) {}

    struct PopupData {
        std::shared_ptr<DailyBonusDTO> bonus;
        bool isPlatinumSubscriber = false;
    };

    static inline const QString DISPLAY_POPUP = QStringLiteral("DailyBonusEvent::displayPopup");
    static inline const QString DISPLAY_PRE_BONUS_POPUP = QStringLiteral("DailyBonusEvent::displayPreBonusPopup");
};

}  // namespace caldmere
