#pragma once
// The rating prompt. Built on the plain bus event, but it bubbles and can be cancelled. The
// callback learns the popup's outcome when the popup closes.

#include "framework/Event.h"

#include <any>
#include <functional>

namespace caldmere {

class RatingEvent : public Event {
public:
    using Callback = std::function<void(const QString& outcome)>;

    // The text of the construction error; the trailing backquote is part of it.
    static inline const QString NO_CALLBACK = QStringLiteral("callBack must be included in constructor.`");

    // Throws std::invalid_argument without a callback. A data value that is not a true value (none,
    // empty text, 0, false) is kept as none.
    RatingEvent(QString type, Callback callBack, std::any data = {});

    Callback callBack;
    std::any data;

    static inline const QString SHOW_LOCAL_RATING_PROMPT = QStringLiteral("RatingEvent::showLocalRatingPrompt");
    static inline const QString SHOW_LOCAL_FEEDBACK_PROMPT = QStringLiteral("RatingEvent::showLocalFeedbackPrompt");
    static inline const QString SHOW_EXTERNAL_RATING_PROMPT = QStringLiteral("RatingEvent::showExternalRatingPrompt");
};

}  // namespace caldmere
