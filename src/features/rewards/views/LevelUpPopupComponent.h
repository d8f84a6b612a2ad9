#pragma once
// The level-up popup, for a level reached outside the end-of-game popup: the new level, its award
// and, when the level opens a locked room, that room with a way straight there. Filling it unlocks
// the rooms the level opens; closing it shares the level-up as the share box says.

#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILobbyModel.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class LevelUpDTO;

class LevelUpPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(int level READ level NOTIFY filled)
    Q_PROPERTY(int coinsAward READ coinsAward NOTIFY filled)
    Q_PROPERTY(int tokensAward READ tokensAward NOTIFY filled)
    Q_PROPERTY(QString cityName READ cityName NOTIFY filled)
    Q_PROPERTY(QString levelUpIconUrl READ levelUpIconUrl NOTIFY filled)
    // The room's key, for the skin's drawing of the city while its picture is on its way.
    Q_PROPERTY(QString cityKey READ cityKey NOTIFY filled)
    Q_PROPERTY(bool isClassicSlot READ isClassicSlot NOTIFY filled)
    Q_PROPERTY(bool sharePost READ sharePost NOTIFY sharePostChanged)
public:
    static inline const QString CITY_UNLOCKED_STATE = QStringLiteral("cityUnlocked");
    static inline const QString NORMAL_STATE = QStringLiteral("normal");

    LevelUpPopupComponent();

    // The record it shows; it fills itself when its collaborators come.
    void setData(const std::shared_ptr<LevelUpDTO>& levelUp) { levelUp_ = levelUp; }
    int level() const { return level_; }
    int coinsAward() const { return coinsAward_; }
    int tokensAward() const { return tokensAward_; }
    QString cityName() const { return cityName_; }
    QString levelUpIconUrl() const { return levelUpIconUrl_; }
    QString cityKey() const { return roomToGoTo_ ? roomToGoTo_->key : QString(); }
    bool isClassicSlot() const { return isClassicSlot_; }
    bool sharePost() const { return sharePost_; }
    GameRoomPtr roomToGoTo() const { return roomToGoTo_; }

    Q_INVOKABLE void onContinueClick();
    Q_INVOKABLE void onGoClick();
    Q_INVOKABLE void onCheckboxClick();
    void close() override;

Q_SIGNALS:
    void filled();
    void sharePostChanged();

protected:
    void postConstructDispatch() override;

private:
    void fill();
    void share();

    Inject<IGameRoomModel> gameRoomModel;
    InjectOptional<IFacebookService> facebookService;
    std::shared_ptr<LevelUpDTO> levelUp_;
    qint32 level_ = 0;
    qint32 coinsAward_ = 0;
    qint32 tokensAward_ = 0;
    QString cityName_;
    QString levelUpIconUrl_;
    bool isClassicSlot_ = false;
    bool sharePost_ = true;
    bool filled_ = false;
    bool closing_ = false;
    GameRoomPtr roomToGoTo_;
};

}  // namespace caldmere
