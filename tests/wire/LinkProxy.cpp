/*
 * Joins each client socket to a broker socket of its own and copies bytes both ways through signal
 * handlers that share one Link. The cut flag in that Link is looked at on every event, so cut()
 * touches no socket. Links stay in links_ until the proxy goes, even after their sockets close,
 * which keeps the count and the indexes steady.
 */
#include "wire/LinkProxy.h"

namespace caldmere::testing {

LinkProxy::LinkProxy(const QString& host, quint16 port) : host_(host), brokerPort_(port) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
}

LinkProxy::~LinkProxy() {
    for (auto& link : links_) {
        // A socket being destroyed still signals its close; nothing here may hear it any more.
        if (link->client) QObject::disconnect(link->client.data(), nullptr, this, nullptr);
        if (link->broker) QObject::disconnect(link->broker.data(), nullptr, this, nullptr);
        // The sockets have no parent, so they are deleted here, while the Link their handlers used
        // still exists.
        delete link->client.data();
        delete link->broker.data();
    }
}

void LinkProxy::cut() {
    for (auto& link : links_) link->cut = true;
}

void LinkProxy::accept() {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
        client->setParent(nullptr);
        auto link = std::make_unique<Link>();
        // The handlers keep this raw pointer. It stays good when links_ grows, since the vector
        // moves only the unique_ptr and not the Link.
        Link* l = link.get();
        l->client = client;
        l->broker = new QTcpSocket();
        QObject::connect(client, &QTcpSocket::readyRead, this, [l] {
            const QByteArray data = l->client->readAll();
            // Data that comes after the cut is read and dropped, and is not recorded in
            // fromClient.
            if (l->cut) return;
            l->fromClient += data;
            if (l->broker->state() == QAbstractSocket::ConnectedState)
                l->broker->write(data);
            else
                l->pendingToBroker += data;
        });
        QObject::connect(l->broker, &QTcpSocket::connected, this, [l] {
            if (!l->cut && !l->pendingToBroker.isEmpty()) l->broker->write(l->pendingToBroker);
            l->pendingToBroker.clear();
        });
        QObject::connect(l->broker, &QTcpSocket::readyRead, this, [l] {
            const QByteArray data = l->broker->readAll();
            if (!l->cut) {
                // After a cut, the first piece of two bytes or more passes by half: 9 bytes give
                // 4, and all later ones are dropped.
                l->client->write(data);
            } else if (!l->halfPassed && data.size() > 1) {
                // The route dies inside a frame.
                l->halfPassed = true;
                l->client->write(data.left(data.size() / 2));
            }
        });
        // A close by either side is passed on while the link is whole; a cut link closes nothing.
        QObject::connect(client, &QTcpSocket::disconnected, this, [l] {
            if (!l->cut && l->broker) l->broker->disconnectFromHost();
        });
        QObject::connect(l->broker, &QTcpSocket::disconnected, this, [l] {
            if (!l->cut && l->client) l->client->disconnectFromHost();
        });
        l->broker->connectToHost(host_, brokerPort_);
        links_.push_back(std::move(link));
    }
}

}  // namespace caldmere::testing
