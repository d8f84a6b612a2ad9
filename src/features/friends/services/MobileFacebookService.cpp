/*
 * Turns game moments into Facebook posts and dialogs and passes the answers back. Open Graph
 * actions leave through postAction as an event on the bus, while feed posts and the score go to
 * the Graph request queue; both roads are closed by mayPost to a player who is not a Facebook
 * player. Dialogs and permission calls work differently: the caller's callback is parked in a
 * slot, listeners are attached to the extension, and the first answer drops the listeners, empties
 * the slot and then runs the callback. Invitations and gifts share one set of listeners, whereas
 * sharing, refreshing permissions and asking for one have their own.
 */
#include "features/friends/services/MobileFacebookService.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/WebServiceEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/FacebookFeedpostDTO.h"
#include "core/records/StoryDTO.h"
#include "core/util/BuildInfo.h"
#include "features/startup/util/FBGraphQueue.h"
#include "features/startup/util/FBSupport.h"
#include "platform/Clock.h"
#include "platform/ErrorBarrier.h"
#include "platform/extensions/Facebook.h"

#include <QDateTime>

namespace caldmere {

namespace {
// The answer of a dialog that was not sent: its error code and message.
Json errorAnswer(int code, const QString& message) {
    return Json{{"error_code", code}, {"error_message", toStd(message)}};
}

// Flattens the extension's answer so that it holds nothing but strings and lists of strings. A
// number 7 arrives as "7", and the entries of a list are turned to text one by one, so readers
// must not expect numbers or booleans here.
Json toJson(const QVariantMap& map) {
    Json out = Json::object();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().typeId() == QMetaType::QVariantList) {
            Json list = Json::array();
            for (const QVariant& entry : it.value().toList()) list.push_back(toStd(entry.toString()));
            out[toStd(it.key())] = std::move(list);
        } else {
            out[toStd(it.key())] = toStd(it.value().toString());
        }
    }
    return out;
}

// The Graph answer's data as a record; an answer that is not JSON is kept as its text.
QString text(const Json& record, const char* key) {
    // A record that is not an object, or one without the key, gives a null QString, which joins
    // into a path as empty text and equals no real word such as "male".
    const auto found = record.is_object() ? record.find(key) : record.end();
    return record.is_object() && found != record.end() ? loose::toText(*found) : QString();
}
}  // namespace

// The listeners are lambdas that hold this service's plain pointer, so they are taken off the
// extension before the object goes; a later signal would otherwise run them on a destroyed
// service. Callbacks still waiting in the slots are destroyed without being called.
MobileFacebookService::~MobileFacebookService() {
    dropDialogListeners();
    for (auto* list : {&shareListeners_, &refreshListeners_, &askListeners_})
        for (const auto& connection : *list) QObject::disconnect(connection);
}

QString MobileFacebookService::invitationMessage() {
    return QStringLiteral("Come play ") + BuildInfo::appName() + QStringLiteral(" with me!");
}

// Open Graph actions --------------------------------------------------------------------------

// Only a Facebook player posts: after a Facebook player's logout the launch globals still hold
// that player's token, and a guest's post would go out under it.
bool MobileFacebookService::mayPost() const {
    if (profileModel->isFacebookUser()) return true;
    log(QStringLiteral("not a Facebook player: nothing posted"));
    return false;
}

// Builds the action's single parameter, the object's type mapped to its absolute link, and raises
// it on the bus with its callbacks. For city 3, visitUnlockCityOG yields the action "visit" with
// "bingocity" set to the link of opengraph/bingocity/id/3. No request is made here;
// OpengraphServiceCommand takes the url, data and callbacks from such an event.
void MobileFacebookService::postAction(const QString& action, const QString& objectType, const QString& objectPath,
                                       Handler handler) {
    if (!mayPost()) return;
    // One lambda serves as result and as fault callback, so the handler hears either outcome and
    // has to tell them apart by the reply's content.
    const auto answer = [this, handler](const Json& reply) { (this->*handler)(reply); };
    const Json parameters{{toStd(objectType), toStd(FBSupport::getAbsoluteObjectLink(objectPath))}};
    dispatch(std::make_shared<WebServiceEvent>(
        WebServiceEvent::POST_OPENGRAPH, FBSupport::getAbsoluteAppActionGraphPath(action), parameters, answer, answer));
}

void MobileFacebookService::opengraphBingo(const std::vector<qint32>& cardNumbers) {
    const Json& user = profileModel->facebookUser();
    // The player's id becomes part of the object's path, so a null or empty record ends the call
    // here. This happens before mayPost is asked, so nothing is logged either.
    if (!user.is_object() || user.empty()) return;
    std::vector<std::shared_ptr<CardNumberVO>> squares;
    for (const qint32 number : cardNumbers) squares.push_back(std::make_shared<CardNumberVO>(number));
    // The path carries the player, the encoded card and a time piece. The last two are joined
    // without a slash between them, and the time comes from the injected clock, not straight from
    // the system.
    const QString path = QStringLiteral("opengraph/bingo/user/") + text(user, "id") + QStringLiteral("/bingo/") +
                         FBSupport::getEncodedCard(squares) +
                         FBSupport::getURLTimestampSubstring(QDateTime::fromMSecsSinceEpoch(clock->now()));
    postAction(QStringLiteral("call"), QStringLiteral("bingo"), path, &MobileFacebookService::onOpengraphBingo);
}

void MobileFacebookService::getFriendsList(ResultHandler handler) {
    if (handler) handler(Json::object());
}

// Also hears the answers to winnerOpenGraph, winnerFeedPost and dpgOpenGraph, so a log line with
// this name does not by itself tell which of the four was answered.
void MobileFacebookService::onOpengraphBingo(const Json& reply) { log(QStringLiteral("onOpengraphBingo"), reply); }

// Publishes a level twice by independent roads: a feed post through the request queue and a
// "reach" action through the bus. Neither waits for the other, and each asks mayPost for itself,
// so a guest's level-up logs the refusal twice.
void MobileFacebookService::postLevelup(qint32 level) {
    queueFeedPost({{QStringLiteral("name"), QStringLiteral("I just reached level %1!").arg(level)},
                   {QStringLiteral("caption"),
                    QStringLiteral("I am moving up in ") + FBSupport::getAppName() + QStringLiteral("!")},
                   {QStringLiteral("message"), QString()},
                   {QStringLiteral("description"),
                    QStringLiteral("LIKE this post or leave a COMMENT to let me know you got the message!")},
                   {QStringLiteral("link"), FBSupport::getAppLink()},
                   {QStringLiteral("picture"), FBSupport::getLevelupImageLink()}},
                  &MobileFacebookService::onOpengraphLevelup);
    postAction(QStringLiteral("reach"), QStringLiteral("level"), QStringLiteral("opengraph/level/id/%1").arg(level),
               &MobileFacebookService::onOpengraphLevelup);
}

void MobileFacebookService::onFeedpostLevelup(const Json& reply) { log(QStringLiteral("onFeedpostLevelup"), reply); }
void MobileFacebookService::onOpengraphLevelup(const Json& reply) { log(QStringLiteral("onOpengraphLevelup"), reply); }

void MobileFacebookService::reportCollectedDailyBonus() { log(QStringLiteral("reportCollectedDailyBonus")); }
void MobileFacebookService::onReportCollectedDailyBonus(const Json& reply) {
    log(QStringLiteral("onReportCollectedDailyBonus"), reply);
}

// Raises two separate actions on the same object. City 4 is visited and unlocked under
// opengraph/bingocity/id/4, and both answers come to the same handler, in whatever order they
// arrive.
void MobileFacebookService::visitUnlockCityOG(qint32 cityId) {
    const QString path = QStringLiteral("opengraph/bingocity/id/%1").arg(cityId);
    postAction(QStringLiteral("visit"), QStringLiteral("bingocity"), path, &MobileFacebookService::onVisitUnlockCityOG);
    postAction(QStringLiteral("unlock"), QStringLiteral("bingocity"), path,
               &MobileFacebookService::onVisitUnlockCityOG);
}

void MobileFacebookService::onVisitUnlockCityOG(const Json& reply) {
    log(QStringLiteral("onVisitUnlockCityOG"), toQString(reply.dump()));
}

void MobileFacebookService::earnCollectionItemOG(qint32 cityId, qint32 itemId, const QString& itemName,
                                                 const QString& description) {
    Q_UNUSED(cityId);
    Q_UNUSED(itemName);
    Q_UNUSED(description);
    // The item's id alone decides the object's link; the city, name and description have no part
    // in the post.
    postAction(QStringLiteral("earn"), QStringLiteral("collection_item"),
               QStringLiteral("opengraph/collection/item_id/%1").arg(itemId),
               &MobileFacebookService::onEarnCollectionItemOG);
}

void MobileFacebookService::earnCollectionItem(qint32 itemId) { Q_UNUSED(itemId); }
void MobileFacebookService::onEarnCollectionItemOG(const Json& reply) {
    log(QStringLiteral("onEarnCollectionItemOG"), reply);
}

// Takes the request queue and not the bus, because this is a plain Graph field post to "me/scores"
// and has no Open Graph object to link. It therefore has to ask mayPost itself, as postAction does
// for the actions.
void MobileFacebookService::reportScore(qint32 score) {
    if (!mayPost()) return;
    graphQueue->addQueuedRequest(QStringLiteral("me/scores"), QStringLiteral("POST"),
                                 {{QStringLiteral("score"), score}}, PUBLISH_PERMISSION,
                                 [this](const Json& answer) { onReportScore(answer); });
}

void MobileFacebookService::onReportScore(const Json& reply) { log(QStringLiteral("onReportScore"), reply); }
void MobileFacebookService::reportAchievements(const Json& achievements) { Q_UNUSED(achievements); }
void MobileFacebookService::onReportAchievements(const Json& reply) {
    log(QStringLiteral("onReportAchievements"), reply);
}

void MobileFacebookService::winnerOpenGraph(qint32 place) {
    postAction(QStringLiteral("win"), QStringLiteral("place_bingo"),
               QStringLiteral("opengraph/place_bingo/id/%1").arg(place), &MobileFacebookService::onOpengraphBingo);
}

void MobileFacebookService::winnerFeedPost(qint32 place) {
    const Json& user = profileModel->facebookUser();
    const bool known = user.is_object() && !user.empty();
    const QString name = known ? text(user, "first_name") : QStringLiteral("I");
    QString caption = QStringLiteral("%PLAYER% daubed a BINGO on his card and won %PLACE% BINGO!");
    // The pronoun is chosen before the name goes in, so a name holding "his" is left alone.
    const QString pronoun =
        !known ? QStringLiteral("my")
               : (text(user, "gender") == QLatin1String("male") ? QStringLiteral("his") : QStringLiteral("her"));
    // Replaces the first "his" in the template, three characters starting at index 27. A reworded
    // caption must still contain that word, and nothing before it may contain the same letters.
    caption.replace(caption.indexOf(QLatin1String("his")), 3, pronoun);
    // The place goes in before the name, so a first name that happens to contain the place token
    // is not expanded.
    const auto fill = [&](QString templ) {
        return FBSupport::replacePlayerToken(FBSupport::replacePlaceToken(templ, quint32(place)), name);
    };
    const QString title =
        fill(QStringLiteral("%PLAYER% just won %PLACE% BINGO in ") + FBSupport::getAppName() + QStringLiteral("!"));
    const QVariantMap action{{QStringLiteral("name"), QStringLiteral("Try And Beat Me")},
                             {QStringLiteral("link"), FBSupport::getAppLink()}};
    queueFeedPost({{QStringLiteral("name"), title},
                   {QStringLiteral("caption"), fill(caption)},
                   {QStringLiteral("message"), QString()},
                   {QStringLiteral("description"),
                    QStringLiteral("Can you beat me? Let me know by clicking LIKE or leaving a COMMENT below!")},
                   {QStringLiteral("link"), FBSupport::getAppLink()},
                   {QStringLiteral("picture"), FBSupport::getPlaceImageLink(quint32(place))},
                   {QStringLiteral("actions"), QVariantList{action}}},
                  &MobileFacebookService::onOpengraphBingo);
}

// Common road of the feed posts written in this class's own words. requestGift does not use it,
// because its caller must get an answer even when mayPost refuses.
void MobileFacebookService::queueFeedPost(const QVariantMap& fields, Handler handler) {
    if (!mayPost()) return;
    graphQueue->addQueuedRequest(FBSupport::getFeedPostGraphPath(), QStringLiteral("POST"), fields, PUBLISH_PERMISSION,
                                 [this, handler](const Json& answer) { (this->*handler)(answer); });
}

// Dialogs -------------------------------------------------------------------------------------

void MobileFacebookService::dropDialogListeners() {
    // Clearing the list after disconnecting makes a second call harmless, which matters because
    // this runs before a dialog opens, again when it answers, and once more in the destructor.
    for (const auto& connection : dialogListeners_) QObject::disconnect(connection);
    dialogListeners_.clear();
}

// The slot is emptied before its callback runs, so the callback may open the next dialog.
void MobileFacebookService::openRequestDialog(const FacebookRequestDialog& dialog, ResultHandler* slot) {
    // Listeners left from an earlier request dialog would take this dialog's signals and answer
    // into their own slot, so they go first. As invitations and gifts share them, opening one also
    // ends the wait for the other's answer.
    dropDialogListeners();
    const auto answer = [this, slot](const Json& reply) {
        // Finished, cancelled and failed are three connections for one dialog. Dropping all of
        // them on the first signal lets a dialog answer once at most.
        dropDialogListeners();
        // A moved-from std::function has an unspecified value, hence the explicit null on the slot
        // after the move.
        ResultHandler handler = std::move(*slot);
        *slot = nullptr;
        if (handler) handler(reply);
    };
    Facebook* extension = facebook.get();
    // All connections are made before showRequestDialog, so an answer signalled while that call is
    // still running is heard too.
    dialogListeners_.push_back(connectGuarded(extension, &Facebook::requestDialogFinished,
                                              [answer](const QVariantMap& data) { answer(toJson(data)); }));
    // Cancelling and failing take the same shape, an error code with a message, so callers need to
    // read the code to tell them apart.
    const auto refused = [answer](int code, const QString& message) { answer(errorAnswer(code, message)); };
    dialogListeners_.push_back(connectGuarded(extension, &Facebook::requestDialogCancelled, refused));
    dialogListeners_.push_back(connectGuarded(extension, &Facebook::requestDialogFailed, refused));
    extension->showRequestDialog(dialog);
}

void MobileFacebookService::inviteFriends(const QString& recipientIds, ResultHandler handler) {
    // Without recipients no dialog opens and the handler is not called. An invitation already
    // pending keeps its slot and its listeners.
    if (recipientIds.isEmpty()) return;
    // The slot has to be filled before the dialog opens, since the answer reads it through the
    // pointer handed over below. Assigning it discards an earlier, unanswered callback without
    // running it.
    inviteSlot_ = std::move(handler);
    FacebookRequestDialog dialog;
    dialog.message = invitationMessage();
    dialog.recipients = recipientIds;
    openRequestDialog(dialog, &inviteSlot_);
}

void MobileFacebookService::sendGift(const QString& recipientIds, const QString& giftObjectId, const QString& message,
                                     ResultHandler handler) {
    giftSlot_ = std::move(handler);
    FacebookRequestDialog dialog;
    dialog.message = message;
    dialog.title = GIFT_DIALOG_TITLE;
    dialog.recipients = recipientIds;
    // The action type "send" goes together with the object id: the request then tells Facebook
    // that this object is being given to the recipients.
    dialog.actionType = QStringLiteral("send");
    dialog.objectId = giftObjectId;
    openRequestDialog(dialog, &giftSlot_);
}

void MobileFacebookService::requestGift(const std::shared_ptr<FacebookFeedpostDTO>& feedpost, ResultHandler handler) {
    // A refused post is answered at once, so the handler runs before requestGift returns. The slot
    // is not touched, and an earlier request still waiting there keeps its callback.
    if (!mayPost()) {
        // An answer without a post id: the request is a fault.
        if (handler) handler(Json::object());
        return;
    }
    giftRequestSlot_ = std::move(handler);
    // A missing feedpost is replaced by a default-constructed one, so the request is still queued,
    // with that record's default field values. The fields are copied into the map, which is why a
    // local object is enough.
    const FacebookFeedpostDTO empty;
    const FacebookFeedpostDTO& post = feedpost ? *feedpost : empty;
    // The same id serves as "from" and "to", so the post is addressed to the player's own feed and
    // not to a friend's.
    const QString userId = profileModel->userId();
    const QVariantMap action{{QStringLiteral("name"), post.button_text}, {QStringLiteral("link"), post.link}};
    graphQueue->addQueuedRequest(FBSupport::getFeedPostGraphPath(), QStringLiteral("POST"),
                                 {{QStringLiteral("name"), post.name},
                                  {QStringLiteral("caption"), post.caption},
                                  {QStringLiteral("description"), post.description},
                                  {QStringLiteral("link"), post.link},
                                  {QStringLiteral("picture"), post.image_url},
                                  {QStringLiteral("from"), userId},
                                  {QStringLiteral("to"), userId},
                                  {QStringLiteral("actions"), QVariantList{action}}},
                                 PUBLISH_PERMISSION, [this](const Json& answer) {
                                     // Emptied before the callback runs, so the callback may
                                     // itself call requestGift and its new slot value is not wiped
                                     // afterwards.
                                     ResultHandler handler = std::move(giftRequestSlot_);
                                     giftRequestSlot_ = nullptr;
                                     if (handler) handler(answer);
                                 });
}

// Follows the same pattern as openRequestDialog but with its own listeners and slot, so a share
// and a request dialog can be awaited at the same time. A second share replaces the first, whose
// callback is discarded uncalled.
void MobileFacebookService::shareVerse(const std::shared_ptr<StoryDTO>& story, ResultHandler handler) {
    shareSlot_ = std::move(handler);
    for (const auto& connection : shareListeners_) QObject::disconnect(connection);
    shareListeners_.clear();
    const auto answer = [this](const Json& reply) {
        for (const auto& connection : shareListeners_) QObject::disconnect(connection);
        shareListeners_.clear();
        ResultHandler callback = std::move(shareSlot_);
        shareSlot_ = nullptr;
        if (callback) callback(reply);
    };
    Facebook* extension = facebook.get();
    // A finished share is wrapped in "data", unlike a finished request dialog, whose fields lie at
    // the top level. A refusal is not wrapped: its error_code sits at the top level in both.
    shareListeners_.push_back(connectGuarded(extension, &Facebook::shareDialogFinished, [answer](const QVariantMap& d) {
        answer(Json{{"data", toJson(d)}});
    }));
    const auto refused = [answer](int code, const QString& message) { answer(errorAnswer(code, message)); };
    shareListeners_.push_back(connectGuarded(extension, &Facebook::shareDialogCancelled, refused));
    shareListeners_.push_back(connectGuarded(extension, &Facebook::shareDialogFailed, refused));
    // A null story still opens the dialog; the link then ends after "id/" with no id.
    extension->showShareDialog(
        QString(), QString(),
        FBSupport::getAbsoluteObjectLink(QStringLiteral("opengraph/verse/id/") + (story ? story->id : QString())));
}

void MobileFacebookService::dpgOpenGraph(const QString& prizeId) {
    postAction(QStringLiteral("spin_and_win"), QStringLiteral("dailyprize"),
               QStringLiteral("opengraph/dailyprize/id/") + prizeId, &MobileFacebookService::onOpengraphBingo);
}

void MobileFacebookService::triggerVideoAd() {}
void MobileFacebookService::triggerInterstitial() {}
void MobileFacebookService::fireVelkaEvent(const QString& eventName, const Json& data) {
    Q_UNUSED(eventName);
    Q_UNUSED(data);
}

// Permissions ---------------------------------------------------------------------------------

void MobileFacebookService::getPermissions(ResultHandler handler) {
    permissionsSlot_ = std::move(handler);
    for (const auto& connection : refreshListeners_) QObject::disconnect(connection);
    refreshListeners_.clear();
    const auto outcome = [this](const QString& what) {
        for (const auto& connection : refreshListeners_) QObject::disconnect(connection);
        refreshListeners_.clear();
        log(QStringLiteral("getPermissions"), what);
        // Emptied before it runs, as every slot here: an answered callback kept would keep its command,
        // and the command this service.
        ResultHandler handler = std::move(permissionsSlot_);
        permissionsSlot_ = nullptr;
        if (handler) handler(Json::array());
    };
    Facebook* extension = facebook.get();
    // The names are joined into one text so that success and failure can share the same outcome,
    // which takes a single string.
    refreshListeners_.push_back(QObject::connect(extension, &Facebook::permissionsRefreshed,
                                                 [outcome](const QStringList& names) { outcome(names.join(u',')); }));
    refreshListeners_.push_back(QObject::connect(extension, &Facebook::permissionsRefreshFailed, outcome));
    extension->refreshPermissions();
}

// Answers true or false after the player has decided. Both signals lead to the same outcome, which
// does not judge by the names it is given.
void MobileFacebookService::askFriendsPermissions(GrantHandler handler) {
    friendsPermissionSlot_ = std::move(handler);
    for (const auto& connection : askListeners_) QObject::disconnect(connection);
    askListeners_.clear();
    const auto outcome = [this](const QStringList& names) {
        for (const auto& connection : askListeners_) QObject::disconnect(connection);
        askListeners_.clear();
        log(QStringLiteral("askFriendsPermissions"), names.join(u','));
        GrantHandler handler = std::move(friendsPermissionSlot_);
        friendsPermissionSlot_ = nullptr;
        // Reads the extension's own state at the time of the answer. An update that lists only
        // other permissions therefore gives false unless the friends permission is already held.
        if (handler) handler(facebook->isPermissionGranted(FRIENDS_PERMISSION));
    };
    Facebook* extension = facebook.get();
    askListeners_.push_back(QObject::connect(extension, &Facebook::permissionsUpdated, outcome));
    askListeners_.push_back(QObject::connect(extension, &Facebook::permissionsRefused, outcome));
    extension->requestReadPermission(FRIENDS_PERMISSION);
}

}  // namespace caldmere
