// The broker's side of a whole connection as the client's state machine meets it, over a loopback
// socket: the input is every byte the "broker" sends, from its first frame on. The client logs in,
// opens a channel, declares a queue, binds and consumes on it, as the room channel does, and takes
// each delivery; whatever the bytes, it ends open or with one failure, never a crash.

#include "FuzzSupport.h"

#include "platform/Clock.h"
#include "platform/amqp/Connection.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

using namespace caldmere;
using namespace caldmere::amqp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication();
    static QTcpServer* broker = [] {
        auto* server = new QTcpServer;
        server->listen(QHostAddress::LocalHost, 0);
        return server;
    }();
    static const std::shared_ptr<Clock> clock = Clock::fake();

    bool ended = false;
    int deliveries = 0;
    {
        Connection connection(clock);
        connection.onFailure = [&](const Failure&) { ended = true; };
        int channel = 0;
        connection.onOpen = [&] {
            channel = connection.openChannel([&] {
                connection.declareQueue(
                    channel, QString(), QueueOptions{.exclusive = true, .autoDelete = true}, [&](const QString& queue) {
                        connection.bindQueue(channel, queue, QStringLiteral("city:101"), QStringLiteral("city:101.#"));
                        connection.consume(
                            channel, queue, queue, ConsumeOptions{.noAck = true},
                            [&](const Delivery& delivery) { deliveries += int(!delivery.body.isEmpty()); });
                    });
            });
        };
        ConnectionParameters parameters;
        parameters.host = QStringLiteral("127.0.0.1");
        parameters.port = broker->serverPort();
        parameters.user = QStringLiteral("bingo");
        parameters.password = QStringLiteral("fuzz");
        connection.open(parameters);

        QTcpSocket* peer = nullptr;
        for (int i = 0; i < 200 && !peer; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (broker->hasPendingConnections()) peer = broker->nextPendingConnection();
        }
        if (peer) {
            peer->write(reinterpret_cast<const char*>(data), qint64(size));
            peer->flush();
            // Until the client has taken every byte (and a little longer, for what it does with them).
            int quiet = 0;
            while (!ended && quiet < 3) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
                quiet = peer->bytesToWrite() == 0 ? quiet + 1 : 0;
            }
            clock->advance(1000);
        }
        connection.close();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        delete peer;
    }
    QCoreApplication::processEvents();
    return 0;
}
