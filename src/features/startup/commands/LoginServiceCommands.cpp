#include "features/startup/commands/LoginServiceCommands.h"

#include "assets/KochavaWrapper.h"
#include "assets/LSObject.h"
#include "assets/ResourceManager.h"
#include "core/contracts/IDailyBonusModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/contracts/IStartupManager.h"
#include "core/contracts/IStartupSequenceModel.h"
#include "core/events/CityEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/records/JsonRead.h"
#include "core/records/SessionDTO.h"
#include "features/startup/models/LastLogin.h"
#include "features/startup/models/LoginResultDTO.h"
#include "features/startup/util/MobileBackgroundExecutionManager.h"
#include "features/startup/util/MobileFacebookSessionManager.h"
#include "net/ReturnCode.h"
#include "ui/popups/PopupComponent.h"

namespace caldmere {

qint32 AbstractLoginCommand::errorCode(const Json& reply) {
    if (!reply.is_object()) return 0;
    const auto error = reply.find("error");
    if (error == reply.end() || !error->is_object()) return 0;
    const auto code = error->find("code");
    return code == error->end() ? 0 : loose::toInt32(loose::toNumber(*code));
}

namespace {
bool hasResult(const Json& reply) {
    if (!reply.is_object()) return false;
    const auto result = reply.find("result");
    return result != reply.end() && !result->is_null();
}

// Accepted, with a player in it.
bool goodResult(const Json& reply) {
    return hasResult(reply) && AbstractLoginCommand::errorCode(reply) == 0 &&
           LoginResultDTO::namesPlayer(reply["result"]);
}
}  // namespace

void AbstractLoginCommand::onResult(const Json& reply) {
    // A refused login brings no bonus state: only a good result is taken in.
    if (goodResult(reply)) {
        const auto result = makeDTO<LoginResultDTO>(reply["result"]);
        const auto& bonus = result->dailyBonusDTO;
        sessionModel->setDailyBonusAmount(bonus->nextAmount);
        sessionModel->setSecondsTillDailyBonus(bonus->nextTime);
        if (auto dailyBonusModel = injector->find<IDailyBonusModel>()) dailyBonusModel->parseDTO(bonus);
        if (bonus->isReady)
            // As a daily bonus event: the popup's command takes its data only from one.
            dispatch(std::make_shared<DailyBonusEvent>(
                DailyBonusEvent::DISPLAY_POPUP,
                DailyBonusEvent::PopupData{bonus, result->userDTO && result->userDTO->isPlatinumSubscriber}));
    }
    // The login result handler, then the pending retry is cancelled.
    AbstractServiceCommand::onResult(reply);
    onLoggedInMobile();
}

void AbstractLoginCommand::onLoggedInMobile() {
    if (const auto session = sessionModel->session())
        KochavaWrapper::getInstance()->setAttributionUser(session->userId);
}

// --- guest

void LoginAsGuestUserServiceCommand::sendRequest() {
    const Json& data = record();
    if (!serviceEvent || !data.contains("userName")) {
        log(QStringLiteral("service event did not have a guest payload"));
        return;
    }
    loginService->loginAsGuest(requestId(), loose::toText(data["userName"]),
                               loose::toInt32(loose::toNumber(data.value("avatarId", Json(0)))), resultHandler(),
                               faultHandler());
}

void LoginAsGuestUserServiceCommand::reportFailure() { startupManager->registerGuestLoginStatus(false); }

void LoginAsGuestUserServiceCommand::onResult(const Json& received) {
    Json reply = received;
    const qint32 code = errorCode(reply);
    if (code == ReturnCode::UsernameRenamed) {
        // The server gave the guest another name, which the reply's user carries: a success.
        reply["error"]["code"] = 0;
    } else if (code == ReturnCode::UsernameBadWords) {
        AbstractRetryCallCommand::onResult(reply);
        PopupComponent::instance()->openGenericPopup(
            BundleText{QStringLiteral("mobile"), QStringLiteral("popup_title_please_try_again"), {}},
            BundleText{QStringLiteral("mobile"), QStringLiteral("register_guest_invalid_username"), {}});
        // The guest popup, when open, stays for another name; a stored guest's screen works again.
        reportFailure();
        return;
    } else if (code != 0) {
        // Refused for another reason: nothing is stored and no success is announced; the login
        // result handler hears the failure.
        AbstractServiceCommand::onResult(reply);
        reportFailure();
        return;
    }
    if (!hasResult(reply)) {
        AbstractRetryCallCommand::onResult(reply);
        log(QStringLiteral("the guest login reply has no result"));
        reportFailure();
        return;
    }
    if (!LoginResultDTO::namesPlayer(reply["result"])) {
        // No player to store; the login result handler hears the failure.
        log(QStringLiteral("the guest login reply has no valid user"));
        AbstractServiceCommand::onResult(reply);
        reportFailure();
        return;
    }
    const auto result = makeDTO<LoginResultDTO>(reply["result"]);
    LSObject::instance().add(LSObject::GUEST_USER,
                             QVariantMap{{QStringLiteral("userName"), result->userDTO->name},
                                         {QStringLiteral("avatarId"), result->userDTO->avatarTemplateId}});
    LastLogin login;
    login.loginType = LastLogin::GUEST_TYPE;
    lastLogin->save(login);
    startupManager->registerGuestLoginStatus(true);
    dispatch(std::make_shared<CityEvent>(CityEvent::CHANGE_FOR_LEVEL));
    AbstractLoginCommand::onResult(reply);
    backgroundExecution->setEnabled(true);
}

void LoginAsGuestUserServiceCommand::onFault(const ServiceFault& fault) {
    AbstractLoginCommand::onFault(fault);
    if (retryCount >= retryMaxAttempts) reportFailure();
}

// --- Facebook

void LoginAsMobileFacebookUserServiceCommand::sendRequest() {
    loginService->loginAsFacebookUser(requestId(), Json::array(), resultHandler(), faultHandler());
}

void LoginAsMobileFacebookUserServiceCommand::onResult(const Json& reply) {
    // Only a good result is a login to remember.
    if (goodResult(reply)) {
        LastLogin login;
        login.loginType = LastLogin::FACEBOOK_TYPE;
        lastLogin->save(login);
        backgroundExecution->setEnabled(true);
    }
    AbstractLoginCommand::onResult(reply);
}

// After the last attempt the Facebook session closes and the player is logged out explicitly; the
// call layer has logged every attempt already.
void LoginAsMobileFacebookUserServiceCommand::onFault(const ServiceFault& fault) {
    log(QStringLiteral("onFault()"), fault.text);
    if (attemptRetry()) return;
    facebookSession->logout();
    startupSequence->requestLogoutAndReset(true);
}

// --- standalone

void LoginAsStandaloneUserServiceCommand::sendRequest() {
    loginService->loginAsStandaloneUser(requestId(), resultHandler(), faultHandler());
}

}  // namespace caldmere
