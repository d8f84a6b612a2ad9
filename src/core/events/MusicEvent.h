#pragma once
// Music requests, all handled by the music command. Built on the plain bus event, but it bubbles
// and can be cancelled unless the sender says otherwise.

#include "framework/Event.h"

namespace caldmere {

class MusicEvent : public Event {
public:
    explicit MusicEvent(QString type, bool bubbles = true, bool cancelable = true)
        : Event(std::move(type), bubbles, cancelable) {}

    static inline const QString STOP = QStringLiteral("MusicEvent::stop");
    static inline const QString PLAY = QStringLiteral("MusicEvent::play");
    static inline const QString MUTE = QStringLiteral("MusicEvent::mute");
    static inline const QString UNMUTE = QStringLiteral("MusicEvent::unmute");
    static inline const QString MUTE_TEMPORARY = QStringLiteral("MusicEvent::mute_temporary");
    static inline const QString UNMUTE_TEMPORARY = QStringLiteral("MusicEvent::unmute_temporary");
};

}  // namespace caldmere
