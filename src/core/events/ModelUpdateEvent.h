/*
 * Lets a model announce a change as an event made of a type string and one validity flag. The
 * constructor hands the base only the type, so the announcement has no data of its own. A listener
 * picks the model by subscribing to one of the type constants, then asks modelIsValid() whether to
 * act on it.
 */
#pragma once
// A model announcing that it changed. Its type names the model; listeners that care about
// validity ignore an announcement whose flag is false.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class ModelUpdateEvent : public Cloneable<ModelUpdateEvent, AbstractEvent> {
public:
    // With the flag left out the model is announced as valid, so an invalid state must be passed
    // as false explicitly.
    explicit ModelUpdateEvent(QString type, bool isValid = true) : Cloneable(std::move(type)), modelIsValid_(isValid) {}
    bool modelIsValid() const { return modelIsValid_; }

// The prefix and name are joined as adjacent literals, so name must itself be a literal:
// LEVEL_MODEL becomes "ModelUpdateEvent::levelModel".
#define CALDMERE_MODEL_TYPE(constant, name) \
    static inline const QString constant = QStringLiteral("ModelUpdateEvent::" name);
    // Raise and listen through the constants, since a text can differ from what its constant
    // suggests: DAILY_BONUS_MODEL holds "ModelUpdateEvent::dailyBonusModelModel".
    CALDMERE_MODEL_TYPE(ACHIEVEMENT_MODEL, "achievementModel")
    CALDMERE_MODEL_TYPE(FRIEND_ACHIEVEMENT_MODEL, "friendAchievementModel")
    CALDMERE_MODEL_TYPE(BINGO_STATE_MODEL, "bingoStateModel")
    CALDMERE_MODEL_TYPE(CALLED_NUMBERS_MODEL, "calledNumbersModel")
    CALDMERE_MODEL_TYPE(COLLECTION_MODEL, "collectionModel")
    CALDMERE_MODEL_TYPE(CONFIGURATION_MODEL, "configurationModel")
    CALDMERE_MODEL_TYPE(CURRENCY_MODEL, "currencyModel")
    CALDMERE_MODEL_TYPE(DPG_MODEL, "dpgModel")
    CALDMERE_MODEL_TYPE(DAILY_BONUS_MODEL, "dailyBonusModelModel")
    CALDMERE_MODEL_TYPE(GAME_CARDS_MODEL, "gameCardsModel")
    CALDMERE_MODEL_TYPE(GAME_MODEL, "gameModel")
    CALDMERE_MODEL_TYPE(GAME_ROOM_MODEL, "gameRoomModel")
    CALDMERE_MODEL_TYPE(LEVEL_MODEL, "levelModel")
    CALDMERE_MODEL_TYPE(POSTCARD_MODEL, "postcardModel")
    CALDMERE_MODEL_TYPE(POWERUP_MODEL, "powerupModel")
    CALDMERE_MODEL_TYPE(PROFILE_MODEL, "profileModel")
    CALDMERE_MODEL_TYPE(SESSION_MODEL, "sessionModel")
    CALDMERE_MODEL_TYPE(STARTUP_SEQUENCE_MODEL, "startupSequenceModel")
    CALDMERE_MODEL_TYPE(STORE_MODEL, "storeModel")
    CALDMERE_MODEL_TYPE(WINNER_MODEL, "winnerModel")
    CALDMERE_MODEL_TYPE(LOBBY_MODEL, "lobbyModel")
    CALDMERE_MODEL_TYPE(FRIENDS_MODEL, "friendsModel")
    CALDMERE_MODEL_TYPE(FRIEND_PROFILE_MODEL, "friendProfileModel")
    CALDMERE_MODEL_TYPE(FRIEND_COLLECTION_MODEL, "friendCollectionModel")
    CALDMERE_MODEL_TYPE(GIFTS_MODEL, "giftsModel")
    CALDMERE_MODEL_TYPE(MESSAGES_MODEL, "messagesModel")
    CALDMERE_MODEL_TYPE(SECONDARY_DEVICE_MODEL, "secondaryDeviceModel")
    CALDMERE_MODEL_TYPE(REWARDED_ACTIVITY_MODEL, "rewardedActvityModel")
    CALDMERE_MODEL_TYPE(PACKAGE_MODEL, "packageModel")
    CALDMERE_MODEL_TYPE(SLOTS_GAME_ROOM_MODEL, "slotsGameRoomModel")
    CALDMERE_MODEL_TYPE(JACKPOT_MODEL, "jackpotModel")
    CALDMERE_MODEL_TYPE(BOOSTS_MODEL, "boostsModel")
    CALDMERE_MODEL_TYPE(THIRDPARTY_CURRENCY_MODEL, "thirdPartyCurrencyModel")
#undef CALDMERE_MODEL_TYPE
    // The one type without the family's prefix.
    static inline const QString TOURNAMENT_LEADERBOARD_MODEL = QStringLiteral("tournamentModel");

private:
    // Set at construction and without a setter, so a change of validity needs a new event.
    bool modelIsValid_;
};

}  // namespace caldmere
