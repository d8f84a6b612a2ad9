/*
 * Holds the signed-in player's profile and converts it to and from the records other code uses.
 * parseUserVO loads a user record, mostly through the setters, while toUserVO, toFriendDTO and
 * toObject build fresh copies of the current state. Writing the experience points also drives the
 * level model. The token balance has two readings: the stored one, which setToken and addTokens
 * work on, and the one token() reports, which the exports carry. reset returns the login flags and
 * the locked tokens to their starting values.
 */
#include "core/models/ProfileModel.h"

#include "core/models/WriteProperty.h"
#include "core/records/FriendDTO.h"
#include "core/records/UserVO.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace caldmere {

namespace {
// A Qt JSON document has an array or an object at its top, so a bare value could not be parsed
// alone. It is wrapped in an array and taken out again: 5 travels as [5] and comes back as 5. Null
// is handled first and gives an invalid QVariant.
QVariant toVariant(const Json& value) {
    if (value.is_null()) return QVariant();
    return QJsonDocument::fromJson(QByteArray::fromStdString(Json::array({value}).dump())).array().at(0).toVariant();
}

// Goes through text because the two JSON types share no direct conversion here; the compact form
// only keeps that text short.
Json toJson(const QVariantMap& map) {
    return Json::parse(QJsonDocument::fromVariant(map).toJson(QJsonDocument::Compact).toStdString());
}
}  // namespace

void ProfileModel::setPlayedGamesAmount(qint32 value) {
    writeProperty(*this, playedGamesAmount_, value, QStringLiteral("playedGamesAmount"));
}
void ProfileModel::setAchievementRank(double value) {
    writeProperty(*this, achievementRank_, value, QStringLiteral("achievementRank"));
}

// An unchanged value returns before the level model is touched, so writing the same points again
// does not refresh the level model either.
void ProfileModel::setXp(qint32 value) {
    if (xp_ == value) return;
    const qint32 old = xp_;
    xp_ = value;
    // The percentage is worked out from the total the level model holds before this write;
    // callers that want it to follow set the level model's total first.
    levelModel->updateXPPercent();
    levelModel->setTotalXP(value);
    levelModel->dispatchModelUpdated();
    // Sent last, so that a listener to this change finds the level model already holding the new
    // total.
    bindings().dispatch(std::make_shared<PropertyChangeEvent>(QStringLiteral("xp"), old, value));
}

void ProfileModel::setUserId(const QString& value) { writeProperty(*this, userId_, value, QStringLiteral("userId")); }
void ProfileModel::setIsFacebookUser(bool value) {
    writeProperty(*this, isFacebookUser_, value, QStringLiteral("isFacebookUser"));
}
void ProfileModel::setIsQEBUser(bool value) { writeProperty(*this, isQEBUser_, value, QStringLiteral("isQEBUser")); }
void ProfileModel::setIsZurvoUser(bool value) {
    writeProperty(*this, isZurvoUser_, value, QStringLiteral("isZurvoUser"));
}
void ProfileModel::setIsTavloUser(bool value) {
    writeProperty(*this, isTavloUser_, value, QStringLiteral("isTavloUser"));
}
void ProfileModel::setHasThirdPartyProfile(bool value) {
    writeProperty(*this, hasThirdPartyProfile_, value, QStringLiteral("hasThirdPartyProfile"));
}
void ProfileModel::setFacebookUser(const Json& value) {
    writeProperty(*this, facebookUser_, value, QStringLiteral("facebookUser"));
}
void ProfileModel::setBingos(qint32 value) { writeProperty(*this, bingos_, value, QStringLiteral("bingos")); }
void ProfileModel::setCoin(qint32 value) { writeProperty(*this, coin_, value, QStringLiteral("coin")); }
void ProfileModel::setDailyTokenBonusRate(qint32 value) {
    writeProperty(*this, dailyTokenBonusRate_, value, QStringLiteral("dailyTokenBonusRate"));
}
void ProfileModel::setKeys(qint32 value) { writeProperty(*this, keys_, value, QStringLiteral("keys")); }

void ProfileModel::setToken(qint32 value) {
    // Compared with, and stored as, the balance without the locked tokens taken off.
    if (storedToken_ == value) return;
    // Read before the store, because the event carries what token() reports on both sides, not the
    // stored balance.
    const qint32 old = token();
    storedToken_ = value;
    bindings().dispatch(std::make_shared<PropertyChangeEvent>(QStringLiteral("token"), old, token()));
}

// Adds to the stored balance, not to token(): starting from the reduced figure would drop the
// locked tokens from the balance for good. The sum is made in 64 bits, so 2147483640 plus 20
// reaches the clamp as 2147483660 instead of overflowing.
void ProfileModel::addTokens(qint32 amount) { setToken(loose::clampToInt32(qint64(storedToken_) + amount)); }

void ProfileModel::setName(const QString& value) { writeProperty(*this, name_, value, QStringLiteral("name")); }
void ProfileModel::setLevel(qint32 value) { writeProperty(*this, level_, value, QStringLiteral("level")); }
void ProfileModel::setCanRequestGifts(bool value) {
    writeProperty(*this, canRequestGifts_, value, QStringLiteral("canRequestGifts"));
}
void ProfileModel::setCharacterId(qint32 value) {
    writeProperty(*this, characterId_, value, QStringLiteral("characterId"));
}
void ProfileModel::setPremium(bool value) { writeProperty(*this, premium_, value, QStringLiteral("premium")); }
void ProfileModel::setIsPlatinumSubscriber(bool value) {
    writeProperty(*this, isPlatinumSubscriber_, value, QStringLiteral("isPlatinumSubscriber"));
}
void ProfileModel::setAvatarUrl(const QString& value) {
    writeProperty(*this, avatarUrl_, value, QStringLiteral("avatarUrl"));
}
void ProfileModel::setIsFirstServiceCall(bool value) {
    writeProperty(*this, isFirstServiceCall_, value, QStringLiteral("isFirstServiceCall"));
}
void ProfileModel::setIsModelUpdateFrozen(bool value) {
    writeProperty(*this, isModelUpdateFrozen_, value, QStringLiteral("isModelUpdateFrozen"));
}
void ProfileModel::setHasEmail(bool value) { writeProperty(*this, hasEmail_, value, QStringLiteral("hasEmail")); }
void ProfileModel::setHasPurchasedDuringSession(bool value) {
    writeProperty(*this, hasPurchasedDuringSession_, value, QStringLiteral("hasPurchasedDuringSession"));
}
void ProfileModel::setIsInitialized(bool value) {
    writeProperty(*this, isInitialized_, value, QStringLiteral("isInitialized"));
}
// Leaves the stored balance untouched; the lock shows only in what token() reports.
void ProfileModel::setLockedTokens(qint32 value) {
    writeProperty(*this, lockedTokens_, value, QStringLiteral("lockedTokens"));
}

// Listeners may run between these writes and see a mix of old and new values. The record's
// powerups and boosts are not read here, although toUserVO fills them, and the locked tokens stay
// as they are.
void ProfileModel::parseUserVO(const UserVO& user) {
    // A record that names no one (its id missing or null) still describes the signed-in player: it
    // leaves the id, which every later call goes out for.
    if (!user.id.isEmpty()) setUserId(user.id);
    setName(user.name);
    setAvatarUrl(user.avatarUrl);
    setBingos(user.bingos);
    setCoin(user.coins);
    setKeys(user.keys);
    // Updates and announces the level model while level_ still holds the previous level, so a
    // listener to that announcement must not count on the new level being here yet.
    setXp(user.xp);
    setLevel(user.level);
    setDailyTokenBonusRate(user.dailyTokenBonusRate);
    setToken(user.tokens);
    setCanRequestGifts(user.canRequestGifts);
    setPremium(user.premium);
    setIsPlatinumSubscriber(user.isPlatinumSubscriber);
    setHasEmail(user.hasEmail);
    // This and the four fields after it are stored directly, without a property change, so a view
    // bound to them is not told by this method.
    dailyCoinBonus_ = user.dailyCoinBonus;
    slotGamesPlayed_ = user.slotGamesPlayed;
    slotGamesWon_ = user.slotGamesWon;
    classicSlotBigWins_ = user.classicSlotBigWins;
    classicSlotGamesPlayed_ = user.classicSlotGamesPlayed;
    setAchievementRank(user.achievementRank);
}

// Describes the player as an entry in a list of friends. The last three values are fixed: the
// player is online, is marked as oneself and cannot be sent a gift.
std::shared_ptr<FriendDTO> ProfileModel::toFriendDTO() const {
    return makeDTO<FriendDTO>(Json{{"id", userId_.toStdString()},
                                   {"name", name_.toStdString()},
                                   {"avatarUrl", avatarUrl_.toStdString()},
                                   {"level", level_},
                                   {"canGift", false},
                                   {"online", true},
                                   {"isMe", true}});
}

// Builds a new record on each call, so later changes to the model's own fields do not reach it.
// Since parseUserVO stores tokens as the balance before locks, the two methods mirror each other
// for tokens only while none are locked.
std::shared_ptr<UserVO> ProfileModel::toUserVO() const {
    auto user = std::make_shared<UserVO>();
    user->id = userId_;
    user->name = name_;
    user->avatarUrl = avatarUrl_;
    user->bingos = bingos_;
    user->coins = coin_;
    user->keys = keys_;
    user->xp = xp_;
    user->level = level_;
    user->dailyTokenBonusRate = dailyTokenBonusRate_;
    user->tokens = token();  // what the player may spend
    user->powerups = powerUpsModel->toPowerUpsDTO();
    user->canRequestGifts = canRequestGifts_;
    user->premium = premium_;
    user->isPlatinumSubscriber = isPlatinumSubscriber_;
    user->hasEmail = hasEmail_;
    user->dailyCoinBonus = dailyCoinBonus_;
    user->slotGamesPlayed = slotGamesPlayed_;
    user->slotGamesWon = slotGamesWon_;
    user->classicSlotBigWins = classicSlotBigWins_;
    user->classicSlotGamesPlayed = classicSlotGamesPlayed_;
    user->achievementRank = achievementRank_;
    // Without boosts the record gets a JSON null, which keeps that case distinct from a map of
    // boosts.
    const auto boosts = boostsModel->toObject();
    user->boosts = boosts ? toJson(*boosts) : Json();
    return user;
}

// Clears what belongs to one login. The id, name, balances, points and level are not touched and
// stay readable until they are written again, for example by parseUserVO.
void ProfileModel::reset() {
    setHasThirdPartyProfile(false);
    setHasPurchasedDuringSession(false);
    setIsQEBUser(false);
    setIsZurvoUser(false);
    setIsModelUpdateFrozen(false);
    setIsFirstServiceCall(true);
    setIsFacebookUser(false);
    setIsTavloUser(false);
    // Tokens locked for the last round's achievements belong to the login that ends here.
    setLockedTokens(0);
}

// Always holds a map here, although the type allows none. The raw facebookUser value is turned
// into a variant, and a null one becomes an invalid variant under its key.
std::optional<QVariantMap> ProfileModel::toObject() const {
    return QVariantMap{
        {QStringLiteral("userId"), userId_},
        {QStringLiteral("isFacebookUser"), isFacebookUser_},
        {QStringLiteral("isQEBUser"), isQEBUser_},
        {QStringLiteral("isTavloUser"), isTavloUser_},
        {QStringLiteral("facebookUser"), toVariant(facebookUser_)},
        {QStringLiteral("bingos"), bingos_},
        {QStringLiteral("coin"), coin_},
        {QStringLiteral("dailyTokenBonusRate"), dailyTokenBonusRate_},
        {QStringLiteral("keys"), keys_},
        {QStringLiteral("token"), token()},
        {QStringLiteral("name"), name_},
        {QStringLiteral("xp"), xp_},
        {QStringLiteral("level"), level_},
        {QStringLiteral("premium"), premium_},
    };
}

// Prints the stored token balance, so with tokens locked the figure can differ from the one in
// toObject.
QString ProfileModel::toString() const {
    const QStringList lines{
        QStringLiteral("levelModel=") + levelModel->toString(),
        QStringLiteral("_userId=") + userId_,
        QStringLiteral("_bingos=") + QString::number(bingos_),
        QStringLiteral("_coin=") + QString::number(coin_),
        QStringLiteral("_dailyTokenBonusRate=") + QString::number(dailyTokenBonusRate_),
        QStringLiteral("_keys=") + QString::number(keys_),
        QStringLiteral("_token=") + QString::number(storedToken_),
        QStringLiteral("_name=") + name_,
        QStringLiteral("_xp=") + QString::number(xp_),
        QStringLiteral("_level=") + QString::number(level_),
    };
    return QStringLiteral("ProfileModel: {") + lines.join(QStringLiteral(",\n")) + u'}';
}

}  // namespace caldmere
