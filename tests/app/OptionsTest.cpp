// The client's command line, run as a user would run it.

#include <gtest/gtest.h>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// What one finished run leaves behind: its exit code and its two output streams, kept apart so a
// test can tell an error message from normal output.
struct ClientRun {
    int status;
    QString out;
    QString err;
};

// Blocks until the built client exits or 20 seconds pass. The offscreen platform lets it run on a
// machine with no display.
ClientRun client(const QStringList& arguments) {
    QProcess process;
    // Starts from the inherited environment because setProcessEnvironment replaces the whole set,
    // not just the variable added here.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(CALDMERE_BINARY_DIR "/caldmere"), arguments);
    process.waitForFinished(20000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}
}  // namespace

TEST(Options, BadInputGetsOneLineAndStatusTwo) {
    QTemporaryDir dir;
    // Returns the path of the written file. The QFile closes, and so flushes, on return, before a
    // client is started to read it.
    const auto settingsFile = [&dir](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    };
    // In 16 bits, -1 would wrap to 65535, a usable port, and 65536 to 0.
    const QStringList cases[] = {
        {QStringLiteral("--bogus")},
        {QStringLiteral("--settings"), dir.filePath(QStringLiteral("missing.json"))},
        {QStringLiteral("--settings"), settingsFile("bad.json", "{\"amqpPort\": \"five\"}")},
        // A port that a socket cannot take is refused, not wrapped.
        {QStringLiteral("--settings"), settingsFile("port-below.json", "{\"amqpPort\": -1}")},
        {QStringLiteral("--settings"), settingsFile("port-above.json", "{\"amqpAlternatePort\": 65536}")},
        {QStringLiteral("--phone"), QStringLiteral("--tablet")},
    };
    for (const auto& arguments : cases) {
        const ClientRun run = client(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(u' ').toStdString();
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("caldmere: "))) << run.err.toStdString();
        // Selects by file name: port-below.json and port-above.json match, while bad.json does
        // not, although its text sets a port.
        if (arguments.last().contains(QStringLiteral("port"))) {
            // Starting at Port" lets one text match both quoted keys, amqpPort and
            // amqpAlternatePort.
            EXPECT_TRUE(run.err.contains(QStringLiteral("Port\" must be a whole number from 1 to 65535")))
                << run.err.toStdString();
        }
    }
}

TEST(Options, HelpNamesEveryOption) {
    const ClientRun run = client({QStringLiteral("--help")});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--phone", "--tablet", "--settings", "--data-dir"})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(option))) << option;
}
