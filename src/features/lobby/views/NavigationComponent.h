#pragma once
// The navigation bar along the top of every screen: the player's coins, tokens, power-ups and keys
// as counting currency buttons, the avatar with the experience, the boosts indicator and the daily
// token timer, and the buttons that lead away from the current screen. It keeps no game state: it
// reads the models when they announce a change, and every press becomes a bus event or a call of
// the main-view manager. The application places one; the last one made is instance().

#include "platform/Clock.h"
#include "ui/Component.h"
#include "ui/NavigationBar.h"

namespace caldmere {

class IRewardedActivityModel;
class ISessionModel;
class IFriendsModel;
class IPowerupModel;
class IGameRoomModel;
class ICalledNumbersModel;
class ILevelModel;
class IAchievementModel;
class CurrencyButton;
class BitmapLoaderVisualElement;

class NavigationComponent : public Component, public INavigationBar {
    Q_OBJECT
    Q_PROPERTY(bool dailyTokensVisible READ dailyTokensVisible NOTIFY dailyTokensVisibleChanged)
    Q_PROPERTY(QString collectionText READ collectionText NOTIFY collectionTextChanged)
    Q_PROPERTY(int currentCityIndex WRITE setCurrentCityIndex READ lastCityIndex)
    Q_PROPERTY(int levelNumber READ levelNumber NOTIFY levelChanged)
    Q_PROPERTY(bool inSlotsGame READ inSlotsGame NOTIFY inSlotsGameChanged)
    Q_PROPERTY(bool videoButtonShown READ videoButtonShown NOTIFY videoButtonShownChanged)
    Q_PROPERTY(bool inBingoLobby READ inBingoLobby NOTIFY inBingoLobbyChanged)
public:
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString PHONE_STATE = QStringLiteral("phone");
    static inline const QString RACE_STATE = QStringLiteral("race");
    static inline const QString RACE_PHONE_STATE = QStringLiteral("racePhone");
    static constexpr qint64 COLLECTION_RETRY_MS = 100;
    static constexpr qint64 TOUCH_FIX_MS = 5;
    static constexpr int CITY_ITEMS = 8;
    static constexpr int PROGRESS_BAR_WIDTH = 154;
    static constexpr int SLOTS_PROGRESS_BAR_WIDTH = 128;
    static constexpr int AVATAR_CORNER = 20;
    // A corner that stands for the picture's full size: an ellipse through its four sides.
    static constexpr int ROUND_PICTURE = -1;
    static constexpr int PHONE_CURRENCY_FONT_SIZE = 22;
    static constexpr double PHONE_DUPE_SIDE = 30;

    explicit NavigationComponent(QQuickItem* parent = nullptr);
    ~NavigationComponent() override;

    static NavigationComponent* instance();

    AbstractSkinnableComponent* barComponent() override { return this; }
    QQuickItem* dpgGroup() const override { return part(QStringLiteral("dpgGroup")); }

    bool dailyTokensVisible() const { return dailyTokensVisible_; }
    void setDailyTokensVisible(bool visible);
    // A round the player has cards in, on a phone: its cards lie under the bar's second row.
    bool phoneCardsInPlay() const;
    QString collectionText() const { return collectionText_; }
    void setCurrentCityIndex(int index);
    int lastCityIndex() const { return lastCityIndex_; }
    int levelNumber() const;
    // The slot machine shows: the reduced strip replaces the main one.
    bool inSlotsGame() const { return inSlotsGame_; }
    // The rewarded activity model offers its free-tokens button.
    bool videoButtonShown() const { return videoButtonShown_; }
    // The player stands in a bingo lobby (not in a room, nor among the slot machines): what the
    // skin's lobby place holds shows only then, on both layouts.
    bool inBingoLobby() const { return inBingoLobby_; }

    // The skin's presses.
    Q_INVOKABLE void lobbyButtonClickHandler();
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void coinsButtonClickHandler();
    Q_INVOKABLE void tokenButtonClickHandler();
    Q_INVOKABLE void powerupButtonClickHandler();
    Q_INVOKABLE void keyButtonClickHandler();
    Q_INVOKABLE void onDPGButtonClick();
    Q_INVOKABLE void onRewardedVideoRequestClick();
    Q_INVOKABLE void onFacebookInviteButtonClick();
    Q_INVOKABLE void settingButtonClickHandler();
    Q_INVOKABLE void storeButtonClickHandler();
    Q_INVOKABLE void thirdPartyButtonClickHandler();

    void requestGotoLobby() { lobbyButtonClickHandler(); }
    void setCurrencyButtonsVisibility(bool visible);
    void onPowerupModelChange();
    void onProfileModelChange();
    void onBingoStateChange();
    void chooseId();
    void onConnectToRaceRoom();
    void onExitRoom();
    // The collection counter; true when it could count.
    bool updateCollectionCount();

    std::shared_ptr<IGameRoomModel> gameRoomModel() const { return gameRoomModel_; }

Q_SIGNALS:
    void dailyTokensVisibleChanged();
    void collectionTextChanged();
    void levelChanged();
    void inSlotsGameChanged();
    void videoButtonShownChanged();
    void inBingoLobbyChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startCollectionCount();
    void setCurrency(const QString& part, qint32 amount);
    void fillAvatar(const QString& holderName, const QString& address, double corner);
    void installTouchFix(const QString& part);
    void drawPhoneDupe(const QString& address);

    std::shared_ptr<IRewardedActivityModel> rewardActivityModel_;
    // The video button follows the model's notice, also while the screen stays as it is.
    Subscription videoButtonNotice_;
    std::shared_ptr<ISessionModel> sessionModel_;
    std::shared_ptr<IFriendsModel> friendsModel_;
    std::shared_ptr<IPowerupModel> powerupModel_;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<ICalledNumbersModel> calledNumbersModel_;
    std::shared_ptr<ILevelModel> levelModel_;
    std::shared_ptr<IAchievementModel> achievementModel_;
    std::shared_ptr<Clock> clock_;
    // The daily token timer's return to the lobby, due once the room has left the screen.
    Timer timerReturn_;

    void refreshVideoButton();
    void applyPhoneStyle();
    void bringTimerBackToTheLobby();

    bool dailyTokensVisible_ = true;
    bool inSlotsGame_ = false;
    bool videoButtonShown_ = false;
    bool inBingoLobby_ = false;
    QString collectionText_;
    int lastCityIndex_ = 0;
    std::vector<std::shared_ptr<Timer>> collectionTimers_;
    std::vector<QPointer<QQuickItem>> touchFixed_;
    QPointer<BitmapLoaderVisualElement> phoneDupe_;
};

}  // namespace caldmere
