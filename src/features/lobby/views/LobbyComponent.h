#pragma once
// The lobby screen: the current city of the current lobby (its picture, name, rules line, card
// price and lock), the arrows that step through the lobby's cities, PLAY, the classic-slots
// machine list, the tutorial pointer and the friends dock. It keeps no lobby data of its own: it
// turns the lobby model's current city into the display values its skin binds, and asks for the
// lobby list when its mediator says a login session exists. The application makes one, reached
// through instance() by the commands that act on it directly.

#include "core/contracts/ILobbyScreen.h"
#include "core/contracts/ServiceHandlers.h"
#include "features/lobby/views/CitySelectorComponent.h"
#include "features/lobby/views/SlotsGameListComponent.h"
#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/Clip.h"
#include "ui/buttons/UIButton.h"

#include <QPointer>

namespace caldmere {

class IGameRoomModel;
class ILevelModel;
class IFriendsModel;
class IConnectivityModel;
class IFacebookService;

class LobbyComponent : public AbstractSkinnableComponent, public ILobbyScreen {
    Q_OBJECT
    Q_PROPERTY(QString cityName READ cityName NOTIFY cityNameChanged)
    Q_PROPERTY(QString specialRulesText READ specialRulesText NOTIFY specialRulesTextChanged)
    Q_PROPERTY(QString unlocksAtLevel READ unlocksAtLevel NOTIFY unlocksAtLevelChanged)
    Q_PROPERTY(QString lockedText READ lockedText NOTIFY lockedTextChanged)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY isLockedChanged)
    Q_PROPERTY(int costPerCard READ costPerCard NOTIFY costPerCardChanged)
    Q_PROPERTY(bool tutorialVisible READ tutorialVisible WRITE setTutorialVisible NOTIFY tutorialVisibleChanged)
    // The skin shows the machine list instead of the city while the classic-slots lobby is current.
    Q_PROPERTY(bool showsSlots READ showsSlots NOTIFY showsSlotsChanged)
    // How far right the tablet's tabs move: 39 for each slot kind that is not built in.
    Q_PROPERTY(int tabsXOffset READ tabsXOffset CONSTANT)
public:
    static inline const QString ROOM_LIST_FAULT = QStringLiteral("Unable to get room list.");
    static constexpr qint64 CITY_FOR_LEVEL_RETRY_MS = 2000;

    explicit LobbyComponent(QQuickItem* parent = nullptr);
    ~LobbyComponent() override;

    // The lobby screen made last; null when none exists.
    static LobbyComponent* instance();

    const QString& cityName() const { return cityName_; }
    const QString& specialRulesText() const { return specialRulesText_; }
    const QString& unlocksAtLevel() const { return unlocksAtLevel_; }
    const QString& lockedText() const { return lockedText_; }
    bool isLocked() const { return isLocked_; }
    int costPerCard() const { return costPerCard_; }
    bool tutorialVisible() const { return tutorialVisible_; }
    void setTutorialVisible(bool visible);
    bool showsSlots() const { return showsSlots_; }
    static int tabsXOffset();

    // Asks for the lobby list, at once when connected, else when the connection returns.
    void loadLobbies();
    void onListRoomResult(const Json& rooms);
    QString onListRoomFault(const ServiceFault& fault);

    // Plays the current city; nothing for a locked one.
    void playClick(bool skipAd = false);
    void setCurrentRoomAndPlayManually();
    void onCityChangeComplete();
    void onLobbyChange();
    void enabledFriendsFunction(bool enabled = true);
    // After a logout: the values of the city the player's level reaches.
    void reset(bool forLevel = true);
    void setCityForCurrentLevel() override;

    // The tutorial pointer rule on its own.
    void applyTutorialRule();

    // A lobby request failed for good; the mediator listens for the next login.
    std::function<void()> onLobbiesFailed;

    CitySelectorComponent* selector() const { return selector_; }
    SlotsGameListComponent* casinoGameSelector() const { return casinoGameSelector_; }

Q_SIGNALS:
    void cityNameChanged();
    void specialRulesTextChanged();
    void unlocksAtLevelChanged();
    void lockedTextChanged();
    void isLockedChanged();
    void costPerCardChanged();
    void tutorialVisibleChanged();
    void showsSlotsChanged();

protected:
    void skinAttached() override;
    void postConstructDispatch() override;
    void languageChanged() override { setCityValues(); }

private:
    void setCityValues();
    void refreshDisplay();
    void setCostPerCard();
    void onArrow(const QString& type);
    void showTutorialClip();
    void setText(QString& field, const QString& value, void (LobbyComponent::*changed)());

    QPointer<CitySelectorComponent> selector_;
    QPointer<SlotsGameListComponent> casinoGameSelector_;
    QPointer<UIButton> playButton_;
    QPointer<UIButton> selectArrowLeft_;
    QPointer<UIButton> selectArrowRight_;
    QPointer<Clip> lobbyTutorialElement_;
    QPointer<QQuickItem> friendsDockComponent_;

    QString cityName_;
    QString specialRulesText_;
    QString unlocksAtLevel_;
    QString lockedText_;
    bool isLocked_ = false;
    int costPerCard_ = 0;
    bool tutorialVisible_ = false;
    bool showsSlots_ = false;
    // The phone dock follows the lobby (hidden among the slot machines) once friends are on.
    bool phoneDockFollowsLobby_ = false;

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<ILevelModel> levelModel_;
    std::shared_ptr<IFriendsModel> friendsModel_;
    std::shared_ptr<IConnectivityModel> connectivityModel_;
    std::shared_ptr<IFacebookService> facebookService_;
    std::shared_ptr<Clock> clock_;
    Timer cityForLevelRetry_;
};

}  // namespace caldmere
