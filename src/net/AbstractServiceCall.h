#pragma once
// The base of every call over the web: the request, the transport that runs it, the names and
// parameters it was made with and its two callbacks. It is owned by the transport that made it
// and, while the request runs, by the transport's completion; after cleanup() it holds no request,
// transport, callbacks or parameters, while its names and parsed reply stay readable.
//
// A transport failure always takes the fault path; a completed reply is read only when a result
// callback was given.

#include "core/contracts/IServiceCall.h"
#include "core/util/Actor.h"
#include "platform/BoundedJson.h"

#include <algorithm>

namespace caldmere {

class AbstractServiceCall : public IServiceCall,
                            public Loggable,
                            public std::enable_shared_from_this<AbstractServiceCall> {
public:
    // The error numbers of the transport's failures: a stream error (any input/output failure, an
    // HTTP error status among them) and a security error (a refused certificate or address).
    static constexpr qint32 STREAM_ERROR = 2032;
    static constexpr qint32 SECURITY_ERROR = 2048;
    static inline const QString IO_ERROR = QStringLiteral("ioError");
    static inline const QString SECURITY_ERROR_TYPE = QStringLiteral("securityError");
    // The most values a reply may hold: 100,000, or more where its bytes carry them. A real reply
    // spends some 20 bytes on each value (a gift in the inbox holds 32 values in about 620 bytes, and
    // a long inbox makes the start-up batch hundreds of thousands of values long), while a flood of
    // tiny values packs them 2 to 10 bytes apart (a million inbox entries of 11 bytes held the client
    // for 20 s and left it 400 MB larger). A reply denser than 16 bytes a value past the first 100,000
    // is refused before it is parsed, and the call fails; the reader's 16 MB then allow about a
    // million values at most.
    static constexpr qsizetype MaxReplyValues = 100000;
    static constexpr qsizetype ReplyBytesPerValue = 16;
    static constexpr BoundedJson::Limits replyLimits(qsizetype bytes) {
        return {.maxValues = std::max(MaxReplyValues, bytes / ReplyBytesPerValue)};
    }

    const HttpRequest& urlRequest() const override { return request_; }
    Http* urlLoader() const override { return loader_.get(); }
    const Json& parameters() const override { return parameters_; }
    QString url() const override { return url_; }
    QString serviceName() const override { return serviceName_; }
    QString methodName() const override { return methodName_; }
    QString requestMethod() const override { return requestMethod_; }
    const ResultHandler& onResult() const override { return onResult_; }
    const FaultHandler& onFault() const override { return onFault_; }
    const Json& result() const override { return result_; }
    RequestId id() const { return id_; }

    void load() override;
    void populate(const QString& url, const QString& serviceName, const QString& methodName,
                  const Json& parameters = nullptr, RequestId id = 0,
                  const QString& requestMethod = QStringLiteral("POST")) override;
    void addHandlers(ResultHandler onResult, FaultHandler onFault = {}) override;
    void cleanup() override;

    // Appends the version and store-code headers of the build.
    void setTollemarHeaders();
    void addHeader(const QByteArray& name, const QString& value);

    // The fault value of a transport failure: the runtime's kind, number and text, never the address.
    static ServiceFault transportFault(const HttpReply& reply);

protected:
    // A reply the transport completed, with a result callback given.
    virtual void onReply(const QByteArray& body) = 0;
    // The one road of every failure of this call; by default the fault callback, then cleanup.
    virtual void onFaultWrapper(const ServiceFault& fault);
    Bus* remoteLogBus() const override { return nullptr; }

    HttpRequest request_;
    Json result_;

private:
    void onComplete(const HttpReply& reply);

    Inject<Http> http_;
    std::shared_ptr<Http> loader_;
    Json parameters_;
    QString url_;
    QString serviceName_;
    QString methodName_;
    QString requestMethod_;
    ResultHandler onResult_;
    FaultHandler onFault_;
    RequestId id_ = 0;
};

}  // namespace caldmere
