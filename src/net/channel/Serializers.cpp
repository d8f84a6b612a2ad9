#include "net/channel/Serializers.h"

#include "core/util/LogUtil.h"
#include "platform/BoundedJson.h"

#include <stdexcept>

namespace caldmere {

namespace {
// The bounds of a message body: the reader's own, and a bound on its values.
JsonLimits messageLimits() {
    JsonLimits limits;
    limits.maxValues = Serializer::MaxValues;
    return limits;
}

// The message's object, through the bounded reader; the error names what is wrong, never the body.
Json parseObject(const QByteArray& body) {
    QString why;
    std::optional<Json> object = BoundedJson::parse(body, &why, messageLimits());
    if (!object) throw std::runtime_error("the message is refused: " + why.toStdString());
    if (!object->is_object()) throw std::runtime_error("the message is not a JSON object");
    return std::move(*object);
}

// The body as the log line writes it: whole when short, else its start, cut before a letter, and its
// length.
QString loggedText(const QByteArray& body) {
    if (body.size() <= PushSerializer::LoggedBytes) return QString::fromUtf8(body);
    qsizetype cut = PushSerializer::LoggedBytes;
    while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
    return QString::fromUtf8(body.first(cut)) + QStringLiteral("... (%1 bytes)").arg(body.size());
}
}  // namespace

Json PushSerializer::read(const QByteArray& body) {
    // A body past the reader's bounds is named by them alone, not written out; a long one by its start.
    const QString refused = BoundedJson::refusal(body, messageLimits());
    const QString text = refused.isEmpty() ? loggedText(body) : QStringLiteral("(refused: %1)").arg(refused);
    LogUtil::info(QStringLiteral("\nAMQP Stream:") + text + QStringLiteral("\n"));
    Json object = parseObject(body);
    if (handler_) handler_(object);
    return object;
}

Json JSONSerializer::read(const QByteArray& body) { return parseObject(body); }

QByteArray JSONSerializer::write(const Json& object) { return QByteArray::fromStdString(object.dump()); }

}  // namespace caldmere
