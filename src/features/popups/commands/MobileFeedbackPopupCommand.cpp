#include "features/popups/commands/MobileFeedbackPopupCommand.h"

#include "core/events/ServiceEvent.h"
#include "core/util/BuildInfo.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

QString MobileFeedbackPopupCommand::getDefaultFrom(const QString& address) const {
    if (!address.isEmpty()) return address;
    if (!profileModel->isFacebookUser()) return {};
    const Json& user = profileModel->facebookUser();
    if (!user.is_object()) return {};
    const auto email = user.find("email");
    return email != user.end() && email->is_string() ? toQString(email->get<std::string>()) : QString();
}

QString MobileFeedbackPopupCommand::getAppSubject() const {
    return QStringLiteral("Feedback about ") + BuildInfo::appName();
}

QString MobileFeedbackPopupCommand::bodyFor(const QString& message) {
    return QStringLiteral("My Suggestions for improvement are:\n") + message +
           QStringLiteral("\n-------------------\n");
}

void MobileFeedbackPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setClock(clock.shared());
}

void MobileFeedbackPopupCommand::onOpen() {
    const QString from = getDefaultFrom();
    if (!from.isEmpty() && popup()) popup()->setEmailText(from);
}

void MobileFeedbackPopupCommand::onConfirm() {
    auto* feedback = popup();
    if (!feedback) return;
    if (feedback->inputIsValid()) {
        const Json content = feedback->composerContent();
        const Json data{{"subject", toStd(getAppSubject())},
                        {"body", toStd(bodyFor(toQString(content.value("message", std::string()))))},
                        {"from", content.value("email", std::string())}};
        dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::SYSTEM_SEND_SUPPORT_EMAIL, data, [](const Json&) {},
            [](const ServiceFault&) { return QString(); }));
    }
    feedback->close();
}

}  // namespace caldmere
