#pragma once
// The views of a race room: the player's progress along the track with the power-up received and the
// one in force, the picker that aims a power-up at an opponent, the room's race messages and the
// choice of race character. The race round's messages reach them as bus events; their mediators
// route those, and the views keep the rules.

#include "core/records/PowerupVO.h"
#include "core/records/RacePowerUpDTO.h"
#include "features/room/views/MessageWindowComponent.h"
#include "platform/Clock.h"
#include "ui/AbstractSkinnableComponent.h"

#include <memory>
#include <vector>

namespace caldmere {

class IGameRoomModel;

class RaceGameProgressComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString powerupText READ powerupText NOTIFY powerupTextChanged)
    Q_PROPERTY(QString powerupUsedText READ powerupUsedText NOTIFY powerupUsedTextChanged)
    Q_PROPERTY(QString currentPlace READ currentPlace NOTIFY currentPlaceChanged)
    Q_PROPERTY(QString racePowerupType READ racePowerupType NOTIFY racePowerupTypeChanged)
    Q_PROPERTY(uint raceGameProgress READ raceGameProgress NOTIFY raceGameProgressChanged)
    Q_PROPERTY(uint progressUpperLimit READ progressUpperLimit CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    static constexpr uint PROGRESS_UPPER_LIMIT = 9;
    static inline const QString PROGRESS_STATE = QStringLiteral("progress");
    static inline const QString READY_STATE = QStringLiteral("ready");
    static inline const QString DEFAULT_POWERUP_TYPE = QStringLiteral("BRacePowerUpDefault");
    static inline const QString ACTIVATING_SOUND = QStringLiteral("Race_Activating_a_PowerUp_2");
    static inline const QString TRIGGER_SOUND = QStringLiteral("Race_Trigger_PowerUp_1");

    explicit RaceGameProgressComponent(QQuickItem* parent = nullptr);

    const QString& powerupText() const { return powerupText_; }
    const QString& powerupUsedText() const { return powerupUsedText_; }
    const QString& currentPlace() const { return currentPlace_; }
    const QString& racePowerupType() const { return racePowerupType_; }
    uint raceGameProgress() const { return raceGameProgress_; }
    uint progressUpperLimit() const { return PROGRESS_UPPER_LIMIT; }
    bool ready() const { return currentSkinState() == READY_STATE; }
    void setReady(bool on);
    const std::shared_ptr<RacePowerUpDTO>& receivedPowerUpDTO() const { return received_; }
    const std::shared_ptr<RacePowerUpDTO>& usedPowerUpDTO() const { return used_; }

    void receivedPowerUp(const std::shared_ptr<RacePowerUpDTO>& powerUp);
    // The use control: a power-up that needs no target goes to the server at once.
    Q_INVOKABLE void onPowerupReadyClick();
    void reset();
    // Step and place from the room model, after the race's points changed.
    void updateProgress();
    void powerUpUsedOnMe(const std::shared_ptr<RacePowerUpDTO>& powerUp);
    void powerUpExpired();

    // The effect a power-up of that kind has on its target; none for a kind without one.
    static QString effectText(qint32 kind);

Q_SIGNALS:
    void powerupTextChanged();
    void powerupUsedTextChanged();
    void currentPlaceChanged();
    void racePowerupTypeChanged();
    void raceGameProgressChanged();
    void readyChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;
    // The effect shown reads in the language chosen since.
    void languageChanged() override;

private:
    void setPowerupText(const QString& text);
    void setCurrentPlace(const QString& text);
    void setProgress(uint step);
    void setOverlayShown(bool shown);
    void showFrame(const QString& partName, qint32 kind);

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<RacePowerUpDTO> received_;
    std::shared_ptr<RacePowerUpDTO> used_;
    // The kind whose effect the overlay tells.
    qint32 effectKind_ = 0;
    QString powerupText_;
    QString powerupUsedText_;
    QString currentPlace_;
    QString racePowerupType_ = DEFAULT_POWERUP_TYPE;
    uint raceGameProgress_ = 0;
};

class RacePowerupTargetSelectorComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int totalPlayers READ totalPlayers NOTIFY totalPlayersChanged)
    Q_PROPERTY(QVariantList dataProvider READ dataProviderList NOTIFY dataProviderChanged)
    Q_PROPERTY(bool phoneVisibility READ phoneVisibility WRITE setPhoneVisibility NOTIFY phoneVisibilityChanged)
public:
    static constexpr int SEATS = 9;
    static constexpr int EMPTY_SEAT_FRAME = 10;
    static constexpr int FLASH_FRAMES = 30;
    static constexpr int FLASH_STEP = 4;

    explicit RacePowerupTargetSelectorComponent(QQuickItem* parent = nullptr);

    int totalPlayers() const { return totalPlayers_; }
    bool phoneVisibility() const { return phoneVisibility_; }
    void setPhoneVisibility(bool on);
    // The race power-up kinds a player can be given and aimed with, filled once after injection.
    const std::vector<std::shared_ptr<PowerupVO>>& dataProvider() const { return dataProvider_; }
    QVariantList dataProviderList() const;
    const std::shared_ptr<RacePowerUpDTO>& receivedPowerUpDTO() const { return received_; }
    // Asked to be shown (and touched); on phones what is drawn follows phoneVisibility.
    bool shown() const { return shown_; }
    bool flashing() const { return flashFramesLeft_ > 0; }

    void receivedPowerUp(const std::shared_ptr<RacePowerUpDTO>& powerUp);
    // Seat 1 to 9.
    Q_INVOKABLE void onTargetPlayerClick(int seat);
    void updateAvatarDisplay();
    // The opponents of a race round that starts.
    void onRoundStart();
    // The ranks of the opponents by the points of every player.
    void updateRanks(const Json& pointsPerUser);
    void show() { setShown(true); }
    void hide() { setShown(false); }

Q_SIGNALS:
    void totalPlayersChanged();
    void dataProviderChanged();
    void phoneVisibilityChanged();

protected:
    void postConstructDispatch() override;
    void skinAttached() override;

private:
    void setShown(bool on);
    void applyVisibility();
    void startFlash();
    void stopFlash();
    void onFlashFrame();
    Json opponents() const;
    void setSeatFrame(int seat, int frame);
    void setRankText(int seat, const QString& text);

    std::shared_ptr<IGameRoomModel> gameRoomModel_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<RacePowerUpDTO> received_;
    std::vector<std::shared_ptr<PowerupVO>> dataProvider_;
    int totalPlayers_ = 0;
    bool phoneVisibility_ = false;
    bool shown_ = false;
    int flashFramesLeft_ = 0;
    FrameListener flash_;
};

class RaceMessageWindowComponent : public BaseMessageWindowComponent {
    Q_OBJECT
    Q_PROPERTY(bool finalCountdown READ finalCountdown NOTIFY finalCountDownChanged)
public:
    static constexpr int FINAL_COUNTDOWN_SECONDS = 4;
    static inline const QString COUNT_DOWN_RACE_MESSAGE = QStringLiteral("countDownRaceMessage");

    explicit RaceMessageWindowComponent(QQuickItem* parent = nullptr) : BaseMessageWindowComponent(parent) {}

    bool finalCountdown() const { return finalCountdown_; }
    void setFinalCountdown(bool on);

protected:
    void _setMessageText() override;
    void _checkRoundStart() override;

Q_SIGNALS:
    void finalCountDownChanged();

private:
    bool finalCountdown_ = false;
};

class QuibAvatarSelector : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QVariantList characters READ characters CONSTANT)
public:
    static constexpr int CHARACTERS = 9;
    static inline const QString NORMAL_STATE = QStringLiteral("normal");
    static inline const QString PHONE_STATE = QStringLiteral("phone");

    explicit QuibAvatarSelector(QQuickItem* parent = nullptr);

    // The character numbers in order: entry i holds character i + 1.
    QVariantList characters() const;
    // The character the list has selected, 0 for none.
    int selectedCharacter() const;

    Q_INVOKABLE void selectionChangeHandler();
    void onConnectedToRoomHandler();

protected:
    void postConstructDispatch() override;

private:
    void selectFromProfile();
};

}  // namespace caldmere
