#pragma once
// Shown when the player refused the friends permission: ask again, or give up. Closing it in any
// way without a grant answers the check with false; a grant answers true and closes it.

#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <functional>

namespace caldmere {

class FriendsPermissionsPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
public:
    explicit FriendsPermissionsPopup(QQuickItem* parent = nullptr);

    void setCallback(std::function<void(bool)> callback) { callback_ = std::move(callback); }
    bool hasCallback() const { return bool(callback_); }

    // Asks Facebook for the permission again; a refusal leaves the popup open.
    Q_INVOKABLE void okButtonClick();
    // Giving up.
    Q_INVOKABLE void noThanksClick() { close(); }
    void close() override;

private:
    std::function<void(bool)> callback_;
};

}  // namespace caldmere
