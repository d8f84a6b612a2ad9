/*
 * Checks AMQP 0-9-1 framing in both directions. The encoders are held against bytes written out by
 * hand, and the decoder is fed streams that arrive in pieces, are broken, reach the size limit or
 * spread over many channels. An encoder gives whole frames ready to send, or nothing when a text
 * or a method does not fit. The decoder takes bytes through append, and next is then called until
 * it reports NeedMore or Error; what a frame points to lasts only until the following call. Both
 * sides work to a frame limit that counts the 8 bytes of framing as well as the payload.
 */
#include "platform/amqp/Frames.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <QFile>
#include <cstdlib>

using namespace caldmere::amqp;

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// Writes an AMQP short string: one octet of length, then the text, so amq.gen-1 becomes 09 and its
// nine characters. The length is cut to one octet, so the text may have at most 255 bytes.
QByteArray shortText(const QByteArray& text) { return char(text.size()) + text; }

// Decodes every frame of the stream fed one byte at a time, as a slow socket would hand it over.
struct Decoded {
    // Shallow copies. Their pointers to body bytes and decoded methods are stale once next has
    // been called again, so tests may read only plain values from them, such as the type, the
    // channel, a length or the body size.
    std::vector<amqp_frame_t> frames;
    std::vector<QByteArray> bodies;
    // Holds the routing key of each queue.bind in order of arrival, not the name of the queue.
    std::vector<QString> queues;
    QString error;
};

Decoded decodeBytewise(const QByteArray& stream, quint32 frameMax = kDefaultFrameMax) {
    FrameDecoder decoder;
    decoder.setFrameMax(frameMax);
    Decoded out;
    for (char byte : stream) {
        decoder.append(QByteArray(1, byte));
        amqp_frame_t frame{};
        // Drains the decoder after every byte. Many bytes complete no frame and give NeedMore at
        // once; the one that completes a frame gives Frame first and NeedMore on the next turn.
        for (;;) {
            const auto status = decoder.next(frame, out.error);
            // Keeps the frames read before the error, so a test can see both how far the stream
            // got and why it stopped.
            if (status == FrameDecoder::Status::Error) return out;
            if (status == FrameDecoder::Status::NeedMore) break;
            out.frames.push_back(frame);
            // Copy what the next call frees.
            if (frame.frame_type == AMQP_FRAME_BODY)
                out.bodies.emplace_back(static_cast<const char*>(frame.payload.body_fragment.bytes),
                                        qsizetype(frame.payload.body_fragment.len));
            // The frame type has to be tested before the method id, since the payload is a union,
            // and the id before the cast, since it tells which struct decoded points to.
            if (frame.frame_type == AMQP_FRAME_METHOD && frame.payload.method.id == AMQP_QUEUE_BIND_METHOD) {
                const auto* bind = static_cast<const amqp_queue_bind_t*>(frame.payload.method.decoded);
                out.queues.push_back(QString::fromUtf8(static_cast<const char*>(bind->routing_key.bytes),
                                                       qsizetype(bind->routing_key.len)));
            }
        }
    }
    return out;
}

// Borrows the array's memory without copying it, so the array must outlive every use of the
// result; a temporary would leave a dangling pointer. The const_cast is there because the
// library's struct holds a plain void pointer.
amqp_bytes_t bytesOf(const QByteArray& data) { return {size_t(data.size()), const_cast<char*>(data.constData())}; }

}  // namespace

TEST(AmqpFrames, SmallFramesMatchTheirBytesWorkedOutByHand) {
    EXPECT_EQ(protocolHeader(), hex("41 4d 51 50 00 00 09 01"));
    // Type 8 on channel 0 with a payload length of zero, closed by the end octet ce that every
    // frame carries.
    EXPECT_EQ(heartbeatFrame(), hex("08 0000 00000000 ce"));

    // channel.open on channel 1: class 20, method 10, an empty reserved short text.
    amqp_channel_open_t open{};
    // The payload length is 5: two octets of class, two of method, and one for the empty short
    // text's length.
    EXPECT_EQ(methodFrame(1, AMQP_CHANNEL_OPEN_METHOD, &open, kDefaultFrameMax),
              hex("01 0001 00000005 0014 000a 00 ce"));

    // queue.bind: ticket, queue, exchange, routing key, no-wait off, an empty argument table.
    const QByteArray queue("amq.gen-1"), exchange("city:4:room:0"), key("bingo.broadcast.#");
    amqp_queue_bind_t bind{};
    bind.queue = bytesOf(queue);
    bind.exchange = bytesOf(exchange);
    bind.routing_key = bytesOf(key);
    const QByteArray bindArgs =
        hex("0000") + shortText(queue) + shortText(exchange) + shortText(key) + hex("00 00000000");
    const QByteArray bindPayload = hex("0032 0014") + bindArgs;
    // Padding to eight hex digits makes the length a four-octet field. Here the payload is 4
    // octets of ids, 2 of ticket, 10, 14 and 18 for the three texts, and 5 for the flag and the
    // table: 53, written as 00000035.
    EXPECT_EQ(methodFrame(3, AMQP_QUEUE_BIND_METHOD, &bind, kDefaultFrameMax),
              hex("01 0003") + QByteArray::fromHex(QByteArray::number(bindPayload.size(), 16).rightJustified(8, '0')) +
                  bindPayload + hex("ce"));
}

TEST(AmqpFrames, AmqplainResponseIsTheTableWithoutItsLength) {
    // Each entry is the name as a short string, the letter S for a long string, four octets of
    // length and the text. The names are 5 and 8 characters long, the values 5 and 13. A complete
    // AMQP table would start with four more octets for its total size.
    const QByteArray expected = hex("05") + "LOGIN" + "S" + hex("00000005") + "bingo" + hex("08") + "PASSWORD" + "S" +
                                hex("0000000d") + "Ab3-xY9.kL2~q";
    EXPECT_EQ(amqplainResponse(QStringLiteral("bingo"), QStringLiteral("Ab3-xY9.kL2~q")), expected);
}

TEST(AmqpFrames, ContentIsOneHeaderAndBodyFramesCutAtTheLimit) {
    const QByteArray contentType("application/octet-stream"), correlation("bingo.42.#");
    amqp_basic_properties_t properties{};
    // A property is written only if its flag is set, so the priority of 0 still takes an octet.
    // The four flags are bits 15, 12, 11 and 10, which add up to the 9c00 in the expected header.
    properties._flags = AMQP_BASIC_CONTENT_TYPE_FLAG | AMQP_BASIC_DELIVERY_MODE_FLAG | AMQP_BASIC_PRIORITY_FLAG |
                        AMQP_BASIC_CORRELATION_ID_FLAG;
    properties.content_type = bytesOf(contentType);
    properties.delivery_mode = 1;
    properties.priority = 0;
    properties.correlation_id = bytesOf(correlation);
    QByteArray body(10000, Qt::Uninitialized);
    // The alphabet does not divide evenly into a frame's 4088 bytes: the second frame starts at g
    // and the third at m. Pieces that are swapped or cut at the wrong place therefore do not join
    // up to the same body.
    for (int i = 0; i < body.size(); ++i) body[i] = char('a' + i % 26);

    const auto frames = contentFrames(2, properties, body, 4096);
    ASSERT_TRUE(frames);
    // Class 60, weight 0, a 64-bit size of 10000, the flags, then each property in flag order.
    const QByteArray headerPayload =
        hex("003c 0000 0000000000002710 9c00") + shortText(contentType) + hex("01 00") + shortText(correlation);
    const QByteArray header = hex("02 0002") +
                              QByteArray::fromHex(QByteArray::number(headerPayload.size(), 16).rightJustified(8, '0')) +
                              headerPayload + hex("ce");
    // The offsets below are counted from the end of this header, so the test stops here if it does
    // not match.
    ASSERT_TRUE(frames->startsWith(header));
    // 4096 less the 8 bytes of framing: 4088, 4088 and the remaining 1824.
    const QByteArray rest = frames->mid(header.size());
    // Each of the three body frames adds 7 bytes in front and 1 at the end, which makes 10024 in
    // all.
    EXPECT_EQ(rest.size(), 3 * 8 + 10000);
    EXPECT_EQ(rest.left(7), hex("03 0002 00000ff8"));
    EXPECT_EQ(rest.mid(8 + 4088, 7), hex("03 0002 00000ff8"));
    EXPECT_EQ(rest.mid(2 * (8 + 4088), 7), hex("03 0002 00000720"));

    // The decoder gets the same limit as the encoder, so the two full frames of exactly 4096 bytes
    // must be accepted.
    const Decoded decoded = decodeBytewise(*frames, 4096);
    EXPECT_EQ(decoded.error, QString());
    ASSERT_EQ(decoded.frames.size(), 4u);
    EXPECT_EQ(decoded.frames[0].payload.properties.body_size, 10000u);
    EXPECT_EQ(decoded.bodies[0] + decoded.bodies[1] + decoded.bodies[2], body);
}

TEST(AmqpFrames, TextsOverAShortStringAndFramesOverTheLimitDoNotEncode) {
    // 255 is the longest text whose length fits in one octet; 256 is the first that does not.
    const QByteArray longKey(256, 'k'), key(255, 'k'), exchange("x");
    amqp_basic_publish_t publish{};
    publish.exchange = bytesOf(exchange);
    publish.routing_key = bytesOf(key);
    EXPECT_TRUE(methodFrame(1, AMQP_BASIC_PUBLISH_METHOD, &publish, kDefaultFrameMax));
    publish.routing_key = bytesOf(longKey);
    EXPECT_FALSE(methodFrame(1, AMQP_BASIC_PUBLISH_METHOD, &publish, kDefaultFrameMax));

    publish.routing_key = bytesOf(key);
    // The key is a valid short string again, but the frame around it is longer than 200 bytes.
    // Unlike a body, a method cannot be spread over several frames, so nothing is encoded.
    EXPECT_FALSE(methodFrame(1, AMQP_BASIC_PUBLISH_METHOD, &publish, 200));
}

// A broker may tune frames up to 4 GiB. What the client sends under such a limit is what it sends under
// the default one, and encoding it takes no buffer of the limit's size: with the address space held to
// half a gigabyte more than the process has, every frame still encodes. The status of a process that
// tries it: 0 when the frames are the same.
namespace {
// Meant for a child process, because it lowers the limits of the process that runs it, the hard
// one included. Gives 1 when a frame is missing or differs, 2 when the limit could not be set up,
// and 3 when memory ran out.
int encodeUnderTheLargestLimitInHeldAddressSpace() {
    QFile status(QStringLiteral("/proc/self/status"));
    // Stays 0 if the status file does not open or has no VmSize line, and the function then gives
    // 2 instead of setting a limit from a false size.
    qint64 kilobytes = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:")) kilobytes = line.mid(7).trimmed().split(' ').value(0).toLongLong();
    // VmSize is in kilobytes. The limit covers the whole address space, so what is already in use
    // is counted in before the 512 MiB of headroom.
    const rlim_t bytes = rlim_t(kilobytes) * 1024 + (rlim_t(512) << 20);
    const rlimit limit{bytes, bytes};
    if (kilobytes == 0 || setrlimit(RLIMIT_AS, &limit) != 0) return 2;

    const QByteArray exchange("city:4:room:0"), key("bingo.42.#"), body(300000, 'b');
    amqp_basic_publish_t publish{};
    publish.exchange = bytesOf(exchange);
    publish.routing_key = bytesOf(key);
    const amqp_basic_properties_t properties{};
    const quint32 largest = 0xffffffffu;
    // An allocation that exceeds the held address space throws, and the catch turns that into an
    // exit status of its own.
    try {
        const auto method = methodFrame(1, AMQP_BASIC_PUBLISH_METHOD, &publish, largest);
        // With no properties set, the header frame is 22 bytes: 7 of frame header, 12 for class,
        // weight and body size, 2 for empty flags and the end octet. The body frame adds 7, 300000
        // and 1, so 300030 are expected.
        const auto content = contentFrames(1, properties, body, largest);
        // The header (7 + 12 + 2 + 1 bytes), then the body in one frame.
        const bool same = method && method == methodFrame(1, AMQP_BASIC_PUBLISH_METHOD, &publish, kDefaultFrameMax) &&
                          content && content->size() == 22 + 7 + body.size() + 1 &&
                          content->endsWith(body + char(AMQP_FRAME_END));
        return same ? 0 : 1;
    } catch (...) {
        return 3;  // out of memory
    }
}
}  // namespace

TEST(AmqpFrames, FramesUnderTheLargestLimitABrokerMaySetAreEncodedWithoutBuffersOfThatSize) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#else
    // The statement runs in a child process, so the lowered limit does not reach the other tests.
    // _Exit ends that child at once, without running exit handlers or static destructors.
    EXPECT_EXIT(std::_Exit(encodeUnderTheLargestLimitInHeldAddressSpace()), ::testing::ExitedWithCode(0), "");
#endif
}

TEST(AmqpFrames, DecoderRebuildsFramesHandedOverAByteAtATime) {
    const QByteArray exchange("city:4:room:0"), publicKey("bingo.broadcast.#"), privateKey("bingo.42.#"), queue("q");
    QByteArray stream = heartbeatFrame();
    // Each struct only borrows its texts, so the frame is encoded within the same pass, while key
    // is still alive.
    for (const QByteArray& key : {publicKey, privateKey}) {
        amqp_queue_bind_t bind{};
        bind.queue = bytesOf(queue);
        bind.exchange = bytesOf(exchange);
        bind.routing_key = bytesOf(key);
        stream += *methodFrame(1, AMQP_QUEUE_BIND_METHOD, &bind, kDefaultFrameMax);
    }
    stream += heartbeatFrame();
    const Decoded decoded = decodeBytewise(stream);
    EXPECT_EQ(decoded.error, QString());
    ASSERT_EQ(decoded.frames.size(), 4u);
    EXPECT_EQ(decoded.frames[0].frame_type, AMQP_FRAME_HEARTBEAT);
    EXPECT_EQ(decoded.frames[1].channel, 1);
    EXPECT_EQ(decoded.queues, (std::vector<QString>{"bingo.broadcast.#", "bingo.42.#"}));
    EXPECT_EQ(decoded.frames[3].frame_type, AMQP_FRAME_HEARTBEAT);
}

TEST(AmqpFrames, DecoderRefusesBrokenInputAndStaysBroken) {
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    amqp_channel_open_t open{};
    // Everything but the last octet is valid, so only the end check can refuse this frame.
    QByteArray badEnd = *methodFrame(0, AMQP_CHANNEL_OPEN_METHOD, &open, kDefaultFrameMax);
    badEnd[badEnd.size() - 1] = 0;
    // Each entry breaks one rule and names part of the message it must give. 0ff9 is 4089 bytes of
    // payload, which with 8 of framing makes 4097 against a limit of 4096. Type 72 is the letter H
    // of the HTTP reply. The protocol header starts with a letter too, but must be reported as a
    // version mismatch, not as an unknown type.
    const std::vector<Case> cases = {
        // The length alone is refused: nothing waits for two gigabytes to arrive.
        {"huge length", hex("01 0000 7ffffff0"), "over the limit"},
        {"one past the limit", hex("03 0001 00000ff9"), "over the limit"},
        {"bad end", badEnd, "end octet"},
        {"unknown type", hex("05 0000 00000000 ce"), "unknown type 5"},
        {"text instead of frames", "HTTP/1.1 400 Bad Request\r\n\r\n", "unknown type 72"},
        {"protocol header", protocolHeader(), "protocol version"},
        {"unknown method", hex("01 0000 00000004 0063 0001 ce"), "does not decode"},
        {"arguments cut short", hex("01 0000 00000006 000a 000a 0009 ce"), "does not decode"},
        {"unknown content class", hex("02 0001 0000000e 0063 0000 0000000000000000 0000 ce"), "does not decode"},
    };
    for (const Case& c : cases) {
        // A new decoder for each case, since one that has failed gives no more frames.
        FrameDecoder decoder;
        decoder.setFrameMax(4096);
        decoder.append(c.bytes);
        amqp_frame_t frame{};
        QString error;
        EXPECT_EQ(decoder.next(frame, error), FrameDecoder::Status::Error) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << c.name << ": " << error.toStdString();
        // A valid frame after the broken one must not revive the decoder: once the framing is
        // lost, there is no telling where the next frame starts. The empty string passed in must
        // come back with the first message.
        decoder.append(heartbeatFrame());
        QString again;
        EXPECT_EQ(decoder.next(frame, again), FrameDecoder::Status::Error) << c.name;
        EXPECT_EQ(again, error) << c.name;
    }
}

TEST(AmqpFrames, DecoderTakesFramesUpToTheNegotiatedLimit) {
    const auto bodyFrame = [](quint32 size) {
        QByteArray frame = hex("03 0001") + QByteArray::fromHex(QByteArray::number(size, 16).rightJustified(8, '0'));
        return frame + QByteArray(qsizetype(size), 'b') + hex("ce");
    };
    FrameDecoder decoder;
    amqp_frame_t frame{};
    QString error;
    // The default limit until the tuning, then the broker's.
    decoder.append(bodyFrame(kDefaultFrameMax - kFrameOverhead));
    ASSERT_EQ(decoder.next(frame, error), FrameDecoder::Status::Frame) << error.toStdString();
    EXPECT_EQ(frame.payload.body_fragment.len, kDefaultFrameMax - kFrameOverhead);
    // Raised on a decoder that has already read a frame. The next body is three times the default
    // limit, so it passes only if the new limit applies from here on.
    decoder.setFrameMax(4 * kDefaultFrameMax);
    decoder.append(bodyFrame(3 * kDefaultFrameMax));
    ASSERT_EQ(decoder.next(frame, error), FrameDecoder::Status::Frame) << error.toStdString();
    EXPECT_EQ(frame.payload.body_fragment.len, 3 * kDefaultFrameMax);
    EXPECT_EQ(decoder.next(frame, error), FrameDecoder::Status::NeedMore);
    EXPECT_EQ(decoder.buffered(), 0);
}

// Between frames the decoder holds a few pages per channel, not buffers the size of the frame limit:
// a client reads a handful of channels all its life.
TEST(AmqpFrames, DecoderKeepsLittleOnceItsFramesAreRead) {
    // Adds the blocks malloc mapped on their own to those in its arenas. glibc maps large blocks
    // separately, so the arena figure alone could miss just the buffers this test looks for.
    const auto heapInUse = [] {
        const auto info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    const auto bodyFrame = [](quint16 channel, quint32 size) {
        QByteArray frame = hex("03") + QByteArray::fromHex(QByteArray::number(channel, 16).rightJustified(4, '0')) +
                           QByteArray::fromHex(QByteArray::number(size, 16).rightJustified(8, '0'));
        return frame + QByteArray(qsizetype(size), 'b') + hex("ce");
    };
    FrameDecoder decoder;
    decoder.setFrameMax(4 * kDefaultFrameMax);
    // Measured once the decoder exists, so only what it gains by reading counts.
    const qint64 before = heapInUse();
    amqp_channel_open_ok_t openOk{};
    amqp_frame_t frame{};
    QString error;
    int frames = 0;
    // Half the channels open with a small frame, half with a large one; each then carries both.
    for (quint16 channel = 1; channel <= 16; ++channel) {
        const QByteArray small = *methodFrame(channel, AMQP_CHANNEL_OPEN_OK_METHOD, &openOk, kDefaultFrameMax);
        const QByteArray large = bodyFrame(channel, 3 * kDefaultFrameMax);
        // Odd channels get the small frame first, even ones the large. Both orders are covered, so
        // a channel may not hold on to a large buffer whichever size it saw first.
        decoder.append(channel % 2 ? small + large : large + small);
        while (decoder.next(frame, error) == FrameDecoder::Status::Frame) ++frames;
        // The loop above ends on Error as well as on NeedMore; the empty message shows that it was
        // the latter.
        ASSERT_EQ(error, QString());
    }
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(decoder.buffered(), 0);
    // The decoder is still alive here, while the input arrays of the last pass are gone. The
    // allowance comes to 16 KiB for each of the 16 channels.
    EXPECT_LT(heapInUse() - before, 256 * 1024);
}
