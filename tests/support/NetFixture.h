#pragma once
// A context for the server-call layer: the real models the calls read and a recorder in place of
// the remote log unless a test asks for the real one. By default it runs on the fake clock with an
// in-memory game server and log collector behind FakeHttp; wire tests hand in the real transport.

#include "core/contracts/ISessionModel.h"
#include "core/models/AbstractModel.h"
#include "core/records/SessionDTO.h"
#include "framework/Context.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>
#include <QUrl>

namespace caldmere::testing {

class FakeSessionModel : public AbstractModel, public ISessionModel {
public:
    std::shared_ptr<SessionDTO> session() const override { return session_; }
    void setSession(const std::shared_ptr<SessionDTO>& session) override { session_ = session; }
    qint32 secondsTillDailyBonus() const override { return 0; }
    void setSecondsTillDailyBonus(qint32) override {}
    qint32 dailyBonusAmount() const override { return 0; }
    void setDailyBonusAmount(qint32) override {}

private:
    std::shared_ptr<SessionDTO> session_;
};

// One remote-log request as the service received it.
struct LoggedMessage {
    QString message;
    LogCaller caller;
    std::any data;
};

class NetTest : public ::testing::Test {
protected:
    static inline const QString GameUrl = QStringLiteral("https://game.example.test/call");
    static inline const QString LogUrl = QStringLiteral("https://logs.example.test");
    static inline const QString LogToken = QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");

    struct Setup {
        bool realLog = false;                // the remote log itself rather than the recorder
        std::shared_ptr<Http> transport;     // in place of the fake
        std::shared_ptr<Clock> clock;        // in place of the fake
        QString gameUrl = NetTest::GameUrl;  // where calls are posted
        QString logUrl = NetTest::LogUrl;    // the log collector's base address
    };
    NetTest() : NetTest(Setup{}) {}
    explicit NetTest(const Setup& setup);
    ~NetTest() override;

    // What the game server answers; the default answers every call with an empty success.
    using Server = std::function<HttpReply(const Json& body, const HttpRequest& request)>;
    void serve(Server server) { server_ = std::move(server); }
    static HttpReply reply(const Json& body) {
        return HttpReply{HttpReply::Error::None, 200, QByteArray::fromStdString(body.dump()), {}};
    }
    static HttpReply text(const QByteArray& body) { return HttpReply{HttpReply::Error::None, 200, body, {}}; }
    static HttpReply failure(HttpReply::Error error, int status = 0) {
        return HttpReply{error,
                         status,
                         {},
                         status ? QStringLiteral("HTTP status %1").arg(status) : QStringLiteral("network error 99")};
    }

    // The bodies of the calls posted to the game server so far, and their times on the clock.
    std::vector<Json> gameCalls() const;
    std::vector<qint64> gameCallTimes() const { return callTimes_; }
    // The forms posted to the log collector, as (name, value) lists.
    std::vector<QList<QPair<QString, QString>>> logRecords() const;
    static QString field(const QList<QPair<QString, QString>>& form, const QString& name);
    static bool hasField(const QList<QPair<QString, QString>>& form, const QString& name);

    void signIn(const QString& sessionId);
    // The server-call layer's own request rows, in the table's order among themselves.
    void mapNetRequests();
    template <class T>
    std::shared_ptr<T> get() {
        return context.injector().get<T>();
    }

    std::shared_ptr<Clock> clock;
    std::shared_ptr<FakeHttp> http;  // the fake transport, whether mapped or not
    Context context;
    Injector::Scope scope{context.injector()};
    std::shared_ptr<FakeSessionModel> sessionModel;
    std::vector<LoggedMessage> logged;  // what the recorder received

private:
    Server server_;
    std::vector<qint64> callTimes_;
};

}  // namespace caldmere::testing
