#pragma once
// Turns the prize wheel. A spin speeds up by 3 degrees a frame to 26, clicking every 7 frames at
// first and every 3 after 3 s; the prize's arrival arms a stop 4 s later, and the stop (that one or
// the player's) brings the wheel in 3 s from -1000 degrees to the prize's resting angle, clicking
// ever slower. Two seconds after the winner shows, the game moves on and the winnings are applied.
// A failed play stops the wheel on the first slice with no winner. Speeds and click intervals
// count frames of the application's tick; delays and tweens count time.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IDPGModel.h"
#include "core/util/Actor.h"
#include "features/promotions/views/DPGSpinnerComponent.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"

namespace caldmere {

class DPGSpinnerComponentMediator : public AbstractMediator, public Loggable {
public:
    static constexpr int SPEED_UP_DIFF = 3;
    static constexpr int SPIN_SPEED = 26;
    static constexpr int TICK_SPEED_UP = 7;
    static constexpr int TICK_NORMAL_SPEED = 3;
    static constexpr double TICK_SPEED_UP_DURATION = 3;
    static constexpr double NORMAL_SPIN_DURATION = 4;
    static constexpr double STOPPING_SPIN_DURATION = 3;
    static constexpr int TICK_SPEED_DOWN = 8;
    static constexpr qint64 WINNER_DISPLAY_MS = 2000;
    static constexpr double STOP_START_ANGLE = -1000;

    static inline const QString IDLE = QString();
    static inline const QString SPEED_UP = QStringLiteral("speedUp");
    static inline const QString SPINNING = QStringLiteral("spinning");
    static inline const QString SPEED_DOWN = QStringLiteral("speedDown");
    static inline const QString PLAY_ERROR = QStringLiteral("DPG Play Error");

    void initializeContextListeners() override;
    void destroy() override;

    const QString& phase() const { return phase_; }
    int tickSpeed() const { return tickSpeed_; }

protected:
    Bus* remoteLogBus() const override { return eventDispatcher.get(); }

private:
    DPGSpinnerComponent* view() const { return qobject_cast<DPGSpinnerComponent*>(viewObject()); }
    void start();
    void stop();
    void prizeArrived();
    void onError();
    void onFrame();
    void startStopTween();
    void stopped();
    // Everything the wheel has running stops where it is (the player left, or the view goes).
    void halt();

    Inject<IDPGModel> dpgModel;
    Inject<Clock> clock;
    std::unique_ptr<Tweens> tweens_;
    FrameListener frames_;
    Timer autoStop_;
    Timer winnerDelay_;
    QString phase_;
    bool turning_ = false;
    bool clicking_ = false;
    int tickSpeed_ = TICK_SPEED_UP;
    int frameCounter_ = 0;
    int speed_ = 0;
    int target_ = 1;
    double pseudoRotation_ = 0;
};

}  // namespace caldmere
