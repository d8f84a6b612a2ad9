/*
 * Plays the server side of an AMQP handshake on one socket, driven wholly by what the client
 * sends. Bytes gather in inbox_ until the protocol header is complete, then go through decoder_,
 * and each decoded frame is noted in the public fields and answered: start-ok with tune, open with
 * open-ok and the script, close with close-ok. The fields that shape the answers are read when the
 * answer is sent, so a test sets them before the client gets that far. An object serves one
 * connection, as the header flag and the decoder are not reset for another.
 */
#include "wire/FakeBroker.h"

namespace caldmere::testing {

using namespace caldmere::amqp;

namespace {
QString textOf(const amqp_bytes_t& bytes) {
    return QString::fromUtf8(static_cast<const char*>(bytes.bytes), qsizetype(bytes.len));
}
}  // namespace

FakeBroker::FakeBroker() {
    // Port 0 lets the system pick a free one, which port() then reports.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
        peer_ = server_.nextPendingConnection();
        QObject::connect(peer_, &QTcpSocket::readyRead, peer_, [this] { onReadable(); });
    });
}

QByteArray FakeBroker::startFrame(const QByteArray& mechanisms, quint8 versionMinor) {
    const QByteArray locales("en_US");
    amqp_connection_start_t start{};
    start.version_major = 0;
    start.version_minor = versionMinor;
    start.server_properties = amqp_empty_table;
    // The AMQP structs only point at these bytes, so both arrays must live until methodFrame has
    // encoded them.
    start.mechanisms = amqp_bytes_t{size_t(mechanisms.size()), const_cast<char*>(mechanisms.constData())};
    start.locales = amqp_bytes_t{size_t(locales.size()), const_cast<char*>(locales.constData())};
    return *methodFrame(0, AMQP_CONNECTION_START_METHOD, &start, kDefaultFrameMax);
}

QByteArray FakeBroker::tuneFrame(const Tuning& tuning) {
    amqp_connection_tune_t tune{tuning.channelMax, tuning.frameMax, tuning.heartbeat};
    return *methodFrame(0, AMQP_CONNECTION_TUNE_METHOD, &tune, kDefaultFrameMax);
}

QByteArray FakeBroker::openOkFrame() {
    amqp_connection_open_ok_t openOk{amqp_empty_bytes};
    return *methodFrame(0, AMQP_CONNECTION_OPEN_OK_METHOD, &openOk, kDefaultFrameMax);
}

void FakeBroker::send(const QByteArray& bytes) {
    // An empty script returns before the hang-up, so hangUpAfterScript acts only when there were
    // bytes to send. Handshake replies bypass this method and never hang up.
    if (bytes.isEmpty() || !peer_) return;
    peer_->write(bytes);
    if (hangUpAfterScript) peer_->disconnectFromHost();
}

void FakeBroker::onReadable() {
    inbox_ += peer_->readAll();
    if (!headerSeen_) {
        // The header is eight bytes and not a frame, so it must come off before the decoder sees
        // anything. If five bytes arrive first, they wait here for the other three.
        if (inbox_.size() < 8) return;
        headerSeen_ = true;
        protocolHeader = inbox_.left(8);
        inbox_.remove(0, 8);
        if (!insteadOfHandshake.isEmpty()) {
            send(insteadOfHandshake);
            return;
        }
        peer_->write(startFrame(mechanisms));
    }
    decoder_.append(std::exchange(inbox_, {}));
    for (;;) {
        amqp_frame_t frame{};
        const auto status = decoder_.next(frame, clientError);
        if (status != FrameDecoder::Status::Frame) return;
        onFrame(frame);
    }
}

void FakeBroker::onFrame(const amqp_frame_t& frame) {
    // tuneOkHeartbeat starts at -1 and is 0 or more once tune-ok is in. The test comes before the
    // switch, so tune-ok itself is not counted: tune-ok, open, heartbeat gives 2.
    if (tuneOkHeartbeat >= 0) ++framesAfterTuneOk;
    if (frame.frame_type == AMQP_FRAME_HEARTBEAT) {
        ++heartbeats;
        return;
    }
    if (frame.frame_type != AMQP_FRAME_METHOD) return;
    switch (frame.payload.method.id) {
        case AMQP_CONNECTION_START_OK_METHOD: {
            const auto* startOk = static_cast<const amqp_connection_start_ok_t*>(frame.payload.method.decoded);
            mechanism = textOf(startOk->mechanism);
            locale = textOf(startOk->locale);
            // Built with its length, as a PLAIN response contains zero bytes that would end a C
            // string.
            response = QByteArray(static_cast<const char*>(startOk->response.bytes), qsizetype(startOk->response.len));
            peer_->write(tuneFrame(tuning));
            break;
        }
        case AMQP_CONNECTION_TUNE_OK_METHOD: {
            const auto* tuneOk = static_cast<const amqp_connection_tune_ok_t*>(frame.payload.method.decoded);
            tuneOkChannelMax = tuneOk->channel_max;
            tuneOkFrameMax = tuneOk->frame_max;
            tuneOkHeartbeat = tuneOk->heartbeat;
            decoder_.setFrameMax(tuneOk->frame_max);
            break;
        }
        case AMQP_CONNECTION_OPEN_METHOD: {
            virtualHost =
                textOf(static_cast<const amqp_connection_open_t*>(frame.payload.method.decoded)->virtual_host);
            peer_->write(openOkFrame());
            send(afterOpen);
            break;
        }
        case AMQP_CONNECTION_CLOSE_METHOD: {
            ++closes;
            amqp_connection_close_ok_t closeOk{};
            peer_->write(*methodFrame(0, AMQP_CONNECTION_CLOSE_OK_METHOD, &closeOk, kDefaultFrameMax));
            break;
        }
        default:
            break;
    }
}

}  // namespace caldmere::testing
