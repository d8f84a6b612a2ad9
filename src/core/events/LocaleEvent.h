#pragma once
// A change of the client's language. Its data is the new locale code ("fr_FR"); the language
// setting raises it, and the locale manager applies it and passes it on to everyone else.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class LocaleEvent : public Cloneable<LocaleEvent, AbstractEvent> {
public:
    static inline const QString CHANGE = QStringLiteral("LocaleEvent::change");
    static inline const QString UPDATED = QStringLiteral("LocaleEvent::updated");

    using Cloneable::Cloneable;

    // The data when it is a text; empty otherwise.
    QString locale() const {
        const QString* text = dataAs<QString>();
        return text ? *text : QString();
    }
};

}  // namespace caldmere
