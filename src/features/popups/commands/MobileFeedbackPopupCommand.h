#pragma once
// The feedback popup the rating course asks for, at the back of the queue. A Facebook player finds
// the Facebook address filled in; a send with valid input goes to the support team as a support
// message, and the popup closes either way.

#include "core/contracts/IProfileModel.h"
#include "core/events/RatingEvent.h"
#include "features/popups/views/MobileFeedbackPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class MobileFeedbackPopupCommand : public PopupCommand<MobileFeedbackPopupComponent> {
public:
    QString getDefaultFrom(const QString& address = {}) const;
    QString getAppSubject() const;
    // The message as the support team reads it, before the player's details are added.
    static QString bodyFor(const QString& message);

protected:
    void configurePopup() override;
    void onOpen() override;
    void onConfirm() override;

private:
    InjectEvent<RatingEvent> event;
    Inject<IProfileModel> profileModel;
};

}  // namespace caldmere
