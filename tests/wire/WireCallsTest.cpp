// Server calls over real sockets: the dev server program answering the client's transport and
// taking its remote-log records, and a TLS server whose certificate the client must refuse.

#include "core/contracts/IBingoService.h"
#include "core/contracts/IConfigurationModel.h"
#include "platform/Settings.h"
#include "support/NetFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Runs the event loop until the condition holds or ten seconds pass.
bool waitFor(const std::function<bool()>& condition) {
    // The condition is called at least twice, once by the loop and once for the result, so it must
    // bear repeated calls. One that turns true in the last slice still counts.
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class WireCalls : public NetTest {
protected:
    // With the real transport and the real clock, a reply arrives only while the event loop runs,
    // which is why the tests wait through waitFor and not with a plain sleep.
    WireCalls()
        : NetTest(Setup{.realLog = true, .transport = std::make_shared<NetworkHttp>(), .clock = Clock::real()}) {}

    // Counts and not flags, so that a call answered twice, or by both a result and a fault, can be
    // told from a call answered once.
    struct Outcome {
        int results = 0;
        int faults = 0;
        Json reply;
        ServiceFault fault;
    };
    // Sends one call and turns the event loop until its first answer. Both callbacks hold the
    // outcome by shared pointer, so an answer that comes after the return still has somewhere to
    // go. On a timeout the expectation fails and the outcome comes back with both counts at 0, so
    // callers check the counts before they use the reply.
    std::shared_ptr<Outcome> send(const QString& service, const QString& method, const Json& parameters) {
        auto outcome = std::make_shared<Outcome>();
        get<IBingoService>()->sendRequest(
            service, method, parameters,
            [outcome](const Json& reply) {
                ++outcome->results;
                outcome->reply = reply;
            },
            [outcome](const ServiceFault& fault) {
                ++outcome->faults;
                outcome->fault = fault;
                return QString();
            });
        EXPECT_TRUE(waitFor([&] { return outcome->results + outcome->faults > 0; }));
        return outcome;
    }
    void pointAt(const QString& base) {
        get<IConfigurationModel>()->setBingo_rpc_server(base + QStringLiteral("/call"));
        get<Settings>()->set(QStringLiteral("logUrl"), base + QStringLiteral("/log"));
    }
};

class WireCallsDevServer : public WireCalls {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Port 0 makes the server choose a free port, and the first line of its standard output
        // tells which. The wait for that line also holds the test back until the server has
        // something to say.
        program.start(QStringLiteral(CALDMERE_BINARY_DIR "/caldmere-devserver"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dir.path()});
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(program.waitForReadyRead(10000)) << program.readAllStandardError().toStdString();
        // toInt gives 0 for text that is not a number, which the next check turns into a failure.
        const int port = program.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        pointAt(base);
    }
    void TearDown() override {
        // Runs even when an assertion in SetUp failed. The server is asked to end and gets five
        // seconds for it.
        program.terminate();
        program.waitForFinished(5000);
    }

    QTemporaryDir dir;
    QProcess program;
    QString base;
};

// The steps build on each other: the guest login yields the session and the user id, the profile
// call uses both, and the same call is then repeated without the session and last at a wrong path.
// A login without a result ends the test at once, since nothing after it could work.
TEST_F(WireCallsDevServer, TheTransportSpeaksTheServersFormatAndItsFaultsReachTheLogCollector) {
    const auto login = send(QStringLiteral("LoginService"), QStringLiteral("loginAsGuest"),
                            Json::array({"Wren", "device-wire-7f3a", 3}));
    ASSERT_EQ(login->results, 1) << login->fault.text.toStdString();
    const Json& result = login->reply["result"];
    signIn(toQString(result["sessionId"].get<std::string>()));
    // Kept as JSON, so the id goes back to the server in the very type it came in.
    const Json userId = result["user"]["id"];

    const auto profile = send(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), Json::array({userId}));
    ASSERT_EQ(profile->results, 1);
    EXPECT_EQ(profile->reply["result"]["user"]["name"], "Wren");

    // Without the session header the server refuses; the call's record goes to the collector.
    sessionModel->setSession(nullptr);
    const auto refused = send(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), Json::array({userId}));
    EXPECT_EQ(refused->faults, 1);
    EXPECT_EQ(refused->fault.errorId, -108);
    // Each read empties the process's buffer and may end in the middle of a line, so the pieces
    // are joined. If "errorID=-1" comes first and "08" later, only the joined text matches.
    QByteArray serverLines;
    EXPECT_TRUE(waitFor([&] {
        serverLines += program.readAllStandardError();
        return serverLines.contains("errorID=-108");
    })) << serverLines.toStdString();
    EXPECT_TRUE(serverLines.contains("[LegacyServiceCall]"));

    // An error status of the server is a stream error.
    get<IConfigurationModel>()->setBingo_rpc_server(base + QStringLiteral("/nowhere"));
    // Only the call address has changed, so the fault comes from the path. Here the fault is
    // marked as a transport error, with 2032 as its id in place of a code like the -108 above.
    const auto missing = send(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), Json::array({userId}));
    EXPECT_EQ(missing->faults, 1);
    EXPECT_EQ(missing->fault.errorId, 2032);
    EXPECT_TRUE(missing->fault.transportError);
}

// An HTTP server of the test's own that counts each request it reads off its sockets. It answers
// the first request of a connection and keeps the connection open, as kept-alive connections are;
// what it does with a later request on the same connection, or with the first, is the test's choice.
class CountingServer : public QTcpServer {
public:
    enum class Then {
        CloseOnSecond,    // reads the second request of a connection, then closes it unanswered
        CloseAfterReply,  // closes each connection a moment after its reply, without saying so
        NeverAnswer,      // reads every request and closes its connection unanswered
    };
    explicit CountingServer(Then then) : then_(then) {}
    int requests = 0;
    int connections = 0;

protected:
    // Takes the descriptor itself and queues no pending connection, so everything a connection
    // does happens in the handler below. The server is the socket's parent and deletes it. The two
    // shared pointers hold the state of one connection and live as long as its handler.
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        ++connections;
        auto served = std::make_shared<int>(0);
        auto pending = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, served, pending] {
            *pending += socket->readAll();
            // One read may bring part of a request or several requests, so the loop takes whole
            // ones off the front of pending and leaves the rest for the next read.
            for (;;) {
                const qsizetype end = pending->indexOf("\r\n\r\n");
                if (end < 0) return;
                qsizetype length = 0;
                // A request without this header counts as having no body. The prefix is 15
                // characters long, hence mid(15), and trimmed() also removes the carriage return
                // that the split leaves.
                for (const QByteArray& line : pending->left(end).split('\n'))
                    if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
                // With the blank line found at 100 and a length of 20, the request ends at 124. If
                // only 110 bytes are there, the handler waits for more.
                if (pending->size() < end + 4 + length) return;
                pending->remove(0, end + 4 + length);
                // Counted before the choice to answer or close, so a request that gets no reply is
                // still seen by the test.
                ++requests;
                ++*served;
                if (then_ == Then::NeverAnswer || (then_ == Then::CloseOnSecond && *served > 1)) {
                    socket->close();
                    return;
                }
                const QByteArray body = R"({"_returnCode":0,"result":null})";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
                // The reply carries no Connection: close header, so the client learns of the end
                // only from the socket. The timer is tied to the socket and does not fire once
                // that is gone.
                if (then_ == Then::CloseAfterReply) QTimer::singleShot(1, socket, [socket] { socket->close(); });
            }
        });
    }

private:
    Then then_;
};

// Tells a silent resend by the client from a single request, by comparing what the server read
// with what the test sent. In the first case the server drops any second request on a connection,
// so four results from four requests are possible only if each call was the first on its
// connection. A call sent on a used connection would end as a fault, or raise the count to five if
// it were repeated.
TEST_F(WireCalls, EachCallIsOneRequestOnTheWireWhateverTheServerDoesWithItsConnection) {
    struct Case {
        const char* name;
        CountingServer::Then then;
        int calls;
        bool answered;  // whether the server answers the calls at all
    };
    for (const Case& c :
         {Case{"closes a kept-alive connection on its next request", CountingServer::Then::CloseOnSecond, 4, true},
          Case{"closes each connection after its reply", CountingServer::Then::CloseAfterReply, 4, true},
          Case{"reads and never answers", CountingServer::Then::NeverAnswer, 2, false}}) {
        SCOPED_TRACE(c.name);
        // A new server for each case starts the counts at zero.
        CountingServer server(c.then);
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        pointAt(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
        int results = 0;
        int faults = 0;
        for (int call = 0; call < c.calls; ++call) {
            const auto outcome =
                send(QStringLiteral("GameRoomService"), QStringLiteral("buyCards"), Json::array({"1", call}));
            results += outcome->results;
            faults += outcome->faults;
            // Let the server's close reach the client before the next call, as between a player's taps.
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 20) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        EXPECT_EQ(server.requests, c.calls);
        // Each call must end exactly once. For the server that never answers, two calls give two
        // requests, no results and two faults.
        EXPECT_EQ(results + faults, c.calls);
        EXPECT_EQ(results, c.answered ? c.calls : 0);
    }
}

// Serves TLS with the certificate given; the handshake is all it does.
class TlsServer : public QTcpServer {
public:
    QSslConfiguration configuration;
    int handshakes = 0;

protected:
    // The count goes up when a handshake begins, whatever its end, so a connection that the client
    // refuses is counted too. The configuration must be on the socket before encryption starts, as
    // the handshake presents the certificate from it.
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setSslConfiguration(configuration);
        ++handshakes;
        socket->startServerEncryption();
    }
};

// A machine without a TLS backend or an openssl program skips the test, but an openssl that starts
// and then fails is a test failure.
TEST_F(WireCalls, ASelfSignedCertificateIsASecurityError) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString key = dir.filePath(QStringLiteral("key.pem"));
    const QString certificate = dir.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    // The certificate signs itself, so no known authority stands behind it, and it is made on the
    // spot with one day to run, so age is no ground for refusal. -nodes leaves the key without a
    // passphrase, which lets QSslKey read it as it is; the ec key type must match QSsl::Ec below.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate, QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    if (!openssl.waitForStarted(5000)) GTEST_SKIP() << "no openssl program to make a certificate";
    ASSERT_TRUE(openssl.waitForFinished(20000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

    QFile keyFile(key);
    QFile certificateFile(certificate);
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
    TlsServer server;
    server.configuration = QSslConfiguration::defaultConfiguration();
    server.configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    server.configuration.setLocalCertificate(QSslCertificate(certificateFile.readAll()));
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    pointAt(QStringLiteral("https://127.0.0.1:%1").arg(server.serverPort()));

    const auto outcome = send(QStringLiteral("ProfileService"), QStringLiteral("getProfile"), Json::array({"1"}));
    // One handshake shows that the client did reach the server and did not try again after the
    // refusal.
    EXPECT_EQ(server.handshakes, 1);
    EXPECT_EQ(outcome->results, 0);
    EXPECT_EQ(outcome->faults, 1);
    EXPECT_TRUE(outcome->fault.transportError);
    // Type and id set this apart from the stream error of a bad status, which is 2032; both count
    // as transport errors.
    EXPECT_EQ(outcome->fault.type, QStringLiteral("securityError"));
    EXPECT_EQ(outcome->fault.errorId, 2048);
}

}  // namespace
