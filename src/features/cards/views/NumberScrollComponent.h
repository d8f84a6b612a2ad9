#pragma once
// The ball strip: the latest called numbers as coloured balls in a row, the newest at the left.
// Each call slides the row one place to the right on the frame tick; the balls that the next-balls
// power-up calls ahead slide in together. The strip also empties the called numbers when a round
// ends, on the way back to buying cards and on entering the lobby.

#include "core/contracts/INumberScroll.h"
#include "features/cards/views/NumberBall.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>
#include <vector>

namespace caldmere {

class ICalledNumbersModel;
class IGameRulesModel;

class NumberScrollComponent : public AbstractSkinnableComponent, public INumberScroll {
    Q_OBJECT
public:
    enum SlideState { STOPPED = 0, SLIDING = 1, SWINGING = 2 };
    static constexpr int MAX_BALLS = 8;
    static constexpr qint64 SIMULATE_CALL_DELAY_MS = 6000;
    static inline const QString ON_CALL_NUMBER_ERROR = QStringLiteral("NumberScrollComponent::onCallNumber()");
    static inline const QString RESET_CACHE_ERROR = QStringLiteral("NumberBall::resetBitmapCache()");

    explicit NumberScrollComponent(QQuickItem* parent = nullptr);
    ~NumberScrollComponent() override;

    // The live strip; null when none is built. The round's commands reach it as INumberScroll.
    static NumberScrollComponent* instance();

    // On every update of the called numbers.
    void onCallNumber();
    // Round end, back to buying cards, entering the lobby: the strip and the called numbers empty.
    void onGameStateChange();
    // The next-balls power-up waits for the strip to stand still.
    Q_INVOKABLE bool isStopped() const override { return state_ == STOPPED; }

    Q_INVOKABLE int getSkinWidth() const { return maxSlide_ * MAX_BALLS; }
    Q_INVOKABLE double getMaskXOffset() const { return 32 + (maxSlide_ - 60) * 0.5; }
    Q_INVOKABLE double getHorizontalMargin() const { return maxSlide_ * 0.5; }
    // The room's time between numbers, or 5.
    qint32 slideSpeed() const;
    int maxSlide() const { return maxSlide_; }

    SlideState state() const { return state_; }
    int dx() const { return dx_; }
    bool animating() const { return static_cast<bool>(frames_); }
    bool simulateCallPending() const { return simulateNumberCall_.active(); }
    // The balls in the strip, the newest first.
    const std::vector<NumberBall*>& strip() const { return strip_; }
    // The ball that shows a number in the strip; null for a number the strip does not hold.
    NumberBall* ball(int number) const;
    const std::shared_ptr<LetterBall>& letterBall() const { return letterBall_; }

protected:
    void postConstructDispatch() override;
    void skinAttached() override;
    void skinDetached() override;
    void addedToStage() override;
    void removedFromStage() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void placeBall(int number);
    void takeOut(NumberBall* ball);
    // A ball for a number entering the strip: one that left it, renumbered, or a new one.
    NumberBall* ballFor(int number);
    void updateAnimating();
    void onFrame(qint64 now);

    const int maxSlide_;
    std::vector<NumberBall*> strip_;
    std::vector<NumberBall*> spare_;  // out of the strip, in the pool, waiting for their next number
    QPointer<QQuickItem> target_;
    QQuickItem* pool_ = nullptr;  // holds the balls out of the strip, hidden, with their skins
    bool isFastForwarding_ = false;
    quint32 fastForwardCount_ = 0;
    SlideState state_ = STOPPED;
    int dx_ = 0;
    double prevT_ = 0;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<LetterBall> letterBall_;
    std::shared_ptr<ICalledNumbersModel> calledNumbersModel_;
    std::shared_ptr<IGameRulesModel> rulesModel_;
    FrameListener frames_;
    Timer simulateNumberCall_;
};

}  // namespace caldmere
