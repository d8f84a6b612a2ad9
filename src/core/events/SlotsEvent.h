#pragma once
// The classic slot machine. The data:
//   OPEN_PAYOUTS_POPUP   the slot game's id      CONNECTING   QString the slot room's real id
//   START_SPIN           none, or Json {isFreeSpin: true} for a free spin
// The slot screen keeps its status as one of VIEW_INITIALIZING, FULL_VIEW_READY and VIEW_NOT_READY
// and raises it whenever it changes, and again on REQUEST_VIEW_STATUS.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class SlotsEvent : public AbstractEvent {
public:
    // Each one made writes a line to the debug output.
    explicit SlotsEvent(QString type, std::any data = {});

    static inline const QString OPEN_PAYOUTS_POPUP = QStringLiteral("SlotsEvent::openPayoutsPopup");
    static inline const QString CONNECTING = QStringLiteral("SlotsEvent::classicSlotsConnectingState");
    static inline const QString START_SPIN = QStringLiteral("SlotsEvent::classicSlotsStartSpin");
    static inline const QString STOP_SPIN_ANIMATION = QStringLiteral("SlotsEvent::stopSpinAnimation");
    static inline const QString SPIN_FINISHED = QStringLiteral("SlotsEvent::classicSlotsSpinFinished");
    static inline const QString FREE_SPIN_STARTED = QStringLiteral("SlotsEvent::freeSpinStarted");
    static inline const QString SPIN_FAULT = QStringLiteral("SlotsEvent::faultSpinCall");
    static inline const QString SHOW_BIG_WIN = QStringLiteral("SlotsEvent::showBigWin");
    static inline const QString ERROR = QStringLiteral("AnyErrors");  // the whole string
    static inline const QString MANUAL_STOP_SPIN = QStringLiteral("SlotsEvent::manualStopSpin");
    static inline const QString FULL_VIEW_READY = QStringLiteral("SlotsEvent::cs_fullViewReady");
    static inline const QString VIEW_NOT_READY = QStringLiteral("SlotsEvent::cs_viewNotReady");
    static inline const QString VIEW_INITIALIZING = QStringLiteral("SlotsEvent::cs_viewInitializing");
    static inline const QString REQUEST_VIEW_STATUS = QStringLiteral("SlotsEvent::cs_requestViewStatus");
};

}  // namespace caldmere
