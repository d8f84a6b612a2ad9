#pragma once
// A card asks its skin to show or hide an overlay: raised on the card itself, it bubbles through
// the view tree. The names of the overlays a card knows are below; the first three are results.

#include "framework/Event.h"

#include <QString>

namespace caldmere {

class OverlayEvent : public Event {
public:
    static inline const QString SHOW = QStringLiteral("OverlayEvent::show");
    static inline const QString HIDE = QStringLiteral("OverlayEvent::hide");
    // A play-again press that led to no restore (a failed request, a cancelled token purchase):
    // the bad call's play-again button takes presses again.
    static inline const QString REOPEN_PLAY_AGAIN = QStringLiteral("OverlayEvent::reopenPlayAgain");

    static inline const QString WIN_OVERLAY = QStringLiteral("winOverlay");
    static inline const QString AUTO_BINGO_OVERLAY = QStringLiteral("autoBingoOverlay");
    static inline const QString BAD_OVERLAY = QStringLiteral("badOverlay");
    static inline const QString GAME_OVER_OVERLAY = QStringLiteral("gameOverOverlay");
    static inline const QString XP_OVERLAY = QStringLiteral("xpOverlay");
    static inline const QString PAY_OVERLAY = QStringLiteral("payOverlay");

    OverlayEvent(QString type, QString overlayName)
        : Event(std::move(type), true, true), overlay(std::move(overlayName)) {}

    static bool isResult(const QString& name) {
        return name == WIN_OVERLAY || name == BAD_OVERLAY || name == AUTO_BINGO_OVERLAY;
    }

    QString overlay;
};

}  // namespace caldmere
