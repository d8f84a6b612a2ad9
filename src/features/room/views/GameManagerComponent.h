#pragma once
// The game area of the application: exactly one of the lobby, a bingo room or the classic slot
// machine, each over its full-screen background. It follows the room states on the bus, picks the
// background of the room being entered and reports entering a city and returning to the lobby.

#include "ui/AbstractSkinnableComponent.h"

#include <QPointer>

namespace caldmere {

class IGameRoomModel;

class GameManagerComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool isRaceGame READ isRaceGame WRITE setIsRaceGame NOTIFY isRaceGameChanged)
    Q_PROPERTY(int cardsPlaying READ cardsPlaying)
    Q_PROPERTY(bool gameShown READ gameShown NOTIFY gameShownChanged)
    Q_PROPERTY(bool classicSlotsShown READ classicSlotsShown NOTIFY classicSlotsShownChanged)
public:
    static inline const QString LOBBY_STATE = QStringLiteral("lobby");
    static inline const QString GAME_ROOM_STATE = QStringLiteral("game");
    static inline const QString CLASSIC_SLOTS_STATE = QStringLiteral("classicSlotsGame");
    static inline const QString OBJECT_NAME = QStringLiteral("gameManagerComponent");
    static inline const QString BACKGROUND_PREFIX = QStringLiteral("BBackground_");

    explicit GameManagerComponent(QQuickItem* parent = nullptr);

    // The background symbol chosen last; empty for none.
    const QString& cityAssetLinkage() const { return cityAssetLinkage_; }
    int cardsPlaying() const;
    bool isRaceGame() const { return isRaceGame_; }
    void setIsRaceGame(bool on);
    // The room screen and the slot machine are made the first time their state shows; these latch.
    bool gameShown() const { return gameShown_; }
    bool classicSlotsShown() const { return classicSlotsShown_; }

    void onLobbyChange();
    void onCityChangeComplete() { changeBackground(); }
    void enterGameRoom();
    void exitGameRoom();
    void enterClassicSlotsRoom();

    // The skin tells of a background part it has just made.
    Q_INVOKABLE void partAdded(const QString& name);

    // The scales that fit a loaded background picture into its container: the tablet keeps 1; the
    // phone shows the design at 0.6857 and stretches for screens narrower than 5:3, both ways for
    // the lobby, only down for a room.
    static QSizeF backgroundScale(bool phone, bool lobby, double stageRatio);
    // The mask, in the container's coordinates, that crops a background to the visible area.
    static QRectF backgroundMask(bool phone, double visibleWidth, double visibleHeight);

Q_SIGNALS:
    void isRaceGameChanged();
    void gameShownChanged();
    void classicSlotsShownChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;

private:
    void changeBackground();
    void applyBackground();
    void makeGameComponent();
    // The slot machine's view, made once in its place the first time a machine is entered.
    void makeClassicSlotsHost();
    QString currentRoomName() const;

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    QString cityAssetLinkage_;
    bool isRaceGame_ = false;
    bool gameShown_ = false;
    bool classicSlotsShown_ = false;
    QPointer<QQuickItem> gameComponent_;
    QPointer<QQuickItem> classicSlotsHost_;
};

}  // namespace caldmere
