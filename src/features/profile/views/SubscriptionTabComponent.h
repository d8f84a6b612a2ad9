#pragma once
// The subscription page of the player's profile: a fixed page, the same for every subscriber.

#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

class SubscriptionTabComponent : public AbstractSkinnableComponent {
    Q_OBJECT
public:
    explicit SubscriptionTabComponent(QQuickItem* parent = nullptr) : AbstractSkinnableComponent(parent) {
        setSkinName(QStringLiteral("SubscriptionTabSkin"));
    }
};

}  // namespace caldmere
