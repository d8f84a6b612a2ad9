#pragma once
// The first-run sequence. Each STEP_COMPLETED raises the type that belongs to the first-run state
// held by the configuration model, and counts that state up by one.

#include "core/events/AbstractEvent.h"

#include <optional>

namespace caldmere {

class TutorialEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    static inline const QString SHOW_DPG = QStringLiteral("TutorialEvent::showDpg");
    static inline const QString SHOW_PLAY = QStringLiteral("TutorialEvent::play");
    static inline const QString SHOW_BUY_CARDS = QStringLiteral("TutorialEvent::buyCards");
    static inline const QString SHOW_POWER_UP = QStringLiteral("TutorialEvent::powerUp");
    static inline const QString STEP_COMPLETED = QStringLiteral("TutorialEvent::stepCompleted");
    static inline const QString FINISHED = QStringLiteral("TutorialEvent::finished");

    // The first-run states.
    static constexpr qint32 WELCOME_POPUP_STATE = 0;
    static constexpr qint32 DPG_STATE = 1;
    static constexpr qint32 PLAY_STATE = 2;
    static constexpr qint32 BUY_CARDS_STATE = 3;
    static constexpr qint32 POWER_UP_STATE = 4;
    static constexpr qint32 FINISHED_STATE = 5;

    // The type a completed step raises in this first-run state; none once finished or for a state
    // outside the table, and then the state is not counted up either.
    static std::optional<QString> typeForState(qint32 state) {
        switch (state) {
            case WELCOME_POPUP_STATE:
                return SHOW_DPG;
            case DPG_STATE:
                return SHOW_PLAY;
            case PLAY_STATE:
                return SHOW_BUY_CARDS;
            case BUY_CARDS_STATE:
                return SHOW_POWER_UP;
            case POWER_UP_STATE:
                return FINISHED;
            default:
                return std::nullopt;
        }
    }
};

}  // namespace caldmere
