#pragma once
// A broker that is not one: a loopback server that answers the handshake as the tuning it is given says,
// then sends whatever a test scripts, and notes what the client sent.

#include "platform/amqp/Frames.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace caldmere::testing {

class FakeBroker {
public:
    struct Tuning {
        quint16 channelMax = 2047;
        quint32 frameMax = 4096;
        quint16 heartbeat = 0;
    };

    FakeBroker();
    quint16 port() const { return server_.serverPort(); }

    Tuning tuning;
    QByteArray mechanisms = "PLAIN AMQPLAIN";
    // Sent at once after the client's protocol header, in place of the handshake, when not empty.
    QByteArray insteadOfHandshake;
    // Sent right after the connection opens.
    QByteArray afterOpen;
    // Hangs up once the scripted bytes are out.
    bool hangUpAfterScript = false;

    // What the client sent, decoded.
    QByteArray protocolHeader;
    QString mechanism, locale;
    QByteArray response;
    int tuneOkChannelMax = -1, tuneOkHeartbeat = -1;
    qint64 tuneOkFrameMax = -1;
    QString virtualHost;
    int heartbeats = 0;
    int closes = 0;
    int framesAfterTuneOk = 0;
    QString clientError;  // the client's bytes did not decode

    // A frame of the handshake, for scripts that break it.
    static QByteArray startFrame(const QByteArray& mechanisms = "PLAIN AMQPLAIN", quint8 versionMinor = 9);
    static QByteArray tuneFrame(const Tuning& tuning);
    static QByteArray openOkFrame();

private:
    void onReadable();
    void onFrame(const amqp_frame_t& frame);
    void send(const QByteArray& bytes);

    QTcpServer server_;
    QTcpSocket* peer_ = nullptr;
    QByteArray inbox_;
    amqp::FrameDecoder decoder_;
    bool headerSeen_ = false;
};

}  // namespace caldmere::testing
