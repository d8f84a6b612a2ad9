#pragma once
// One call of the game server: a JSON body {id, serviceName, methodName, parameters} posted with
// the build's version and store code (and the session id once there is one). A good reply goes
// whole to the result callback, and then each server notification it carries goes on the bus as a
// broker message would. A bad reply or a transport failure goes to the fault callback, and each
// failed attempt leaves one record in the remote log.
//
// The local log and the fault texts carry the parameters masked; the wire carries them as given.

#include "core/contracts/ILogService.h"
#include "net/AbstractServiceCall.h"
#include "net/SecretMask.h"

namespace caldmere {

class LegacyServiceCall : public AbstractServiceCall {
public:
    static inline const QString RESPONSE_IS_NULL = QStringLiteral("Response is null.");
    static inline const QString RESPONSE_IS_NOT_JSON = QStringLiteral("Response is not JSON.");
    // How much of a reply the local log shows.
    static constexpr qsizetype LoggedReplyLength = 2000;

    void populate(const QString& url, const QString& serviceName, const QString& methodName,
                  const Json& parameters = nullptr, RequestId id = 0,
                  const QString& requestMethod = QStringLiteral("POST")) override;

    // A value that must not appear in what is written down, such as the session id of the header.
    void addSecret(const QString& secret);
    // The JSON text of the parameters, masked; empty when there are none.
    QString parameterString() const { return parameterString_; }

    // The server notifications of a reply, in order: a list, or an object keyed by position.
    static std::vector<Json> notificationsOf(const Json& reply);

protected:
    void onReply(const QByteArray& body) override;
    void onFaultWrapper(const ServiceFault& fault) override;

private:
    void fail(const QString& message, qint32 code);
    QString loggedReply(const QByteArray& body, const std::optional<Json>& parsed) const;

    Inject<Bus> dispatcher;
    Inject<ILogService> logglyPlatformService;
    QStringList secrets_;
    SecretMask mask_;
    QString parameterString_;
};

}  // namespace caldmere
