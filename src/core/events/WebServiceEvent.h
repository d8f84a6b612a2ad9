#pragma once
// One Open Graph action to post: its full address, its parameters and the two callbacks that hear
// the answer. Both callbacks and the address are required.

#include "core/records/Json.h"
#include "framework/Event.h"

#include <functional>
#include <stdexcept>

namespace caldmere {

class WebServiceEvent : public Event {
public:
    using Callback = std::function<void(const Json& answer)>;

    static inline const QString POST_OPENGRAPH = QStringLiteral("WebServiceEvent::postOpenGraph");

    // Throws std::invalid_argument when the address or a callback is missing.
    WebServiceEvent(QString type, QString url, Json data, Callback onResult, Callback onFault)
        : Event(std::move(type), true, true),
          url(std::move(url)),
          data(data.is_object() ? std::move(data) : Json::object()),
          onResult(std::move(onResult)),
          onFault(std::move(onFault)) {
        if (this->url.isEmpty()) throw std::invalid_argument("WebServiceEvent needs an address.");
        if (!this->onResult) throw std::invalid_argument("WebServiceEvent needs a result callback.");
        if (!this->onFault) throw std::invalid_argument("WebServiceEvent needs a fault callback.");
    }

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<WebServiceEvent>(type(), url, data, onResult, onFault);
    }

    QString url;
    Json data;
    Callback onResult;
    Callback onFault;
};

}  // namespace caldmere
