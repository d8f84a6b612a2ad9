/*
 * Declares a frame whose figures, button flags and labels are written in one pass and announced to
 * QML by the single setUpChanged signal. Two things change separately, the running animation and
 * the share box, and each has a signal of its own. The popup drives the frame from outside through
 * updatePayouts and close, while the skin calls the invokable click handlers.
 */
#pragma once
// The first frame of the end-of-game popup: a trophy per place won, the round's award, and the way
// on (continue, open the chests with the keys there are, or get keys and open). Leaving it after a
// won round shares the win, once per popup.

#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameRoomModel.h"
#include "features/rewards/views/IEOGFrameComponent.h"
#include "ui/Component.h"

#include <QVariantList>

namespace caldmere {

class RoundResultDTO;

// The popup reaches close() by casting the component to IEOGFrameComponent, so both bases are
// needed. The QObject side has to stay first in the list, as Qt's moc requires.
class EOGCelebrationFrameComponent : public AbstractSkinnableComponent, public IEOGFrameComponent {
    Q_OBJECT
    Q_PROPERTY(QVariantList rankArray READ rankArray NOTIFY setUpChanged)
    Q_PROPERTY(int xp READ xp NOTIFY setUpChanged)
    Q_PROPERTY(int coin READ coin NOTIFY setUpChanged)
    Q_PROPERTY(int token READ token NOTIFY setUpChanged)
    Q_PROPERTY(int treasureChests READ treasureChests NOTIFY setUpChanged)
    Q_PROPERTY(bool showContinueButton READ showContinueButton NOTIFY setUpChanged)
    Q_PROPERTY(bool showOpenButton READ showOpenButton NOTIFY setUpChanged)
    Q_PROPERTY(bool showBuyAndOpenButton READ showBuyAndOpenButton NOTIFY setUpChanged)
    Q_PROPERTY(QString openChestsBtnLabel READ openChestsBtnLabel NOTIFY setUpChanged)
    Q_PROPERTY(QString getKeysAndOpenBtnLabel READ getKeysAndOpenBtnLabel NOTIFY setUpChanged)
    Q_PROPERTY(bool animationIsRunning READ animationIsRunning NOTIFY animationIsRunningChanged)
    Q_PROPERTY(bool sharePost READ sharePost NOTIFY sharePostChanged)
public:
    // The state also serves as a condition: shareWin posts nothing unless the current state is
    // EARNED_BINGOS_STATE.
    static inline const QString EARNED_BINGOS_STATE = QStringLiteral("earnedBingos");
    static inline const QString NO_BINGOS_STATE = QStringLiteral("noBingos");

    explicit EOGCelebrationFrameComponent(QQuickItem* parent = nullptr);

    QVariantList rankArray() const { return rankArray_; }
    int xp() const;
    int coin() const;
    int token() const;
    int treasureChests() const;
    bool showContinueButton() const { return showContinueButton_; }
    bool showOpenButton() const { return showOpenButton_; }
    bool showBuyAndOpenButton() const { return showBuyAndOpenButton_; }
    QString openChestsBtnLabel() const { return openChestsBtnLabel_; }
    QString getKeysAndOpenBtnLabel() const { return getKeysAndOpenBtnLabel_; }
    bool animationIsRunning() const { return animationIsRunning_; }
    // The property has no WRITE, so QML can follow the flag but only C++ can change it.
    void setAnimationIsRunning(bool running);
    bool sharePost() const { return sharePost_; }
    bool earnedBingos() const;

    // The round's award to the popup's counters.
    void updatePayouts();
    Q_INVOKABLE void onContinueClick();
    Q_INVOKABLE void onOpenChests();
    Q_INVOKABLE void onGetKeysAndOpen();
    Q_INVOKABLE void onCheckboxClick();
    // Runs each time the popup switches away from this frame and when the popup closes on it, so
    // it must bear repeated calls.
    void close() override;

Q_SIGNALS:
    void setUpChanged();
    void animationIsRunningChanged();
    void sharePostChanged();

protected:
    void postConstructDispatch() override;

private:
    void shareWin();

    Inject<IGameRoomModel> gameRoomModel;
    // May be absent, so it is tested before use; gameRoomModel is used without such a test.
    InjectOptional<IFacebookService> facebookService;
    // Kept from set-up on, so the figures stay with the result taken then even if the model later
    // hands out another.
    std::shared_ptr<RoundResultDTO> roundResult_;
    QVariantList rankArray_;
    // Until set-up has run, continue is the only button on offer.
    bool showContinueButton_ = true;
    bool showOpenButton_ = false;
    bool showBuyAndOpenButton_ = false;
    QString openChestsBtnLabel_ = QStringLiteral("eog_celebration_frame_component_skin_open_chest");
    QString getKeysAndOpenBtnLabel_ = QStringLiteral("eog_celebration_frame_component_skin_get_key");
    bool animationIsRunning_ = true;
    // Ticked from the start: the win goes to the feed unless the player clears the box.
    bool sharePost_ = true;
    // The two flags guard different moments: setUp_ the first filling, shared_ the first leaving.
    bool setUp_ = false;
    bool shared_ = false;
};

}  // namespace caldmere
