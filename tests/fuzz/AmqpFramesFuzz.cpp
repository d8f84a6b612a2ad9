// The broker's byte stream as the connection reads it: split into frames, each checked and decoded
// (methods, content headers with their property tables, bodies, heartbeats), fed in pieces of the
// sizes the input's first bytes choose, under a frame limit it chooses too.

#include "FuzzSupport.h"

#include "platform/amqp/Frames.h"

#include <algorithm>

using namespace caldmere::amqp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first byte picks the frame limit, the second how the stream is cut.
    const quint32 limits[] = {kDefaultFrameMax, kMinFrameMax, 4096, 0};
    const quint32 frameMax = limits[data[0] % 4];
    const size_t piece = data[1] == 0 ? size : size_t(data[1]);
    data += 2;
    size -= 2;

    FrameDecoder decoder;
    if (frameMax) decoder.setFrameMax(frameMax);
    size_t at = 0;
    while (at < size) {
        const size_t take = std::min(piece, size - at);
        decoder.append(QByteArray(reinterpret_cast<const char*>(data + at), qsizetype(take)));
        at += take;
        for (;;) {
            amqp_frame_t frame{};
            QString error;
            const FrameDecoder::Status status = decoder.next(frame, error);
            if (status == FrameDecoder::Status::Error) return 0;
            if (status == FrameDecoder::Status::NeedMore) break;
            // Touch what a frame hands out, as the connection does.
            if (frame.frame_type == AMQP_FRAME_BODY && frame.payload.body_fragment.len)
                (void)static_cast<const volatile char*>(
                    frame.payload.body_fragment.bytes)[frame.payload.body_fragment.len - 1];
            // A header's properties are those of its class: only the basic class's carry a content type.
            if (frame.frame_type == AMQP_FRAME_HEADER && frame.payload.properties.class_id == AMQP_BASIC_CLASS &&
                frame.payload.properties.decoded) {
                const auto* properties = static_cast<const amqp_basic_properties_t*>(frame.payload.properties.decoded);
                if ((properties->_flags & AMQP_BASIC_CONTENT_TYPE_FLAG) && properties->content_type.len)
                    (void)static_cast<const volatile char*>(
                        properties->content_type.bytes)[properties->content_type.len - 1];
            }
        }
    }
    return 0;
}
