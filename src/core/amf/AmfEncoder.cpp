#include "core/amf/AmfEncoder.h"

#include "core/amf/AmfFormat.h"
#include "core/records/Json.h"

#include <QHash>
#include <QtEndian>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace caldmere {

namespace {

struct EncodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Writer {
public:
    QByteArray out;

    void value(const AmfValue& value, int depth) {
        std::visit([&](const auto& held) { write(held, depth); }, value.variant());
    }

private:
    void byte(quint8 b) { out.append(char(b)); }

    void u29(quint32 v) {
        if (v > amf::kU29Max) throw EncodeError("a length or reference beyond 29 bits");
        if (v < 0x80) {
            byte(quint8(v));
        } else if (v < 0x4000) {
            byte(quint8(v >> 7 | 0x80));
            byte(quint8(v & 0x7F));
        } else if (v < 0x200000) {
            byte(quint8(v >> 14 | 0x80));
            byte(quint8((v >> 7 & 0x7F) | 0x80));
            byte(quint8(v & 0x7F));
        } else {
            // The fourth byte carries eight bits.
            byte(quint8(v >> 22 | 0x80));
            byte(quint8((v >> 15 & 0x7F) | 0x80));
            byte(quint8((v >> 8 & 0x7F) | 0x80));
            byte(quint8(v & 0xFF));
        }
    }

    void inlineLength(qsizetype length) {
        if (length < 0 || quint64(length) > amf::kLengthMax) throw EncodeError("a length beyond 28 bits");
        u29(quint32(length) << 1 | 1);
    }

    void rawDouble(double d) {
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        char buffer[8];
        qToBigEndian(bits, buffer);
        out.append(buffer, 8);
    }

    // A text as the format keeps it everywhere: inline once, by reference afterwards. The empty
    // text is always inline and never enters the table.
    void text(const QString& s) {
        if (s.isEmpty()) {
            byte(0x01);
            return;
        }
        if (auto found = strings_.constFind(s); found != strings_.cend()) {
            u29(quint32(*found) << 1);
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        inlineLength(utf8.size());
        out.append(utf8);
        strings_.insert(s, int(strings_.size()));
    }

    // True when the composite was written before: it goes out as a reference. Otherwise it takes
    // the next index of the object table and the caller writes it inline.
    bool reference(const void* composite) {
        if (auto found = objects_.find(composite); found != objects_.end()) {
            u29(quint32(found->second) << 1);
            return true;
        }
        objects_.emplace(composite, objectCount_++);
        return false;
    }

    static void enter(int depth) {
        if (depth >= amf::kMaxDepth) throw EncodeError("values nested deeper than the bound");
    }

    void write(const AmfUndefined&, int) { byte(amf::Undefined); }
    void write(std::nullptr_t, int) { byte(amf::Null); }
    void write(bool b, int) { byte(b ? amf::True : amf::False); }

    void write(qint32 i, int depth) {
        if (i < amf::kIntegerMin || i > amf::kIntegerMax) return write(double(i), depth);
        byte(amf::Integer);
        u29(quint32(i) & amf::kU29Max);
    }

    void write(double d, int) {
        byte(amf::Double);
        rawDouble(d);
    }

    void write(const QString& s, int) {
        byte(amf::String);
        text(s);
    }

    void write(const AmfDate& date, int) {
        byte(amf::Date);
        ++objectCount_;  // a date takes a slot of the object table even written inline
        u29(0x01);
        rawDouble(date.millis);
    }

    void write(const std::shared_ptr<AmfArray>& array, int depth) {
        if (!array) return byte(amf::Null);
        byte(amf::Array);
        if (reference(array.get())) return;
        enter(depth);
        inlineLength(array->dense.size());
        members(array->associative, depth);
        for (const AmfValue& item : array->dense) value(item, depth + 1);
    }

    void write(const std::shared_ptr<AmfObject>& object, int depth) {
        if (!object) return byte(amf::Null);
        byte(amf::Object);
        if (reference(object.get())) return;
        enter(depth);
        if (!object->dynamic && !object->dynamicMembers.empty())
            throw EncodeError("dynamic members on a sealed object");
        QString key = object->className + QChar(0) + QChar(object->dynamic ? u'd' : u's');
        for (const auto& member : object->sealed) key += QChar(0) + member.first;
        if (auto found = traits_.constFind(key); found != traits_.cend()) {
            u29(quint32(*found) << 2 | 0x01);
        } else {
            if (object->sealed.size() > amf::kSealedCountMax) throw EncodeError("too many sealed members");
            u29(quint32(object->sealed.size()) << 4 | (object->dynamic ? 0x08 : 0) | 0x03);
            text(object->className);
            for (const auto& member : object->sealed) text(member.first);
            traits_.insert(key, int(traits_.size()));
        }
        for (const auto& member : object->sealed) value(member.second, depth + 1);
        if (object->dynamic) members(object->dynamicMembers, depth);
    }

    void write(const std::shared_ptr<AmfByteArray>& bytes, int) {
        if (!bytes) return byte(amf::Null);
        byte(amf::ByteArray);
        if (reference(bytes.get())) return;
        inlineLength(bytes->bytes.size());
        out.append(bytes->bytes);
    }

    void write(const std::shared_ptr<AmfVector>& vector, int depth) {
        if (!vector) return byte(amf::Null);
        static constexpr quint8 markers[] = {amf::VectorInt, amf::VectorUint, amf::VectorDouble, amf::VectorObject};
        byte(markers[int(vector->kind)]);
        if (reference(vector.get())) return;
        enter(depth);
        inlineLength(vector->items.size());
        byte(vector->fixed ? 1 : 0);
        if (vector->kind == AmfVector::Kind::Object) {
            text(vector->typeName);
            for (const AmfValue& item : vector->items) value(item, depth + 1);
            return;
        }
        for (const AmfValue& item : vector->items) {
            if (!item.isNumber()) throw EncodeError("a non-number in a numeric vector");
            char buffer[4];
            switch (vector->kind) {
                case AmfVector::Kind::Int:
                    qToBigEndian(loose::toInt32(item.number()), buffer);
                    out.append(buffer, 4);
                    break;
                case AmfVector::Kind::Uint:
                    qToBigEndian(loose::toUint32(item.number()), buffer);
                    out.append(buffer, 4);
                    break;
                default:
                    rawDouble(item.number());
            }
        }
    }

    // Named members up to the empty name that closes them.
    void members(const AmfMembers& list, int depth) {
        for (const auto& [name, member] : list) {
            if (name.isEmpty()) throw EncodeError("an empty member name");
            text(name);
            value(member, depth + 1);
        }
        byte(0x01);
    }

    QHash<QString, int> strings_;
    QHash<QString, int> traits_;
    std::unordered_map<const void*, int> objects_;
    int objectCount_ = 0;
};

}  // namespace

std::optional<QByteArray> AmfEncoder::encode(const AmfValue& value, QString* error) {
    Writer writer;
    try {
        writer.value(value, 0);
    } catch (const EncodeError& failure) {
        if (error) *error = QString::fromUtf8(failure.what());
        return std::nullopt;
    }
    return writer.out;
}

}  // namespace caldmere
