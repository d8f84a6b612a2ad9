#pragma once
// Sends Graph requests through the Facebook extension strictly one at a time, in the order they
// were added, hands each answer to its caller, and records the permissions a request needed on the
// session manager: granted when it succeeded, refused when it failed. The extension matches
// answers by order alone, so every Graph request goes through here. One per application.

#include "core/records/Json.h"
#include "core/util/Actor.h"

#include <QMetaObject>
#include <QVariantMap>
#include <deque>
#include <optional>

namespace caldmere {

class Facebook;
class MobileFacebookSessionManager;

class FBGraphQueue : public Loggable {
public:
    using Callback = std::function<void(const Json& data)>;
    struct Request {
        QString graphPath;
        QString method;
        QVariantMap params;
        QString permissions;
        Callback callback;
    };

    ~FBGraphQueue();

    void addQueuedRequest(const QString& graphPath, const QString& method, const QVariantMap& params,
                          const QString& permissions, Callback callback = nullptr);

    bool busy() const { return current_.has_value(); }
    std::size_t pending() const { return queue_.size(); }

    // When on, requests are dropped; nothing turns it on in this build.
    static inline bool disabled = false;

protected:
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void startNext();
    void onAnswer(int errorCode, const QString& message, const QByteArray& data);
    void disconnect();

    Inject<Facebook> facebook;
    Inject<MobileFacebookSessionManager> sessionManager;

    std::deque<Request> queue_;
    std::optional<Request> current_;
    QMetaObject::Connection answered_, failed_;
};

}  // namespace caldmere
