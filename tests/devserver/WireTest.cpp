// The program over real HTTP on a free loopback port, and the parts only HTTP reaches: the log
// collector's form and the pictures.

#include "devserver/lib/LogCollector.h"
#include "devserver/lib/Pictures.h"

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <nlohmann/json.hpp>

using namespace caldmere::devserver;

namespace {

// Checks the log collector's form parser and the picture lookup in process, then runs the built
// program as a child process and talks to it over HTTP. The fixture reads the port from the
// program's output and builds the base address from it; request turns Qt's asynchronous network
// calls into blocking ones, and callJson adds the JSON call on top. A login's session and user id
// then feed the later calls.
TEST(DevServerLogCollector, FormsAreDecodedAndMalformedPostsRefused) {
    // Splitting has to come before decoding: %26 becomes an ampersand inside data and must not cut
    // the field. A bare plus is a space while %2B stays a plus. A name without a value and a value
    // without a name both count, which makes five fields.
    const auto fields = LogCollector::parseForm("message=Heartbeat+fail.&errorID=-109&data=a%2Bb%26c&flag&=x");
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], std::make_pair(QStringLiteral("message"), QStringLiteral("Heartbeat fail.")));
    EXPECT_EQ(fields[2].second, QStringLiteral("a+b&c"));
    EXPECT_EQ(fields[3], std::make_pair(QStringLiteral("flag"), QString()));

    LogCollector logs;
    EXPECT_TRUE(logs.receive(QStringLiteral("0b1c2d3e-aaaa-bbbb-cccc-0123456789ab"), "message=one&message=two"));
    // Of two fields with the same name the later one wins.
    EXPECT_EQ(logs.records().back().value(QStringLiteral("message")), QStringLiteral("two"));
    // The token is checked as well as the body: one that looks like a path and an empty one are
    // both turned away.
    EXPECT_FALSE(logs.receive(QStringLiteral("../etc"), "message=x"));
    EXPECT_FALSE(logs.receive(QString(), "message=x"));
    EXPECT_FALSE(logs.receive(QStringLiteral("token"), QByteArray(LogCollector::MaxBody + 1, 'a')));
    // Posts more than the cap on top of the record kept above; the list must stop at exactly
    // MaxRecords.
    for (std::size_t i = 0; i < LogCollector::MaxRecords + 5; ++i) logs.receive(QStringLiteral("token"), "m=1");
    EXPECT_EQ(logs.records().size(), LogCollector::MaxRecords);
}

TEST(DevServerPictures, OnlyPicturesInsideTheFolderAreFound) {
    const Pictures pictures(QStringLiteral(CALDMERE_DEVSERVER_DATA "/pictures"));
    EXPECT_TRUE(pictures.resolve(QStringLiteral("avatars/avatar_m1.png")));
    EXPECT_TRUE(pictures.resolve(QStringLiteral("avatars/avatar_w9.png")));
    // The last name would lead a file system to the same picture as the first one found above, yet
    // it is refused, so the form of the name counts and not only whether a file is there.
    for (const char* bad : {"../levels.json", "avatars/../../player.json", "/etc/passwd", "avatars/.hidden.png",
                            "avatars/none.png", "avatars", "", "avatars//avatar_m1.png"})
        EXPECT_FALSE(pictures.resolve(QString::fromLatin1(bad))) << bad;
}

// The program, started on port 0; it names its port on its first line.
class WireDevServer : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body but still run TearDown. Port 0 lets the
    // system choose a free port, so runs side by side do not collide.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program.start(QStringLiteral(CALDMERE_BINARY_DIR "/caldmere-devserver"),
                      {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dir.path(),
                       QStringLiteral("--seed"), QStringLiteral("7")});
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(program.waitForReadyRead(10000)) << program.readAllStandardError().toStdString();
        // toInt gives 0 for text that is no number, which the next check catches.
        const int port = program.readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    }
    // Asks the program to stop and gives it five seconds; if it is still running then, QProcess
    // kills it when destroyed.
    void TearDown() override {
        program.terminate();
        program.waitForFinished(5000);
    }

    struct Answer {
        int status = 0;
        QByteArray body;
        QByteArray type;
    };
    // The content type picks the method: without one this is a GET and the body is ignored, with
    // one it is a POST. The path needs its leading slash, since base ends at the port.
    Answer request(const QString& path, const QByteArray& body = {}, const QByteArray& type = {},
                   const QByteArray& session = {}) {
        QNetworkRequest request(QUrl(base + path));
        if (!type.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, type);
        if (!session.isEmpty()) request.setRawHeader("sessionId", session);
        QNetworkReply* reply = type.isEmpty() ? network.get(request) : network.post(request, body);
        // The reply arrives only while an event loop runs. The timer ends the wait after ten
        // seconds, and with no HTTP answer by then the status reads 0.
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                      reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
        reply->deleteLater();
        return answer;
    }
    // Expects HTTP 200 even for refused calls, whose outcome is in _returnCode. Parsing does not
    // throw: a malformed answer becomes a discarded value.
    nlohmann::ordered_json callJson(const std::string& body, const QByteArray& session = {}) {
        const Answer answer =
            request(QStringLiteral("/call"), QByteArray::fromStdString(body), "application/json", session);
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.type, "application/json");
        return nlohmann::ordered_json::parse(answer.body.toStdString(), nullptr, false);
    }

    // Declared before program and so destroyed after it: the data folder goes only once the
    // process has ended.
    QTemporaryDir dir;
    QProcess program;
    QNetworkAccessManager network;
    QString base;
};

TEST_F(WireDevServer, TheProgramAnswersProbeCallsLogsAndPictures) {
    EXPECT_EQ(request(QStringLiteral("/call")).status, 200);

    const auto login = callJson(
        R"({"id":1,"serviceName":"LoginService","methodName":"loginAsGuest","parameters":["Wren","device-w",3]})");
    ASSERT_EQ(login["_returnCode"], 0) << login.dump();
    const QByteArray session = QByteArray::fromStdString(login["result"]["sessionId"].get<std::string>());
    const std::string id = login["result"]["user"]["id"];

    const auto profile = callJson(
        R"({"id":2,"serviceName":"ProfileService","methodName":"getProfile","parameters":[")" + id + R"("]})", session);
    EXPECT_EQ(profile["result"]["user"]["name"], "Wren");
    // The same call without the session header, so only the missing session can explain the
    // refusal.
    EXPECT_EQ(callJson(R"({"id":3,"serviceName":"ProfileService","methodName":"getProfile","parameters":[")" + id +
                       R"("]})")["_returnCode"],
              -108);
    EXPECT_EQ(callJson("{not json")["_returnCode"], -14);

    // The avatar address the server hands out is one it serves.
    const QUrl avatar(QString::fromStdString(login["result"]["user"]["avatarUrl"].get<std::string>()));
    // Only the path of the address is used, because request puts its own base in front.
    const Answer picture = request(avatar.path());
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.type, "image/png");
    EXPECT_TRUE(picture.body.startsWith("\x89PNG"));
    EXPECT_EQ(request(QStringLiteral("/pictures/avatars/nobody.png")).status, 404);
    EXPECT_EQ(request(QStringLiteral("/elsewhere")).status, 404);

    const Answer logged = request(QStringLiteral("/log/inputs/0b1c2d3e-aaaa-bbbb-cccc-0123456789ab"),
                                  "message=Heartbeat+fail.&errorID=-109", "application/x-www-form-urlencoded");
    EXPECT_EQ(logged.status, 200);
    // The malformed call and the unknown paths above must not have brought the program down.
    EXPECT_TRUE(program.state() == QProcess::Running);
}

}  // namespace
