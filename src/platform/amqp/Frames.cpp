#include "platform/amqp/Frames.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <vector>

namespace caldmere::amqp {

namespace {

amqp_bytes_t bytesOf(const QByteArray& data) {
    return amqp_bytes_t{static_cast<size_t>(data.size()), const_cast<char*>(data.constData())};
}

QByteArray frame(quint8 type, quint16 channel, const char* payload, quint32 size) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(size + kFrameOverhead));
    uchar head[7];
    head[0] = type;
    qToBigEndian(channel, head + 1);
    qToBigEndian(size, head + 3);
    out.append(reinterpret_cast<const char*>(head), 7);
    out.append(payload, size);
    out.append(char(AMQP_FRAME_END));
    return out;
}

amqp_table_entry_t textEntry(const QByteArray& key, const QByteArray& value) {
    amqp_table_entry_t entry{};
    entry.key = bytesOf(key);
    entry.value.kind = AMQP_FIELD_KIND_UTF8;
    entry.value.value.bytes = bytesOf(value);
    return entry;
}

// Encodes a table with its 4-byte length; tables here are a few dozen bytes.
QByteArray encodeTable(amqp_table_t& table) {
    QByteArray out(4096, Qt::Uninitialized);
    size_t offset = 0;
    if (amqp_encode_table(bytesOf(out), &table, &offset) != AMQP_STATUS_OK) return {};
    out.truncate(static_cast<qsizetype>(offset));
    return out;
}

// The buffer a method or a content header is encoded into. The frame limit is the broker's to set, up to
// 4 GiB, and what the client sends is far smaller than the default limit: it is never sized by more.
qsizetype encodingRoom(quint32 frameMax) {
    return static_cast<qsizetype>(std::min(frameMax, kDefaultFrameMax) - kFrameOverhead);
}

bool knownFrameType(quint8 type) {
    return type == AMQP_FRAME_METHOD || type == AMQP_FRAME_HEADER || type == AMQP_FRAME_BODY ||
           type == AMQP_FRAME_HEARTBEAT;
}

}  // namespace

QByteArray protocolHeader() { return QByteArray("AMQP\x00\x00\x09\x01", 8); }

QByteArray heartbeatFrame() { return frame(AMQP_FRAME_HEARTBEAT, 0, nullptr, 0); }

std::optional<QByteArray> methodFrame(quint16 channel, amqp_method_number_t method, const void* arguments,
                                      quint32 frameMax) {
    if (frameMax < kFrameOverhead + 4) return std::nullopt;
    QByteArray payload(encodingRoom(frameMax), Qt::Uninitialized);
    qToBigEndian<quint32>(method, payload.data());
    amqp_bytes_t rest{static_cast<size_t>(payload.size() - 4), payload.data() + 4};
    const int written = amqp_encode_method(method, const_cast<void*>(arguments), rest);
    if (written < 0) return std::nullopt;
    return frame(AMQP_FRAME_METHOD, channel, payload.constData(), static_cast<quint32>(4 + written));
}

std::optional<QByteArray> contentFrames(quint16 channel, const amqp_basic_properties_t& properties,
                                        const QByteArray& body, quint32 frameMax) {
    if (frameMax < kMinFrameMax) return std::nullopt;
    const quint32 room = frameMax - kFrameOverhead;
    // Class, weight, body size, then the property flags and values.
    QByteArray header(encodingRoom(frameMax), Qt::Uninitialized);
    qToBigEndian<quint16>(AMQP_BASIC_CLASS, header.data());
    qToBigEndian<quint16>(0, header.data() + 2);
    qToBigEndian<quint64>(static_cast<quint64>(body.size()), header.data() + 4);
    amqp_bytes_t rest{static_cast<size_t>(header.size() - 12), header.data() + 12};
    const int written =
        amqp_encode_properties(AMQP_BASIC_CLASS, const_cast<amqp_basic_properties_t*>(&properties), rest);
    if (written < 0) return std::nullopt;
    QByteArray out = frame(AMQP_FRAME_HEADER, channel, header.constData(), static_cast<quint32>(12 + written));
    for (qsizetype at = 0; at < body.size(); at += room) {
        const auto size = static_cast<quint32>(std::min<qsizetype>(room, body.size() - at));
        out += frame(AMQP_FRAME_BODY, channel, body.constData() + at, size);
    }
    return out;
}

QByteArray amqplainResponse(const QString& login, const QString& password) {
    const QByteArray loginKey("LOGIN"), passwordKey("PASSWORD");
    const QByteArray loginText = login.toUtf8(), passwordText = password.toUtf8();
    amqp_table_entry_t entries[] = {textEntry(loginKey, loginText), textEntry(passwordKey, passwordText)};
    amqp_table_t table{2, entries};
    return encodeTable(table).mid(4);
}

std::optional<QByteArray> startOkFrame(const QString& login, const QString& password, const QString& locale) {
    // Asking for a close with a reason on a refused login turns a silent drop into a named failure.
    const QByteArray failureCloseKey("authentication_failure_close");
    amqp_table_entry_t capability{};
    capability.key = bytesOf(failureCloseKey);
    capability.value.kind = AMQP_FIELD_KIND_BOOLEAN;
    capability.value.value.boolean = 1;
    amqp_table_t capabilities{1, &capability};

    const QByteArray productKey("product"), product("Caldmere Bingo"), capabilitiesKey("capabilities");
    amqp_table_entry_t properties[2] = {textEntry(productKey, product), {}};
    properties[1].key = bytesOf(capabilitiesKey);
    properties[1].value.kind = AMQP_FIELD_KIND_TABLE;
    properties[1].value.value.table = capabilities;

    const QByteArray mechanism("AMQPLAIN"), response = amqplainResponse(login, password), localeText = locale.toUtf8();
    amqp_connection_start_ok_t startOk{};
    startOk.client_properties = amqp_table_t{2, properties};
    startOk.mechanism = bytesOf(mechanism);
    startOk.response = bytesOf(response);
    startOk.locale = bytesOf(localeText);
    return methodFrame(0, AMQP_CONNECTION_START_OK_METHOD, &startOk, kDefaultFrameMax);
}

// The library keeps a special path for the very first bytes, where a protocol header may stand. One
// handed to it moves it past that, using none of a channel's memory, so every real frame takes the
// same road; its limit can only change after that.
FrameDecoder::FrameDecoder() : state_(amqp_new_connection()) {
    const QByteArray header = protocolHeader();
    amqp_frame_t frame{};
    if (!state_ || feedLibrary(reinterpret_cast<const uchar*>(header.constData()), header.size(), frame) != 0 ||
        !tuneLibrary(kMinFrameMax))
        broken_ = QStringLiteral("the frame codec did not start");
}

FrameDecoder::~FrameDecoder() {
    if (state_) amqp_destroy_connection(state_);
}

void FrameDecoder::setFrameMax(quint32 frameMax) { frameMax_ = std::max(frameMax, kMinFrameMax); }

bool FrameDecoder::tuneLibrary(quint32 limit) {
    if (limit == libraryLimit_) return true;
    if (amqp_tune_connection(state_, 0, static_cast<int>(std::min<quint32>(limit, INT32_MAX)), 0) != AMQP_STATUS_OK)
        return false;
    libraryLimit_ = limit;
    return true;
}

// Hands the library one whole frame, which it must give back as exactly one frame. Gives the
// library's error, or 1 when it took the bytes otherwise.
int FrameDecoder::feedLibrary(const uchar* data, qsizetype total, amqp_frame_t& frame) {
    qsizetype fed = 0;
    frame = amqp_frame_t{};
    while (fed < total) {
        const int used = amqp_handle_input(
            state_, amqp_bytes_t{static_cast<size_t>(total - fed), const_cast<uchar*>(data + fed)}, &frame);
        if (used < 0) return used;
        if (used == 0) break;
        fed += used;
        if (frame.frame_type != 0) break;
    }
    return fed == total && frame.frame_type != 0 ? 0 : 1;
}

void FrameDecoder::append(const QByteArray& bytes) {
    if (!broken_.isEmpty()) return;
    if (offset_ > 0 && offset_ == inbox_.size()) {
        inbox_.clear();
        offset_ = 0;
    }
    inbox_ += bytes;
}

FrameDecoder::Status FrameDecoder::failWith(const QString& text, QString& error) {
    broken_ = text;
    error = text;
    inbox_.clear();
    offset_ = 0;
    return Status::Error;
}

FrameDecoder::Status FrameDecoder::next(amqp_frame_t& frame, QString& error) {
    if (!broken_.isEmpty()) {
        error = broken_;
        return Status::Error;
    }
    // The previous frame's memory goes now.
    amqp_maybe_release_buffers(state_);
    const qsizetype available = buffered();
    const auto* data = reinterpret_cast<const uchar*>(inbox_.constData()) + offset_;
    if (available >= 4 && std::memcmp(data, "AMQP", 4) == 0)
        return failWith(QStringLiteral("the broker refused the protocol version"), error);
    if (available >= 1 && !knownFrameType(data[0]))
        return failWith(QStringLiteral("a frame of unknown type %1").arg(data[0]), error);
    if (available == 0 && inbox_.capacity() > 0) {
        // All of it is decoded, and frames live in the library's memory: the bytes can go now.
        inbox_.clear();
        offset_ = 0;
    }
    if (available < 7) return Status::NeedMore;
    const quint32 size = qFromBigEndian<quint32>(data + 3);
    if (size > frameMax_ - kFrameOverhead)
        return failWith(QStringLiteral("a frame of %1 bytes is over the limit of %2").arg(size).arg(frameMax_), error);
    const qsizetype total = qsizetype(size) + kFrameOverhead;
    if (available < total) {
        // Keep the buffer from growing with what is already decoded.
        if (offset_ > 0) {
            inbox_.remove(0, offset_);
            offset_ = 0;
        }
        return Status::NeedMore;
    }
    if (data[total - 1] != AMQP_FRAME_END) return failWith(QStringLiteral("a frame without its end octet"), error);

    // A channel's first frame sets the size of the pages it keeps: when that frame is a large one, an
    // empty heartbeat on the channel goes first, at the small limit.
    const quint16 channel = qFromBigEndian<quint16>(data + 1);
    if (channel >= seenChannels_.size()) seenChannels_.resize(size_t(channel) + 1);
    if (!seenChannels_[channel] && total > qsizetype(kMinFrameMax)) {
        const uchar heartbeat[] = {AMQP_FRAME_HEARTBEAT, data[1], data[2], 0, 0, 0, 0, AMQP_FRAME_END};
        if (feedLibrary(heartbeat, sizeof heartbeat, frame) != 0)
            return failWith(QStringLiteral("a frame that does not decode"), error);
    }
    seenChannels_[channel] = true;
    const quint32 limit = std::max(kMinFrameMax, quint32(total));
    if (!tuneLibrary(limit))
        return failWith(QStringLiteral("the frame codec refused a frame limit of %1").arg(limit), error);
    const int fed = feedLibrary(data, total, frame);
    if (fed < 0)
        return failWith(QStringLiteral("a frame that does not decode: %1").arg(amqp_error_string2(fed)), error);
    if (fed != 0) return failWith(QStringLiteral("a frame that does not decode"), error);
    if (!tuneLibrary(kMinFrameMax))
        return failWith(QStringLiteral("the frame codec refused a frame limit of %1").arg(kMinFrameMax), error);
    offset_ += total;
    return Status::Frame;
}

}  // namespace caldmere::amqp
