#pragma once
// The AMQP 0-9-1 frame codec. librabbitmq encodes and decodes method arguments, properties and tables;
// the framing around them, the socket and every wait are ours. A frame is checked whole (type, length
// against the frame limit, end octet) before the library sees it, so broken input from the peer is an
// error, never a large allocation or a library abort.
//
// Only the broker client and its tests include this header: it brings in the library's C types.

#include <amqp.h>
#include <amqp_framing.h>
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace caldmere::amqp {

// The frame size assumed until the broker's tuning is known, and used when the broker sets no limit.
inline constexpr quint32 kDefaultFrameMax = 131072;
// The smallest frame limit a peer may set.
inline constexpr quint32 kMinFrameMax = AMQP_FRAME_MIN_SIZE;
// Type, channel and size before the payload, the end octet after it.
inline constexpr quint32 kFrameOverhead = 8;

// The eight octets that open a connection: "AMQP", 0, 0, 9, 1.
QByteArray protocolHeader();
QByteArray heartbeatFrame();

// One method frame, or nothing when the arguments do not encode: a short text over 255 bytes, or a frame
// over the limit (or over the default limit, which nothing the client sends comes near).
std::optional<QByteArray> methodFrame(quint16 channel, amqp_method_number_t method, const void* arguments,
                                      quint32 frameMax);

// A message's content: its header frame, then the body cut into as many body frames as the limit asks for.
std::optional<QByteArray> contentFrames(quint16 channel, const amqp_basic_properties_t& properties,
                                        const QByteArray& body, quint32 frameMax);

// The AMQPLAIN response: the field table of LOGIN and PASSWORD, both long texts, without the table's
// 4-byte length.
QByteArray amqplainResponse(const QString& login, const QString& password);

// The client's answer to connection.start: its properties, the AMQPLAIN mechanism and response, the locale.
std::optional<QByteArray> startOkFrame(const QString& login, const QString& password, const QString& locale);

// Splits the peer's byte stream into whole frames and decodes them.
class FrameDecoder {
public:
    FrameDecoder();
    ~FrameDecoder();
    FrameDecoder(const FrameDecoder&) = delete;
    FrameDecoder& operator=(const FrameDecoder&) = delete;

    quint32 frameMax() const { return frameMax_; }
    // The negotiated limit; frames are only ever whole between calls to next(), so any time will do.
    void setFrameMax(quint32 frameMax);

    void append(const QByteArray& bytes);
    qsizetype buffered() const { return inbox_.size() - offset_; }

    enum class Status { Frame, NeedMore, Error };
    // The next whole frame, valid until the next call. After an error the decoder stays broken and
    // every later call gives the same error.
    Status next(amqp_frame_t& frame, QString& error);

private:
    Status failWith(const QString& text, QString& error);
    bool tuneLibrary(quint32 limit);
    int feedLibrary(const uchar* data, qsizetype total, amqp_frame_t& frame);

    amqp_connection_state_t state_ = nullptr;
    // The library sizes its send buffer and every channel's memory pages by its own limit, and keeps
    // a channel's pages for good once it has seen a frame there. So its limit stays at the smallest,
    // raised only while a larger frame goes through; our own check holds the negotiated one.
    quint32 libraryLimit_ = 0;
    std::vector<bool> seenChannels_;
    QByteArray inbox_;
    qsizetype offset_ = 0;
    quint32 frameMax_ = kDefaultFrameMax;
    QString broken_;
};

}  // namespace caldmere::amqp
