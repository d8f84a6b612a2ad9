#pragma once
// A call to the host page's script bridge of browser builds; inert on devices, and nothing maps these
// types in this build. Built on the plain bus event: it neither bubbles nor can be cancelled.

#include "core/records/Json.h"
#include "framework/Event.h"

#include <functional>

namespace caldmere {

class ExternalInterfaceEvent : public Event {
public:
    using Callback = std::function<void(const Json& arguments)>;

    // A params value that is not a true value leaves the event its own new empty list.
    explicit ExternalInterfaceEvent(QString type, Json params = nullptr, Callback callback = {})
        : Event(std::move(type)) {
        if (loose::toBoolean(params)) this->params = std::move(params);
        if (callback) this->callback = std::move(callback);
    }

    Callback callback;
    QString callbackName;  // the name the host page knows the callback by
    Json params = Json::array();

    static inline const QString LIKE_US = QStringLiteral("site.widget.popLikeUs");
    static inline const QString PURCHASE = QStringLiteral("velka.app.purchase");
    static inline const QString PURCHASE_OFFERS_BINGO = QStringLiteral("velka.app.purchaseOffersBingo");
    static inline const QString REPORT_ERROR = QStringLiteral("velka.debug.reportError");
    static inline const QString ADD_CALLBACK = QStringLiteral("ExternalInterfaceEvent::addCallback");
    // A Graph path kept with these names; never raised.
    static inline const QString GET_INVITABLE_FRIENDS = QStringLiteral("/v2.1/me/invitable_friends");
};

}  // namespace caldmere
