// caldmere-devserver: the local stand-in for the game's servers, on 127.0.0.1. It prints the port it
// listens on as the one line of its standard output; everything else goes to standard error.

#include "devserver/HttpFront.h"
#include "devserver/lib/DevServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>

using namespace caldmere;
using namespace caldmere::devserver;

// Turns the command line into DevServerOptions, opens the server with them, puts the HTTP front
// before it and runs the Qt event loop. Options are checked before anything is opened, and a
// refusal writes its reason to standard error and exits with 2. The port is printed only once the
// front is listening, so whoever started the program can read that line and connect at once.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("caldmere-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Caldmere Bingo dev server, on loopback."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Listen on PORT (0 picks a free one)."),
                                  QStringLiteral("PORT"), QStringLiteral("8470"));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Keep accounts and state in DIR."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Fix chance with the seed N."),
                                  QStringLiteral("N"));
    const QCommandLineOption pace(QStringLiteral("pace"), QStringLiteral("Run rounds X times as fast."),
                                  QStringLiteral("X"), QStringLiteral("1"));
    const QCommandLineOption brokerPort(QStringLiteral("broker-port"),
                                        QStringLiteral("Send room messages to the broker on 127.0.0.1:PORT."),
                                        QStringLiteral("PORT"));
    const QCommandLineOption brokerPassword(QStringLiteral("broker-password-file"),
                                            QStringLiteral("Read the broker account's password from FILE."),
                                            QStringLiteral("FILE"));
    parser.addOptions({port, data, seed, pace, brokerPort, brokerPassword});
    // For --help or an unknown option, process() prints its text and ends the program itself, so
    // the code below sees only known options.
    parser.process(app);

    QTextStream err(stderr);
    const auto refuse = [&err](const QString& why) {
        err << "caldmere-devserver: " << why << Qt::endl;
        return 2;
    };
    // Shared by the number conversions below. Each one overwrites it, so it has to be tested
    // before the next conversion runs.
    bool ok = false;
    const uint portNumber = parser.value(port).toUInt(&ok);
    // Negative or non-numeric text clears ok. The upper bound protects the later cast to quint16,
    // where 70000 would wrap to 4464.
    if (!ok || portNumber > 65535) return refuse(QStringLiteral("--port wants a number from 0 to 65535"));

    DevServerOptions options;
    options.offerBillboards = true;
    // GenericDataLocation is shared by all programs and carries no application name, so the folder
    // is added by hand.
    options.dataDir = parser.isSet(data) ? parser.value(data)
                                         : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                               QStringLiteral("/caldmere-devserver");
    if (parser.isSet(seed)) {
        options.seed = parser.value(seed).toULongLong(&ok);
        if (!ok) return refuse(QStringLiteral("--seed wants a whole number"));
    }
    // Needs no isSet() test, because the option's default "1" is parsed when it is not given. 1000
    // itself is still accepted.
    options.pace = parser.value(pace).toDouble(&ok);
    if (!ok || options.pace <= 0 || options.pace > 1000) return refuse(QStringLiteral("--pace wants a number above 0"));

    // Without --broker-port, options.broker stays as it was made and a given password file is not
    // read.
    if (parser.isSet(brokerPort)) {
        amqp::ConnectionParameters broker;
        broker.host = QStringLiteral("127.0.0.1");
        const uint number = parser.value(brokerPort).toUInt(&ok);
        // Here 0 is refused, unlike for --port: a free port can be picked for listening, but a
        // connection needs a real one.
        if (!ok || number == 0 || number > 65535) return refuse(QStringLiteral("--broker-port wants a port number"));
        broker.port = static_cast<quint16>(number);
        broker.user = QStringLiteral("bingo");
        // The password comes from a file, never the command line, where other users could read it.
        QFile file(parser.value(brokerPassword));
        if (!parser.isSet(brokerPassword) || !file.open(QIODevice::ReadOnly))
            return refuse(QStringLiteral("--broker-port needs a readable --broker-password-file"));
        // trimmed() drops the line end that editors leave after the text. It also means that a
        // password cannot begin or end with white space.
        broker.password = QString::fromUtf8(file.readAll()).trimmed();
        options.broker = broker;
    }

    QString error;
    auto server = DevServer::open(options, Clock::real(), &error);
    if (!server) return refuse(error);

    // Declared after server, so it is destroyed first and does not outlive the object it was
    // given.
    HttpFront front(*server);
    const quint16 listening = front.listen(QHostAddress::LocalHost, static_cast<quint16>(portNumber));
    // A result of 0 means that listening failed; it is never a usable port, even when --port 0
    // asked for a free one.
    if (listening == 0) return refuse(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(portNumber));
    // Has to wait for listen(), since with --port 0 the real number is known only then.
    server->setPublicUrl(QStringLiteral("http://127.0.0.1:%1").arg(listening));

    std::printf("%u\n", static_cast<unsigned>(listening));
    // Standard output into a pipe is buffered in blocks, so without the flush the port could stay
    // unseen for as long as exec() runs.
    std::fflush(stdout);
    err << "caldmere-devserver: http://127.0.0.1:" << listening << "/call, data in " << options.dataDir << Qt::endl;
    return app.exec();
}
