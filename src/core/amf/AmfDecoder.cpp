#include "core/amf/AmfDecoder.h"

#include "core/amf/AmfFormat.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace caldmere {

namespace {

struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Traits {
    QString className;
    std::vector<QString> sealedNames;
    bool dynamic = false;
};

class Reader {
public:
    Reader(const QByteArray& input, const AmfDecoder::Options& options)
        : data_(reinterpret_cast<const quint8*>(input.constData())),
          size_(input.size()),
          maxDepth_(std::clamp(options.maxDepth, 0, amf::kMaxDepth)),
          registry_(options.registeredOnly) {}

    AmfValue value(int depth) {
        const quint8 marker = byte();
        switch (marker) {
            case amf::Undefined:
                return AmfValue();
            case amf::Null:
                return AmfValue(nullptr);
            case amf::False:
                return AmfValue(false);
            case amf::True:
                return AmfValue(true);
            case amf::Integer: {
                const quint32 raw = u29();
                // Sign-extend from 29 bits.
                return AmfValue(qint32(raw & 0x10000000 ? raw | 0xE0000000 : raw));
            }
            case amf::Double:
                return AmfValue(rawDouble());
            case amf::String:
                return AmfValue(text());
            case amf::Date:
                return date();
            case amf::Array:
                return array(depth);
            case amf::Object:
                return object(depth);
            case amf::ByteArray:
                return byteArray();
            case amf::VectorInt:
            case amf::VectorUint:
            case amf::VectorDouble:
            case amf::VectorObject:
                return vector(marker, depth);
            case amf::XmlDocument:
            case amf::Xml:
                throw DecodeError("XML values are not read");
            case amf::Dictionary:
                throw DecodeError("dictionaries are not read");
            default:
                throw DecodeError("an unknown marker");
        }
    }

    bool atEnd() const { return position_ == size_; }

private:
    qsizetype remaining() const { return size_ - position_; }

    void need(quint64 bytes) const {
        if (bytes > quint64(remaining())) throw DecodeError("a length beyond the input");
    }

    quint8 byte() {
        if (position_ >= size_) throw DecodeError("the input ends too early");
        return data_[position_++];
    }

    quint32 u29() {
        quint32 result = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 b = byte();
            result = result << 7 | (b & 0x7F);
            if (!(b & 0x80)) return result;
        }
        return result << 8 | byte();
    }

    double rawDouble() {
        need(8);
        const quint64 bits = qFromBigEndian<quint64>(data_ + position_);
        position_ += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    // A U29 whose low bit says inline (the rest is a length) or reference (the rest is an index).
    struct Header {
        bool isInline;
        quint32 rest;
    };
    Header header() {
        const quint32 raw = u29();
        return {bool(raw & 1), raw >> 1};
    }

    QString text() {
        const Header h = header();
        if (!h.isInline) {
            if (h.rest >= strings_.size()) throw DecodeError("a text reference out of range");
            return strings_[h.rest];
        }
        need(h.rest);
        const QString s = QString::fromUtf8(reinterpret_cast<const char*>(data_ + position_), qsizetype(h.rest));
        position_ += h.rest;
        if (!s.isEmpty()) strings_.push_back(s);
        return s;
    }

    // A composite met again: the one read before, if it is complete.
    AmfValue objectReference(quint32 index) {
        if (index >= objects_.size()) throw DecodeError("an object reference out of range");
        if (!complete_[index]) throw DecodeError("a reference to an object still being read");
        return objects_[index];
    }

    size_t reserveSlot() {
        objects_.emplace_back();
        complete_.push_back(false);
        return objects_.size() - 1;
    }

    void fillSlot(size_t slot, AmfValue value) {
        objects_[slot] = std::move(value);
        complete_[slot] = true;
    }

    void enter(int depth) const {
        if (depth >= maxDepth_) throw DecodeError("values nested deeper than the bound");
    }

    void checkAlias(const QString& alias) const {
        if (registry_ && !alias.isEmpty() && alias != QLatin1String("*") && !registry_->contains(alias))
            throw DecodeError("an unregistered class alias: " + alias.left(200).toStdString());
    }

    AmfValue date() {
        const Header h = header();
        if (!h.isInline) return objectReference(h.rest);
        const size_t slot = reserveSlot();
        AmfValue result(AmfDate{rawDouble()});
        fillSlot(slot, result);
        return result;
    }

    AmfValue byteArray() {
        const Header h = header();
        if (!h.isInline) return objectReference(h.rest);
        need(h.rest);
        auto bytes = std::make_shared<AmfByteArray>();
        bytes->bytes = QByteArray(reinterpret_cast<const char*>(data_ + position_), qsizetype(h.rest));
        position_ += h.rest;
        AmfValue result(bytes);
        fillSlot(reserveSlot(), result);
        return result;
    }

    // Named members up to the empty name that closes them.
    void members(AmfMembers& into, int depth) {
        for (QString name = text(); !name.isEmpty(); name = text()) {
            AmfValue member = value(depth + 1);
            into.emplace_back(std::move(name), std::move(member));
        }
    }

    AmfValue array(int depth) {
        const Header h = header();
        if (!h.isInline) return objectReference(h.rest);
        enter(depth);
        need(h.rest);  // every element takes at least one byte
        auto array = std::make_shared<AmfArray>();
        const size_t slot = reserveSlot();
        members(array->associative, depth);
        array->dense.reserve(h.rest);
        for (quint32 i = 0; i < h.rest; ++i) array->dense.push_back(value(depth + 1));
        fillSlot(slot, AmfValue(array));
        return AmfValue(array);
    }

    AmfValue object(int depth) {
        const quint32 raw = u29();
        if (!(raw & 1)) return objectReference(raw >> 1);
        enter(depth);
        const size_t slot = reserveSlot();
        const Traits& traits = objectTraits(raw);
        auto object = std::make_shared<AmfObject>();
        object->className = traits.className;
        object->dynamic = traits.dynamic;
        object->sealed.reserve(traits.sealedNames.size());
        // The traits table may grow while members are read; keep the names, not a reference.
        const std::vector<QString> names = traits.sealedNames;
        for (const QString& name : names) {
            AmfValue member = value(depth + 1);
            object->sealed.emplace_back(name, std::move(member));
        }
        if (object->dynamic) members(object->dynamicMembers, depth);
        fillSlot(slot, AmfValue(object));
        return AmfValue(object);
    }

    const Traits& objectTraits(quint32 raw) {
        if (!(raw & 2)) {
            const quint32 index = raw >> 2;
            if (index >= traits_.size()) throw DecodeError("a traits reference out of range");
            return traits_[index];
        }
        if (raw & 4) throw DecodeError("externalizable objects are not read");
        Traits traits;
        traits.dynamic = raw & 8;
        const quint32 count = raw >> 4;
        need(count);  // every name takes at least one byte
        traits.className = text();
        checkAlias(traits.className);
        traits.sealedNames.reserve(count);
        for (quint32 i = 0; i < count; ++i) traits.sealedNames.push_back(text());
        traits_.push_back(std::move(traits));
        return traits_.back();
    }

    AmfValue vector(quint8 marker, int depth) {
        const Header h = header();
        if (!h.isInline) return objectReference(h.rest);
        enter(depth);
        auto vector = std::make_shared<AmfVector>();
        vector->fixed = byte() != 0;
        const size_t slot = reserveSlot();
        switch (marker) {
            case amf::VectorInt:
            case amf::VectorUint: {
                vector->kind = marker == amf::VectorInt ? AmfVector::Kind::Int : AmfVector::Kind::Uint;
                need(quint64(h.rest) * 4);
                vector->items.reserve(h.rest);
                for (quint32 i = 0; i < h.rest; ++i) {
                    const quint32 raw = qFromBigEndian<quint32>(data_ + position_);
                    position_ += 4;
                    vector->items.emplace_back(vector->kind == AmfVector::Kind::Int ? AmfValue(qint32(raw))
                                                                                    : AmfValue(double(raw)));
                }
                break;
            }
            case amf::VectorDouble:
                vector->kind = AmfVector::Kind::Double;
                need(quint64(h.rest) * 8);
                vector->items.reserve(h.rest);
                for (quint32 i = 0; i < h.rest; ++i) vector->items.emplace_back(rawDouble());
                break;
            default:
                vector->kind = AmfVector::Kind::Object;
                vector->typeName = text();
                checkAlias(vector->typeName);
                need(h.rest);
                vector->items.reserve(h.rest);
                for (quint32 i = 0; i < h.rest; ++i) vector->items.push_back(value(depth + 1));
        }
        fillSlot(slot, AmfValue(vector));
        return AmfValue(vector);
    }

    const quint8* data_;
    qsizetype size_;
    qsizetype position_ = 0;
    int maxDepth_;
    const AmfAliasRegistry* registry_;
    std::vector<QString> strings_;
    std::vector<Traits> traits_;
    std::vector<AmfValue> objects_;
    std::vector<bool> complete_;
};

}  // namespace

std::optional<AmfValue> AmfDecoder::decode(const QByteArray& input, const Options& options, QString* error) {
    auto fail = [error](const QString& reason) -> std::optional<AmfValue> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (input.isEmpty()) return fail(QStringLiteral("no input"));
    if (input.size() > options.maxInputBytes) return fail(QStringLiteral("the input is larger than the bound"));
    try {
        Reader reader(input, options);
        AmfValue result = reader.value(0);
        if (!reader.atEnd()) return fail(QStringLiteral("stray bytes after the value"));
        return result;
    } catch (const DecodeError& failure) {
        return fail(QString::fromUtf8(failure.what()));
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("out of memory"));
    }
}

}  // namespace caldmere
