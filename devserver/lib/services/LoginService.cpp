// "LoginService": guests known by device id, Facebook players by their access token, and the look-up
// of the account a device already has.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("LoginService");
constexpr int AvatarCount = 18;

// Why a new guest's name is refused, or nothing when it will do.
std::optional<QString> nameProblem(const GameData& data, const QString& name) {
    if (name.isEmpty()) return QStringLiteral("The name is empty.");
    if (name.size() > data.guestNameMaxLength) return QStringLiteral("The name is too long.");
    for (const QChar c : name)
        if (!c.isPrint() || c.category() == QChar::Other_Format)
            return QStringLiteral("The name holds a control sign.");
    const QString lower = name.toLower();
    for (const QString& word : data.refusedWords)
        if (lower.contains(word)) return QStringLiteral("The name is not allowed.");
    return std::nullopt;
}

// The name itself when no other guest has it, else the name with the first free number after it.
QString freeName(const Store& store, const GameData& data, const QString& name) {
    if (!store.guestNameTaken(name)) return name;
    for (int number = 2;; ++number) {
        const QString suffix = QString::number(number);
        const QString candidate = name.left(std::max<qsizetype>(1, data.guestNameMaxLength - suffix.size())) + suffix;
        if (!store.guestNameTaken(candidate)) return candidate;
    }
}

// The login result: a new session, the player, and the daily bonus, paid first when it is due, so
// that the balances already hold it.
std::optional<Json> signIn(CallContext& context, Account& account) {
    account.logins += 1;
    const Json bonus = dailyBonus::isDue(context.data(), account, context.now())
                           ? dailyBonus::pay(context.data(), account, context.now())
                           : dailyBonus::status(context.data(), account, context.now());
    if (!context.store().save(account)) return std::nullopt;
    const QString session = context.store().openSession(account.id, context.now());
    if (session.isEmpty()) return std::nullopt;
    context.server().forgetNotices(account.id);
    // "userId" is read into the client's session record beside the session.
    return Json{{"sessionId", jsonText(session)},
                {"userId", jsonText(account.idText())},
                {"user", userRecord(context, account)},
                {"dailyBonus", bonus}};
}

Json notSignedIn() { return reply::failure(code::Failed, QStringLiteral("The login could not be kept.")); }

// [user name, device id, avatar id]
Json loginAsGuest(CallContext& context) {
    const QString name = textOf(context.parameter(0)).trimmed();
    const QString deviceId = textOf(context.parameter(1));
    const qint64 avatarId = integerOf(context.parameter(2));
    if (deviceId.isEmpty()) return reply::failure(code::InvalidParameter, QStringLiteral("No device id."));

    std::optional<Account> account = context.store().guestByDevice(deviceId);
    if (!account) {
        if (avatarId < 1 || avatarId > AvatarCount)
            return reply::failure(code::InvalidParameter, QStringLiteral("No such avatar."));
        if (const auto problem = nameProblem(context.data(), name))
            return reply::refusal(code::UsernameBadWords, *problem);
        Account fresh = newAccount(context.data(), context.now());
        fresh.name = freeName(context.store(), context.data(), name);
        fresh.avatarId = static_cast<int>(avatarId);
        account = context.store().create(fresh, deviceId);
        if (!account) return notSignedIn();
    }
    const auto result = signIn(context, *account);
    if (!result) return notSignedIn();
    // The device's guest keeps its name; the client learns it was given another one.
    if (account->name != name)
        return reply::refusal(code::UsernameRenamed, QStringLiteral("The guest's name is %1.").arg(account->name),
                              *result);
    return reply::ok(*result);
}

// [access token] or [access token, list]; the list is not used.
Json loginAsFacebookUser(CallContext& context) {
    const QString token = textOf(context.parameter(0));
    if (token.isEmpty()) return reply::failure(code::EmptyToken, QStringLiteral("No access token."));
    const auto identity = context.store().facebookToken(token);
    if (!identity) return reply::failure(code::InvalidUser, QStringLiteral("The access token is not known."));

    std::optional<Account> account = context.store().byFacebookId(identity->facebookId);
    if (!account) {
        Account fresh = newAccount(context.data(), context.now());
        fresh.kind = Account::Kind::Facebook;
        fresh.facebookId = identity->facebookId;
        fresh.name = identity->name;
        int sum = 0;
        for (const QChar c : identity->facebookId) sum += c.unicode();
        fresh.avatarId = 1 + sum % AvatarCount;
        account = context.store().create(fresh);
        if (!account) return notSignedIn();
    }
    const auto result = signIn(context, *account);
    return result ? reply::ok(*result) : notSignedIn();
}

// [device id]: the name of the guest the device has, if any.
Json getAccount(CallContext& context) {
    const QString deviceId = textOf(context.parameter(0));
    Json result = Json::object();
    if (!deviceId.isEmpty())
        if (const auto account = context.store().guestByDevice(deviceId)) result["user"] = jsonText(account->name);
    return reply::ok(result);
}

}  // namespace

void addLoginService(HandlerTable& table) {
    table.add(Service, QStringLiteral("loginAsGuest"), loginAsGuest, Access::Public);
    table.add(Service, QStringLiteral("loginAsFacebookUser"), loginAsFacebookUser, Access::Public);
    table.add(Service, QStringLiteral("getAccount"), getAccount, Access::Public);
}

}  // namespace caldmere::devserver
