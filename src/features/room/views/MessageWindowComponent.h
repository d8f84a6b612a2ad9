#pragma once
// The room's text panel for a player who is not in a round: the seconds to the next round, the
// call to buy cards, the bingos left in the round under way, that the next round is on its way, and
// whether the player holds cards for it. The base owns the countdown clock, the refresh triggers and
// the skin; a subclass writes the text and a once-a-second check (the race rooms' window is another).

#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

class IGameRoomModel;

// A one-second clock that counts a given number of ticks and stops by itself after the last.
class CountdownTimer {
public:
    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }
    void setRepeatCount(int count) { repeatCount_ = count; }
    int repeatCount() const { return repeatCount_; }
    int currentCount() const { return currentCount_; }
    bool running() const { return running_; }
    void start();
    void stop();
    // Stopped, with no tick counted.
    void reset();
    std::function<void()> onTick;

private:
    std::shared_ptr<Clock> clock_;
    Timer timer_;
    int repeatCount_ = 0;
    int currentCount_ = 0;
    bool running_ = false;
};

class BaseMessageWindowComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString messageText READ messageText NOTIFY messageTextChanged)
public:
    static constexpr qint64 TICK_MS = 1000;

    explicit BaseMessageWindowComponent(QQuickItem* parent = nullptr);

    // The phone skin's filter sizes: n scaled by the adjustment read when the skin was made.
    Q_INVOKABLE int adjustFilterScale(int n) const;

    const QString& messageText() const { return messageText_; }
    // Seconds left: the ticks to count less those fired since the clock was last rewound.
    int countdown() const { return countdownTimer_.repeatCount() - countdownTimer_.currentCount(); }
    QString currState() const;
    const std::shared_ptr<IGameRoomModel>& gameRoomModel() const { return gameRoomModel_; }
    const CountdownTimer& countdownTimer() const { return countdownTimer_; }

    // Restarts the clock in a countdown state, then rebuilds the text.
    void update();
    void onEnterLobby();

protected:
    void postConstructDispatch() override;
    virtual void _setMessageText() {}
    void languageChanged() override { _setMessageText(); }
    virtual void _checkRoundStart() {}
    QString _getSeconds() const;
    void setMessageText(const QString& text);

    CountdownTimer countdownTimer_;

Q_SIGNALS:
    void messageTextChanged();

private:
    void configureCountdown();
    void onTick();

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    QString messageText_;
};

class MessageWindowComponent : public BaseMessageWindowComponent {
    Q_OBJECT
public:
    explicit MessageWindowComponent(QQuickItem* parent = nullptr) : BaseMessageWindowComponent(parent) {}

    // A line break and the reminder of the cards held, or the call to buy them.
    QString buyPrompt() const;

protected:
    void _setMessageText() override;
    void _checkRoundStart() override;
};

}  // namespace caldmere
