#pragma once
// The last frame of the end-of-game popup: the last level reached during the round, its award, and,
// when the level opens rooms, the best of them with a way straight there. It sets the player's
// level, unlocks the rooms on the client and, when the popup closes on it, shares the level-up as
// the share box says.

#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/contracts/ILobbyModel.h"
#include "features/rewards/views/IEOGFrameComponent.h"
#include "ui/Component.h"

namespace caldmere {

class EOGLevelUpFrameComponent : public AbstractSkinnableComponent, public IEOGFrameComponent {
    Q_OBJECT
    Q_PROPERTY(int level READ level NOTIFY filled)
    Q_PROPERTY(int coinsAward READ coinsAward NOTIFY filled)
    Q_PROPERTY(int tokensAward READ tokensAward NOTIFY filled)
    Q_PROPERTY(int awardWeight READ awardWeight NOTIFY filled)
    Q_PROPERTY(QString cityName READ cityName NOTIFY filled)
    Q_PROPERTY(QString levelUpIconUrl READ levelUpIconUrl NOTIFY filled)
    // The room's key, for the skin's drawing of the city while its picture is on its way.
    Q_PROPERTY(QString cityKey READ cityKey NOTIFY filled)
    Q_PROPERTY(bool isClassicSlot READ isClassicSlot NOTIFY filled)
    Q_PROPERTY(bool animationIsRunning READ animationIsRunning NOTIFY animationIsRunningChanged)
    Q_PROPERTY(bool sharePost READ sharePost NOTIFY sharePostChanged)
public:
    static inline const QString CITY_UNLOCKED_STATE = QStringLiteral("cityUnlocked");
    static inline const QString NORMAL_STATE = QStringLiteral("normal");

    explicit EOGLevelUpFrameComponent(QQuickItem* parent = nullptr);

    int level() const { return level_; }
    int coinsAward() const { return coinsAward_; }
    int tokensAward() const { return tokensAward_; }
    int awardWeight() const { return tokensAward_; }
    QString cityName() const { return cityName_; }
    QString levelUpIconUrl() const { return levelUpIconUrl_; }
    QString cityKey() const { return roomToGoTo_ ? roomToGoTo_->key : QString(); }
    bool isClassicSlot() const { return isClassicSlot_; }
    bool animationIsRunning() const { return animationIsRunning_; }
    void setAnimationIsRunning(bool running);
    bool sharePost() const { return sharePost_; }
    // Whether the earned room opens at the level reached.
    bool unlockCity() const;
    GameRoomPtr roomToGoTo() const { return roomToGoTo_; }

    Q_INVOKABLE void onContinueClick();
    Q_INVOKABLE void onGoClick();
    Q_INVOKABLE void onCheckboxClick();
    void close() override;

Q_SIGNALS:
    void filled();
    void animationIsRunningChanged();
    void sharePostChanged();

protected:
    void postConstructDispatch() override;

private:
    void fill();

    Inject<IGameRoomModel> gameRoomModel;
    Inject<ILevelUpQueueModel> levelUpQueue;
    InjectOptional<IFacebookService> facebookService;
    qint32 level_ = 0;
    qint32 coinsAward_ = 0;
    qint32 tokensAward_ = 0;
    QString cityName_;
    QString levelUpIconUrl_;
    bool isClassicSlot_ = false;
    bool animationIsRunning_ = true;
    bool sharePost_ = true;
    bool setUp_ = false;
    GameRoomPtr roomToGoTo_;
};

}  // namespace caldmere
