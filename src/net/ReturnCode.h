#pragma once
// The game server's return codes (`_returnCode` of a reply) and which of them are faults. A fault
// goes to the caller's fault callback; every other code reaches its result callback with the whole
// reply, where the feature tells them apart.

#include <QtGlobal>

namespace caldmere {

struct ReturnCode {
    // Round and card play.
    static constexpr qint32 OK = 0;
    static constexpr qint32 Failed = -1;
    static constexpr qint32 AlreadyExist = -2;
    static constexpr qint32 InvalidParameter = -3;
    static constexpr qint32 DaubsNotEmpty = -4;
    static constexpr qint32 DaubNotInCallNumbers = -5;
    static constexpr qint32 DaubNotInCards = -6;
    static constexpr qint32 NoDaubs = -7;
    static constexpr qint32 CallBingoFailed = -8;
    static constexpr qint32 InvalidGameRound = -9;
    static constexpr qint32 InvalidCardId = -10;
    static constexpr qint32 InvalidRoundId = -11;
    static constexpr qint32 InvalidPowerUpId = -12;
    static constexpr qint32 InvalidDaubNumber = -13;
    static constexpr qint32 InvalidFormat = -14;
    static constexpr qint32 NoPermission = -15;
    // Users and sessions.
    static constexpr qint32 InvalidUser = -100;
    static constexpr qint32 UserOffline = -101;
    static constexpr qint32 UserExists = -102;
    static constexpr qint32 UserPwdWrong = -103;
    static constexpr qint32 UserNotExists = -104;
    static constexpr qint32 InvalidRegister = -105;
    static constexpr qint32 EmptyNonce = -106;
    static constexpr qint32 EmptyToken = -107;
    static constexpr qint32 EmptySession = -108;
    static constexpr qint32 InvalidSession = -109;
    static constexpr qint32 NotTimeToGiveTokenBonus = -110;
    static constexpr qint32 NotEnoughLevel = -111;
    static constexpr qint32 UserOrPasswordNotCorrect = -112;
    static constexpr qint32 UserIdAlreadyRegistered = -113;
    static constexpr qint32 ReachMaxPlayerLimit = -114;
    static constexpr qint32 ReachMaxCardCountLimit = -115;
    static constexpr qint32 UsernameRenamed = -116;
    static constexpr qint32 UserBanned = -117;
    static constexpr qint32 UsernameBadWords = -118;
    // Rooms and rounds; -208 to -213 are not used.
    static constexpr qint32 GameServerNotAvailable = -200;
    static constexpr qint32 GameIdInvalid = -201;
    static constexpr qint32 GameRoundResultNotFound = -202;
    static constexpr qint32 GameRoundAlreadyRunning = -203;
    static constexpr qint32 GameRoundFinishedOrUnknown = -204;
    static constexpr qint32 GameRoundNotFound = -205;
    static constexpr qint32 NoBingoLeft = -206;
    static constexpr qint32 AllGameRoomAreBusy = -207;
    static constexpr qint32 UserAlreadyBoughtCards = -214;
    // Client version.
    static constexpr qint32 VersionNeedUpdate = -300;
    static constexpr qint32 VersionUnknownPlatform = -301;
    // Store.
    static constexpr qint32 KeyPackageIdNotCorrect = -400;
    static constexpr qint32 NOT_ENOUGH_MONEY = -401;
    static constexpr qint32 PowerUpsPackageIdNotCorrect = -402;
    static constexpr qint32 NotEnoughToken = -403;
    static constexpr qint32 GetAchievementsFailed = -404;
    static constexpr qint32 CityCollectionIdNotCorrect = -405;
    static constexpr qint32 HasGotAchievement = -406;
    static constexpr qint32 GetCityCollectionFailed = -407;
    static constexpr qint32 HasGotCityCollection = -408;
    static constexpr qint32 EmptyCityCollection = -409;
    static constexpr qint32 GetAllPowerUpsTypeFailed = -410;
    // Power-ups.
    static constexpr qint32 PowerUpOwnerNotMatch = -500;
    static constexpr qint32 PowerUpInvalidStatus = -501;
    static constexpr qint32 PowerUpHasUsed = -502;
    static constexpr qint32 NoAvailablePowerUp = -503;
    // Treasure chests.
    static constexpr qint32 NoTreasureChestToOpen = -600;

    // False for OK and for the six codes that the features read from a normal reply (daub and
    // bingo refusals, an unknown user, a refused name, no bingos left); true for every other
    // value, named here or not.
    static constexpr bool isFault(qint32 code) {
        switch (code) {
            case OK:
            case DaubNotInCallNumbers:
            case NoDaubs:
            case CallBingoFailed:
            case UserNotExists:
            case UsernameBadWords:
            case NoBingoLeft:
                return false;
            default:
                return true;
        }
    }
};

}  // namespace caldmere
