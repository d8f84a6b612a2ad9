#pragma once
// The slot machine in the component layout: it puts the one slot machine screen on the GPU layer's
// screen navigator while the machine is shown and takes it off when it is hidden, and it runs play:
// what spin, auto spin, max bet, pays and the space key do, the start and end of each spin, queued
// free spins, wins and big wins, the balance in step with the server, auto mode, and whether the
// machine is ready to play. Its skin carries only the machine's chat.
//
// Every timer of play belongs to one showing: hiding the machine drops them all, and a late end
// of a big win or of a count-up finds the showing over and starts nothing.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ISlotsGameModel.h"
#include "core/contracts/ITournamentModel.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "platform/Tweens.h"
#include "ui/gpu/AbstractGpuProxyComponent.h"

#include <QPointer>

namespace caldmere {

class ClassicSlotsScreen;

class ClassicSlotsGpuComponent : public AbstractGpuProxyComponent {
    Q_OBJECT
    Q_PROPERTY(bool isTournamentEnabled READ isTournamentEnabled NOTIFY isTournamentEnabledChanged)
    Q_PROPERTY(bool hasFullView READ hasFullView NOTIFY hasFullViewChanged)
public:
    static inline const QString SCREEN_ID = QStringLiteral("classicSlotsGpuComponent");
    // A view event: the screen has just been made.
    static inline const QString SCREEN_MADE = QStringLiteral("screenMade");
    static constexpr qint64 SPIN_RETRY_MS = 1000;
    static constexpr quint32 BIG_WIN_SECONDS = 5;
    static constexpr qint32 BIG_WIN_BETS = 10;

    explicit ClassicSlotsGpuComponent(QQuickItem* parent = nullptr);
    ~ClassicSlotsGpuComponent() override;

    // The one screen of the run; null before the first show.
    static ClassicSlotsScreen* gpuScreen();

    bool isTournamentEnabled() const { return isTournamentEnabled_; }
    bool hasFullView() const { return hasFullView_; }
    const QString& viewStatus() const { return viewStatus_; }
    quint32 winAmount() const { return winAmount_; }
    void setWinAmount(quint32 amount);

    void postConstructDispatch() override;
    void doSpin(bool skipWhenSpinning = true);
    void onAutoSpinClick();
    void onMaxBetClick();
    void onPaysClick();
    void showBigWin(quint32 amount, quint32 seconds = BIG_WIN_SECONDS);
    void onUserWon();
    void onSpinFinished();
    void onSpinStarted();
    void onStopSpinAnimation();
    void onSpinFault();
    void manualStopSpin();
    void onFreeSpinStarted();
    void onProfileModelUpdate();
    void adviseViewStatus();
    void requestCoinStore();
    void listenForSpaceKey(bool on);

Q_SIGNALS:
    void isTournamentEnabledChanged();
    void hasFullViewChanged();

protected:
    void languageChanged() override;
    void addGpuDisplay() override;
    void removeGpuDisplay() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initScreen();
    void onFullViewChange();
    void sendStatus(const QString& status);
    void goToNextSpin();
    void syncBalance();
    void setWakeLock(bool on);
    qint32 coins() const;
    // Runs the call later, unless the showing is over by then.
    void later(qint64 ms, std::function<void()> call);

    Inject<ISlotsGameModel> slotsGameModel;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<Clock> clock;

    bool isTournamentEnabled_ = false;
    bool hasFullView_ = false;
    qint32 previousBalance_ = 0;
    QString viewStatus_;
    quint32 winAmount_ = 0;
    bool spaceKey_ = false;
    quint64 showing_ = 0;
    std::vector<Timer> timers_;
    std::unique_ptr<Tweens> tweens_;
    Subscription fullView_;
};

// Connects the host to the bus and to the screen's own events.
class ClassicSlotsGpuComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;
    void unsetViewListeners() override;

private:
    void listenToScreen();

    InjectView<ClassicSlotsGpuComponent> view;
    InjectOptional<ITournamentModel> tournamentModel;
    std::vector<Subscription> screenListeners_;
};

}  // namespace caldmere
