#pragma once
// One slice of the prize wheel: its prize, its look (1 to 7 for an ordinary prize, 8 for the
// jackpot) and its amount. Ordinary slices take their looks in turn
// from one pool shared by every wheel; the popup fills the pool again at each state change.

#include <QQuickItem>
#include <memory>
#include <vector>

namespace caldmere {

class DailyPrizeDTO;

class SpinnerSlice : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int prizeFrame READ prizeFrame NOTIFY prizeChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY prizeChanged)
    Q_PROPERTY(qint32 shownAmount READ shownAmount NOTIFY prizeChanged)
    Q_PROPERTY(QString pictureUrl READ pictureUrl NOTIFY prizeChanged)
    Q_PROPERTY(bool lastDay READ lastDay NOTIFY prizeChanged)
    Q_PROPERTY(bool hasPrize READ hasPrize NOTIFY prizeChanged)
    Q_PROPERTY(bool winning READ winning NOTIFY winningChanged)
public:
    static constexpr int JACKPOT_LEVEL = 3;
    static constexpr int JACKPOT_FRAME = 8;
    static constexpr int LAST_DAY = 5;

    explicit SpinnerSlice(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // The ordinary looks not taken yet; refilled with 1 to 7.
    static std::vector<int>& availableFrames();
    static void refillFrames();

    void setPrize(const std::shared_ptr<DailyPrizeDTO>& prize);
    const std::shared_ptr<DailyPrizeDTO>& prize() const { return prize_; }
    int prizeFrame() const { return prizeFrame_; }
    // The amount a prize is known by: its first above 0 of coins, tokens, keys and power-ups; 0
    // for a prize without one.
    static qint32 amountOf(const DailyPrizeDTO& prize);
    // The first amount above 0 (coins, tokens, keys, power-ups), a "\r" between its digits; empty
    // for a prize without one and for every prize of the last day.
    QString toSliceString() const;
    // The same with line breaks, as the slice shows it.
    QString valueText() const;
    // The amount the slice writes for the player (0 where it writes none), grouped by the skin as
    // the language in use groups numbers; the record's own digits stay in toSliceString().
    qint32 shownAmount() const;
    QString pictureUrl() const;
    bool lastDay() const;
    bool hasPrize() const { return prize_ != nullptr; }

    bool winning() const { return winning_; }
    // Plays the winner animation of the slice's look; reset() takes it back to its first frame.
    void showWinner();
    void reset();

Q_SIGNALS:
    void prizeChanged();
    void winningChanged();

private:
    std::shared_ptr<DailyPrizeDTO> prize_;
    int prizeFrame_ = 1;
    bool winning_ = false;
};

}  // namespace caldmere
