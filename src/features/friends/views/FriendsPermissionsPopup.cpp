/*
 * Holds one callback and answers it at most once: each path moves it out of the member before
 * calling it, so the close() that follows a grant finds none left.
 */
#include "features/friends/views/FriendsPermissionsPopup.h"

#include "core/events/BGameEvent.h"

#include <QPointer>

namespace caldmere {

FriendsPermissionsPopup::FriendsPermissionsPopup(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("FriendsPermissionsPopupSkin"));
}

void FriendsPermissionsPopup::okButtonClick() {
    // The answer may come after the popup is gone, and the callback itself may destroy it, so the
    // pointer is tested before and after.
    QPointer<FriendsPermissionsPopup> self(this);
    const auto answer = [self](bool granted) {
        if (!self || !granted || !self->callback_) return;
        auto callback = std::move(self->callback_);
        self->callback_ = nullptr;
        callback(true);
        if (self) self->close();
    };
    dispatch(std::make_shared<BGameEvent>(BGameEvent::FACEBOOK_ASK_FRIENDS_PERMISSION,
                                          BGameEvent::FriendsPermissionRequest{answer}));
}

void FriendsPermissionsPopup::close() {
    if (callback_) {
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback(false);
    }
    AbstractSkinnablePopupComponent::close();
}

}  // namespace caldmere
