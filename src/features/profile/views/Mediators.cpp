#include "features/profile/views/Mediators.h"

#include "core/contracts/ServiceHandlers.h"
#include "core/events/FriendsEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/UserVO.h"
#include "net/FacebookErrorCodes.h"

#include <QPointer>

namespace caldmere {

void FriendsAccountTabComponentMediator::initializeViewListeners() {
    addViewListener(FriendsEvent::GIFT_FRIEND_CLICK, [this](const EventPtr& event) {
        const auto* giftType = std::static_pointer_cast<AbstractEvent>(event)->dataAs<QString>();
        if (!view || !giftType) return;
        const auto& user = view->userVO();
        const Json request{{"recipientsFbIds", toStd(user->facebookId)},
                           {"recipientsInAppIds", toStd(user->id)},
                           {"userNames", toStd(user->name)},
                           {"giftType", toStd(*giftType)}};
        // The buttons stay usable while the dialog is open; the answer decides.
        QPointer<FriendsAccountTabComponent> tab(view.get());
        dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::SEND_GIFT, request,
            [tab](const Json&) {
                if (tab) tab->setCanGift(false);
            },
            [tab](const ServiceFault& fault) {
                // Only a dialog the player closed leaves the gift to be sent again.
                if (tab) tab->setCanGift(fault.errorId == FacebookErrorCodes::USER_CLOSED_DIALOG);
                return QString();
            }));
    });
}

}  // namespace caldmere
