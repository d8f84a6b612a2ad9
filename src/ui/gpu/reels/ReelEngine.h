#pragma once
// The reel engine of the GPU layer: reels drawn from a strip of textures, each turned by its own
// rotation handler. All of it runs on the application's clock: a handler's start, the begin of its
// stop and its end are timers, so the same spin lands at the same moment on the fake clock as on the
// real one; the frame tick only moves the pictures.
//
// A reel shows a tape that runs down through its rows. Tape cell k stands at k rows below the top
// when the reel's position is k, and shows the strip texture that the cycle gives for k, unless the
// handler pinned a strip position to that cell: the rows shown at rest, and the targets of a stop.
// So the symbols on show leave downwards when the reel starts, and the targets come in from above
// and settle in their rows whatever their places on the strip.
//
// Use: make the reels (`Reel`), attach a handler to each (`ReelRotationHandler::attach`), put them
// in a `ReelMatrix`, then per spin: setStopMode, setCycle, setStopTransition, waitFor,
// beginRotation; later setTargets and answerArrived (or forceStop).

#include "platform/Clock.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/SymbolWinAnimation.h"

#include <QEasingCurve>
#include <QPointer>
#include <QQuickItem>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace caldmere {

class Reel;
class ReelMatrix;
class ReelRotationHandler;

// The named easings a stop transition may use; registered once, before the first spin.
class ReelTransitions {
public:
    static inline const QString LINEAR = QStringLiteral("linear");
    static inline const QString EASE_OUT = QStringLiteral("easeOut");
    static inline const QString EASE_OUT_BACK = QStringLiteral("easeOutBack");
    static inline const QString EASE_OUT_BOUNCE = QStringLiteral("easeOutBounce");
    // A fast run that settles with one small kick back past its row and a shorter second one.
    static inline const QString EASE_IN_OUT_BOUNCE = QStringLiteral("easeInOutBounce");
    static inline const QString EASE_IN_OUT_BOUNCE_2 = QStringLiteral("easeInOutBounce2");

    static void registerDefaults();
    static bool isRegistered(const QString& name);
    // The progress (0 to 1, passing 1 where the easing overshoots) at the share u of the duration;
    // an unknown name eases out.
    static double value(const QString& name, double u);
};

// One symbol shown on a reel: a picture with its win animation, which always ends.
class ReelIcon : public GpuImage, public IReelSymbolView {
    Q_OBJECT
public:
    explicit ReelIcon(QQuickItem* parent = nullptr);
    ~ReelIcon() override;

    void playWinAnimation() override { win_->play(); }
    bool isAnimating() const override { return win_->isAnimating(); }
    void stopWinAnimation() { win_->stop(); }
    // The strip position shown, or -1.
    int stripPosition() const { return stripPosition_; }
    void setStripPosition(int position) { stripPosition_ = position; }

private:
    std::unique_ptr<SymbolWinAnimation> win_;
    int stripPosition_ = -1;
};

class Reel : public QQuickItem {
    Q_OBJECT
public:
    // `rows` visible rows from `strip`; the icons stand `iconSize` square, centred in cells of
    // 1.5 by 1.2 icons, shifted by the two offsets.
    Reel(int rows, QList<GpuTexture> strip, double offsetX, double offsetY, double iconSize,
         QQuickItem* parent = nullptr);
    ~Reel() override;

    int rows() const { return rows_; }
    int iconCount() const { return int(strip_.size()); }
    const QList<GpuTexture>& strip() const { return strip_; }
    GpuTexture texture(int position) const;
    // Puts another picture at a strip position (the strip keeps its length).
    void setStripTexture(int position, const GpuTexture& texture);
    double rowHeight() const { return iconSize_ * 1.2; }

    // Shows the strip position in the row at once. The effects are the symbol's; the reel keeps
    // nothing of them.
    void setRow(int row, int position, const QVariantList& effects = {});
    // The strip position the row shows, or -1.
    int rowPosition(int row) const;
    // The icon standing in the row now.
    ReelIcon* rowIcon(int row) const;

    ReelRotationHandler* rotationHandler() const { return handler_.get(); }
    ReelMatrix* matrix() const { return matrix_; }

    // Where the tape stands, in rows.
    double position() const { return position_; }

private:
    friend class ReelRotationHandler;
    friend class ReelMatrix;
    // The strip position that tape cell k shows.
    int cellTexture(qint64 cell) const;
    void setPosition(double position);
    void layoutIcons();
    void pin(qint64 cell, int position) { pinned_[cell] = position; }

    int rows_;
    QList<GpuTexture> strip_;
    double offsetX_, offsetY_, iconSize_;
    double position_ = 0;
    std::vector<int> cycle_;
    std::map<qint64, int> pinned_;
    std::vector<ReelIcon*> icons_;
    std::unique_ptr<ReelRotationHandler> handler_;
    QPointer<ReelMatrix> matrix_;
};

class ReelRotationHandler {
public:
    enum class State { Idle, Starting, Spinning, Stopping };

    // Gives the reel its handler (once; a second call returns the first).
    static ReelRotationHandler* attach(Reel* reel);

    Reel* reel() const { return reel_; }
    State state() const { return state_; }
    bool isMoving() const { return state_ != State::Idle; }

    void setStopMode(bool forced, double value, double minimumTime);
    bool forcedMode() const { return forced_; }
    void setCycle(std::vector<int> positions);
    const std::vector<int>& cycle() const { return reel_->cycle_; }
    void setStopTransition(const QString& easing, double amount, double durationS);
    QString stopEasing() const { return easing_; }
    double stopAmount() const { return amount_; }
    double stopDuration() const { return durationS_; }
    // This reel does not begin its stop before the other one has begun its own; null waits for none.
    void waitFor(Reel* other);
    Reel* waitsFor() const { return waitFor_; }
    // Starts moving after the delay, reaching full speed (design units a second) over `rampS`.
    void beginRotation(double delayS, double rampS, double speed);
    void setTargets(const std::array<int, 3>& positions);
    bool hasTargets() const { return hasTargets_; }
    const std::array<int, 3>& targets() const { return targets_; }
    // From now on the reel may run its stop onto its targets.
    void answerArrived();
    bool canForceStop() const;
    // Stops on the targets within the time.
    void forceStop(double seconds);
    // The clock's time when the stop under way ends; -1 when none runs.
    qint64 stopEndsAt() const { return state_ == State::Stopping ? stopEndsAt_ : -1; }

private:
    friend class ReelMatrix;
    explicit ReelRotationHandler(Reel* reel);
    void startSpinning();
    void tryStop();
    void runStop(double amount, double durationS, const QString& easing);
    void finish();
    double positionAt(qint64 at) const;
    void onFrame();

    Reel* reel_;
    std::shared_ptr<Clock> clock_;
    State state_ = State::Idle;
    bool forced_ = false;
    double minimumTime_ = 0;
    QString easing_ = ReelTransitions::EASE_OUT;
    double amount_ = 3;
    double durationS_ = 0.5;
    QPointer<Reel> waitFor_;
    double rampS_ = 0;
    double speed_ = 0;
    bool hasTargets_ = false;
    bool answered_ = false;
    std::array<int, 3> targets_{0, 0, 0};
    // The motion under way, on the clock's elapsed time.
    qint64 spinStart_ = 0;
    double spinFrom_ = 0;
    qint64 stopStart_ = 0;
    qint64 stopEndsAt_ = 0;
    double stopFrom_ = 0;
    double stopTo_ = 0;
    QString runningEasing_;
    Timer timer_;
    FrameListener frames_;
};

// The reels of a machine, left to right, with their notices: rotation began (when a reel starts
// moving while none moved), a reel stopped, and rotation ended (once, when the last moving reel
// has stopped). It gives the win animation the reels' icons.
class ReelMatrix : public QQuickItem, public IReelCells {
    Q_OBJECT
public:
    explicit ReelMatrix(std::vector<Reel*> reels, QQuickItem* parent = nullptr);

    const std::vector<Reel*>& reels() const { return reels_; }
    Reel* reel(int index) const;
    bool isRotating() const;
    IReelSymbolView* symbolView(int reel, int row) override;
    // Leaves the screen and goes, with its reels.
    void dispose();
    // Every reel stands where it is, at once and without notices; the spin under way is dropped.
    void halt();

Q_SIGNALS:
    void rotationBegan();
    void reelStopped(int index);
    void rotationEnded();

private:
    friend class ReelRotationHandler;
    void handlerStarted();
    void handlerStopBegan();
    void handlerStopped(Reel* reel);

    std::vector<Reel*> reels_;
    bool rotating_ = false;
};

}  // namespace caldmere
