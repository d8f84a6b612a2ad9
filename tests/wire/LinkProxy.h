#pragma once
// A loopback relay between the client and the broker that can cut its links in mid-stream the way a
// dead route does: the sockets stay open and nothing more passes, with no close on either side.
// Links made after the cut pass again.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

namespace caldmere::testing {

class LinkProxy : public QObject {
public:
    LinkProxy(const QString& host, quint16 port);
    ~LinkProxy() override;

    quint16 port() const { return server_.serverPort(); }
    // Every open link goes silent; the next piece from the broker passes only in part.
    void cut();
    int links() const { return int(links_.size()); }
    // What the client sent on one link, in the order links were made.
    QByteArray sentOn(int link) const { return links_.at(size_t(link))->fromClient; }

private:
    struct Link {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> broker;
        QByteArray pendingToBroker;
        QByteArray fromClient;
        bool cut = false;
        bool halfPassed = false;
    };
    void accept();

    QString host_;
    quint16 brokerPort_;
    QTcpServer server_;
    std::vector<std::unique_ptr<Link>> links_;
};

}  // namespace caldmere::testing
