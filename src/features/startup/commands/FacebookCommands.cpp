#include "features/startup/commands/FacebookCommands.h"

#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/CityEvent.h"
#include "core/util/Model.h"
#include "features/startup/util/FBSupport.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "features/startup/util/MobileFacebookSessionManager.h"
#include "platform/BoundedJson.h"
#include "platform/ErrorBarrier.h"
#include "platform/Http.h"
#include "platform/extensions/Facebook.h"

#include <QPointer>
#include <QUrl>

namespace caldmere {

namespace {
// The one watch on Facebook ending the session: each login replaces the last one's, so an
// invalidated session logs the player out once however often they logged in.
QMetaObject::Connection& invalidationWatch() {
    static QMetaObject::Connection watch;
    return watch;
}
}  // namespace

void FacebookLoginCommand::execute() {
    AbstractCommand::execute();
    if (!facebook->isSupported()) {
        log(QStringLiteral("Facebook is not available on this device"));
        startupManager->registerFaceBookLoginStatus(false);
        return;
    }
    if (facebookSession->isCurrentlyLoggedIn()) {
        if (facebook->isAuthenticated()) {
            // Already logged in: the game-server login with the current token, as the start-up
            // decision does in this state.
            Model::setFbSessionId(facebookSession->currentToken());
            reportLoggedIn();
            return;
        }
        // The session has expired on the device: a fresh login below.
        facebookSession->logout();
    }
    Bus& notices = facebookSession->notices();
    for (const QString& type :
         {FacebookSessionEvent::LOGGED_IN, FacebookSessionEvent::LOGIN_CANCELLED, FacebookSessionEvent::LOGIN_FAILED})
        answers_.push_back(notices.on(type, keep([this](const EventPtr& event) { onAnswer(event->type()); })));
    backgroundExecution->setEnabled(false);
    facebookSession->login();
}

void FacebookLoginCommand::onAnswer(const QString& type) {
    answers_.clear();
    Model::setFbSessionId(facebook->accessToken());
    QObject::disconnect(invalidationWatch());
    if (type != FacebookSessionEvent::LOGGED_IN) {
        startupManager->registerFaceBookLoginStatus(false);
        return;
    }
    reportLoggedIn();
}

void FacebookLoginCommand::reportLoggedIn() {
    startupManager->registerFaceBookLoginStatus(true);
    startupManager->beginBingoLoginAsFaceBookUser();
    // Facebook ending the session later logs the player out implicitly, once.
    QObject::disconnect(invalidationWatch());
    std::weak_ptr<IStartupSequenceModel> sequence = startupSequence.shared();
    invalidationWatch() = connectGuarded(facebook.get(), &Facebook::sessionInvalidated, [sequence] {
        QObject::disconnect(invalidationWatch());
        if (auto model = sequence.lock()) model->requestLogoutAndReset(false);
    });
    backgroundExecution->setEnabled(true);
    dispatch(std::make_shared<CityEvent>(CityEvent::CHANGE_FOR_LEVEL));
}

void GetFacebookUserCommand::execute() {
    AbstractCommand::execute();
    if (!facebook->isSupported()) return;
    HttpRequest request;
    request.method = "GET";
    // The address carries the token; nothing writes it down.
    request.url = QUrl(FBSupport::FACEBOOK_API_URL() + ME_PATH + QStringLiteral("&access_token=") +
                       QString::fromLatin1(QUrl::toPercentEncoding(Model::fbSessionId())));
    http->send(request, keep([this](const HttpReply& reply) {
                   Json user = nullptr;
                   if (reply.ok() && !reply.body.isEmpty())
                       if (auto parsed = BoundedJson::parse(reply.body);
                           parsed && parsed->is_object() && !parsed->contains("error"))
                           user = *parsed;
                   onUser(user);
               }));
}

void GetFacebookUserCommand::onUser(const Json& user) {
    if (user.is_object()) {
        profileModel->setFacebookUser(user);
        profileModel->dispatchModelUpdated();
    } else if (!profileModel->facebookUser().is_null()) {
        profileModel->setFacebookUser(nullptr);
        profileModel->dispatchModelUpdated();
    }
}

}  // namespace caldmere
