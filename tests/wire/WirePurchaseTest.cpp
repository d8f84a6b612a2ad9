// Money purchases of the real client program against the real dev server program: the client killed
// at moments all along a purchase and started again at once, and two devices buying from one server.
// What counts is the server's own record of the orders it credited, against the orders the store
// stand-in charged for.

#include <gtest/gtest.h>
#include <signal.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <memory>

namespace {

constexpr qint64 StartMs = 90000;  // a start under a loaded machine, sounds and all
constexpr qint64 StepMs = 20000;

class DevServerProgram {
public:
    explicit DevServerProgram(const QString& dataDir) {
        program_.setStandardErrorFile(QDir(dataDir).filePath(QStringLiteral("devserver.log")));
        program_.start(QStringLiteral(CALDMERE_BINARY_DIR "/caldmere-devserver"),
                       {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), dataDir});
        if (program_.waitForStarted(10000) && program_.waitForReadyRead(20000))
            port_ = program_.readLine().trimmed().toInt();
    }
    ~DevServerProgram() {
        program_.terminate();
        if (!program_.waitForFinished(5000)) program_.kill();
        program_.waitForFinished(5000);
    }
    int port() const { return port_; }

private:
    QProcess program_;
    int port_ = 0;
};

// One client program on its own data directory, driven through the probe that the benchmark uses:
// questions on its standard input, marks and answers in the probe's file.
class ClientProgram {
public:
    ClientProgram(QString dir, QString settings) : dir_(std::move(dir)), settings_(std::move(settings)) {}
    ~ClientProgram() { kill(); }

    void start() {
        ++starts_;
        probe_ = QDir(dir_).filePath(QStringLiteral("probe-%1.log").arg(starts_));
        read_ = 0;
        lines_.clear();
        program_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("CALDMERE_BENCH_LOG"), probe_);
        program_->setProcessEnvironment(env);
        program_->setStandardOutputFile(QDir(dir_).filePath(QStringLiteral("client.log")), QIODevice::Append);
        program_->setStandardErrorFile(QDir(dir_).filePath(QStringLiteral("client.log")), QIODevice::Append);
        program_->start(QStringLiteral(CALDMERE_BINARY_DIR "/caldmere"),
                        {QStringLiteral("--settings"), settings_, QStringLiteral("--data-dir"), dataDir()});
        EXPECT_TRUE(program_->waitForStarted(10000));
    }
    // SIGKILL: nothing of the client's own runs after it.
    void kill() {
        if (!program_ || program_->state() == QProcess::NotRunning) return;
        ::kill(pid_t(program_->processId()), SIGKILL);
        program_->waitForFinished(10000);
    }
    bool running() const { return program_ && program_->state() == QProcess::Running; }
    QString dataDir() const { return QDir(dir_).filePath(QStringLiteral("data")); }

    // The lines the probe wrote in this start, read afresh.
    const QStringList& lines() {
        QFile file(probe_);
        if (file.open(QIODevice::ReadOnly) && file.seek(read_)) {
            const QByteArray more = file.readAll();
            const qsizetype end = more.lastIndexOf('\n');
            if (end >= 0) {
                for (const QByteArray& line : more.left(end).split('\n')) lines_ << QString::fromUtf8(line);
                read_ += end + 1;
            }
        }
        return lines_;
    }
    // The position, among this start's lines, of the first mark NAME at or after `from`; -1 when none.
    qsizetype markAt(const QString& name, qsizetype from = 0) {
        const QStringList& all = lines();
        for (qsizetype i = from; i < all.size(); ++i) {
            const QStringList words = all[i].split(QLatin1Char(' '));
            if (words.value(0) == QLatin1String("mark") && words.value(2) == name) return i;
        }
        return -1;
    }
    // Waits for the mark, checking every millisecond, so that a kill can follow it closely.
    qsizetype waitMark(const QString& name, qsizetype from = 0, qint64 ms = StepMs) {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const qsizetype at = markAt(name, from);
            if (at >= 0 || timer.elapsed() > ms || !running()) return at;
            QThread::msleep(1);
        }
    }
    // The value of the mark at that position.
    qint64 markValue(qsizetype at) { return lines().value(at).split(QLatin1Char(' ')).value(3).toLongLong(); }

    // Asks until the answer is not "none" (the part is not on screen yet) or the time is up.
    QString ask(const QString& question, qint64 ms = StepMs) {
        QElapsedTimer timer;
        timer.start();
        QString reply;
        do {
            const qsizetype from = lines().size();
            program_->write(question.toUtf8() + '\n');
            program_->waitForBytesWritten(1000);
            reply = answerTo(question, from, 5000);
            if (!reply.isEmpty() && reply != QLatin1String("none")) return reply;
            QThread::msleep(100);
        } while (timer.elapsed() < ms && running());
        return reply;
    }

    // From the login screen to the lobby as a new guest, or to the lobby of the stored player.
    bool reachLobby(const QString& name) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < StartMs && running()) {
            if (markAt(QStringLiteral("lobby")) >= 0) return true;
            // A press counts once the login buttons take taps (the screen ignores its first moments).
            if (markAt(QStringLiteral("login_taps")) >= 0 && !loggingIn_) {
                loggingIn_ = true;
                if (ask(QStringLiteral("tap guestButton")) != QLatin1String("tapped")) return false;
                if (ask(QStringLiteral("type userName ") + name) != QLatin1String("typed")) return false;
                if (ask(QStringLiteral("tap loginButton")) != QLatin1String("tapped")) return false;
            }
            QThread::msleep(20);
        }
        return markAt(QStringLiteral("lobby")) >= 0;
    }

    // What the store stand-in holds: the orders it charged for, and the purchases not yet consumed.
    QJsonObject store() const {
        QFile file(QDir(dataDir()).filePath(QStringLiteral("billing-sandbox.json")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    int charged() const { return store().value(QStringLiteral("orders")).toInt(); }

    QString logTail() const {
        QFile file(QDir(dir_).filePath(QStringLiteral("client.log")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray all = file.readAll();
        return QString::fromUtf8(all.right(3000));
    }

private:
    QString answerTo(const QString& question, qsizetype from, qint64 ms) {
        QElapsedTimer timer;
        timer.start();
        const QString head = QStringLiteral("answer ");
        const QString tail = QLatin1Char(' ') + question + QStringLiteral(" -> ");
        while (timer.elapsed() < ms && running()) {
            const QStringList& all = lines();
            for (qsizetype i = from; i < all.size(); ++i) {
                const qsizetype at = all[i].indexOf(tail);
                if (all[i].startsWith(head) && at > 0) return all[i].mid(at + tail.size());
            }
            QThread::msleep(2);
        }
        return {};
    }

    QString dir_;
    QString settings_;
    std::unique_ptr<QProcess> program_;
    QString probe_;
    qint64 read_ = 0;
    QStringList lines_;
    int starts_ = 0;
    bool loggingIn_ = false;
};

class WirePurchase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString serverData = dir.filePath(QStringLiteral("server"));
        QDir().mkpath(serverData);
        server = std::make_unique<DevServerProgram>(serverData);
        ASSERT_GT(server->port(), 0);
        // No broker listens: the rooms are not what these tests are about.
        QTcpServer spare;
        ASSERT_TRUE(spare.listen(QHostAddress::LocalHost, 0));
        const int closedPort = spare.serverPort();
        spare.close();
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
        settings = dir.filePath(QStringLiteral("settings.json"));
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("serverUrl"), base + QStringLiteral("/call")},
                                             {QStringLiteral("assetUrl"), base + QStringLiteral("/pictures/")},
                                             {QStringLiteral("logUrl"), base + QStringLiteral("/log")},
                                             {QStringLiteral("amqpHost"), QStringLiteral("127.0.0.1")},
                                             {QStringLiteral("amqpPort"), closedPort}})
                       .toJson());
    }

    std::unique_ptr<ClientProgram> client(const QString& name) {
        const QString home = dir.filePath(name);
        QDir().mkpath(home);
        return std::make_unique<ClientProgram>(home, settings);
    }

    // The orders that the dev server credited to the guest of that name, from its own records.
    int credited(const QString& name) {
        const QString connection = QUuid::createUuid().toString();
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(dir.filePath(QStringLiteral("server/devserver.sqlite")));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (db.open()) {
                QSqlQuery query(db);
                query.prepare(
                    QStringLiteral("SELECT COUNT(*) FROM receipts JOIN accounts ON accounts.id = "
                                   "receipts.accountId WHERE accounts.name = :name"));
                query.bindValue(QStringLiteral(":name"), name);
                if (query.exec() && query.next()) count = query.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return count;
    }

    // One token purchase to its answer; false when any step does not come.
    static bool purchase(ClientProgram& program) {
        const qsizetype from = program.lines().size();
        if (program.ask(QStringLiteral("buytokens tokens-20")) != QLatin1String("sent")) return false;
        if (program.waitMark(QStringLiteral("sheet"), from) < 0) return false;
        if (program.ask(QStringLiteral("sheet buy")) != QLatin1String("answered")) return false;
        const qsizetype answered = program.waitMark(QStringLiteral("purchase_answer"), from);
        return answered >= 0 && program.markValue(answered) == 0;
    }

    QTemporaryDir dir;
    std::unique_ptr<DevServerProgram> server;
    QString settings;
};

TEST_F(WirePurchase, APurchaseKilledAtAnyMomentAndRestartedIsCreditedExactlyOnce) {
    const QString name = QStringLiteral("Killed_1");
    auto program = client(QStringLiteral("device"));
    program->start();
    ASSERT_TRUE(program->reachLobby(name)) << program->logTail().toStdString();

    // Each purchase is cut at one moment: the step it follows (after its answer on the payment
    // sheet), then a pause in milliseconds. "sheet" kills before the sheet is answered.
    struct Moment {
        const char* after;
        int pauseMs;
    };
    const Moment moments[] = {
        {"sheet", 0},           {"bought", 0},          {"bought", 3},   {"receipt", 0},
        {"receipt", 2},         {"receipt", 6},         {"consumed", 0}, {"consumed", 3},
        {"purchase_answer", 0}, {"purchase_answer", 8}, {"bought", 25},  {"purchase_answer", 40},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(std::string(moment.after) + " +" + std::to_string(moment.pauseMs) + " ms");
        const qsizetype from = program->lines().size();
        ASSERT_EQ(program->ask(QStringLiteral("buytokens tokens-20")), QStringLiteral("sent"));
        const qsizetype sheet = program->waitMark(QStringLiteral("sheet"), from);
        ASSERT_GE(sheet, 0) << program->logTail().toStdString();
        if (std::string(moment.after) != "sheet") {
            ASSERT_EQ(program->ask(QStringLiteral("sheet buy")), QStringLiteral("answered"));
            // After the sheet, the steps are this purchase's own (an owned one is settled before it).
            if (std::string(moment.after) != "bought") {
                EXPECT_GE(program->waitMark(QString::fromLatin1(moment.after), sheet), 0)
                    << program->logTail().toStdString();
            }
        }
        if (moment.pauseMs > 0) QThread::msleep(moment.pauseMs);
        program->kill();
        program->start();
        ASSERT_TRUE(program->reachLobby(name)) << program->logTail().toStdString();
    }
    // A last purchase, left to finish, settles what an earlier one left owned at the store.
    ASSERT_TRUE(purchase(*program)) << program->logTail().toStdString();
    QThread::msleep(1000);
    program->kill();

    const QJsonObject store = program->store();
    EXPECT_TRUE(store.value(QStringLiteral("owned")).toArray().isEmpty())
        << QJsonDocument(store).toJson().toStdString();
    const int charged = program->charged();
    EXPECT_EQ(charged, int(std::size(moments)));  // all but the one cut before the sheet, and the last
    EXPECT_EQ(credited(name), charged);
}

TEST_F(WirePurchase, TwoDevicesWithTheirOwnDataBuyFromOneServerAndAreBothCredited) {
    auto first = client(QStringLiteral("first"));
    auto second = client(QStringLiteral("second"));
    first->start();
    second->start();
    ASSERT_TRUE(first->reachLobby(QStringLiteral("Device_A"))) << first->logTail().toStdString();
    ASSERT_TRUE(second->reachLobby(QStringLiteral("Device_B"))) << second->logTail().toStdString();
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(purchase(*first)) << first->logTail().toStdString();
        EXPECT_TRUE(purchase(*second)) << second->logTail().toStdString();
    }
    EXPECT_EQ(first->charged(), 2);
    EXPECT_EQ(second->charged(), 2);
    EXPECT_EQ(credited(QStringLiteral("Device_A")), 2);
    EXPECT_EQ(credited(QStringLiteral("Device_B")), 2);
}

}  // namespace
