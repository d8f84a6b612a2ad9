#pragma once
// One value of the AMF 3 format as a tree. Composite values (arrays, objects, byte arrays,
// vectors) are shared: the encoder writes a second occurrence of the same one as a reference,
// and the decoder hands back the same one for each reference to it.

#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace caldmere {

struct AmfUndefined {
    bool operator==(const AmfUndefined&) const = default;
};

// Milliseconds since 1970-01-01 00:00 UTC. Dates count in the object reference table although
// they hold no members.
struct AmfDate {
    double millis = 0;
    bool operator==(const AmfDate&) const = default;
};

class AmfValue;
using AmfMembers = std::vector<std::pair<QString, AmfValue>>;

// A dense part read by index and an associative part read by key.
struct AmfArray;
// A typed object (class alias) or an anonymous one (empty alias). Sealed members come in the
// order of the traits; a dynamic object may carry more after them.
struct AmfObject;
struct AmfByteArray;
// A typed list: of 32-bit integers, of unsigned ones, of doubles, or of values under a type name.
struct AmfVector;

class AmfValue {
public:
    using Variant =
        std::variant<AmfUndefined, std::nullptr_t, bool, qint32, double, QString, AmfDate, std::shared_ptr<AmfArray>,
                     std::shared_ptr<AmfObject>, std::shared_ptr<AmfByteArray>, std::shared_ptr<AmfVector>>;

    AmfValue() = default;
    AmfValue(std::nullptr_t) : value_(nullptr) {}
    AmfValue(bool value) : value_(value) {}
    AmfValue(qint32 value) : value_(value) {}
    AmfValue(double value) : value_(value) {}
    AmfValue(QString value) : value_(std::move(value)) {}
    AmfValue(const char* value) : value_(QString::fromUtf8(value)) {}
    AmfValue(AmfDate value) : value_(value) {}
    AmfValue(std::shared_ptr<AmfArray> value) : value_(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfObject> value) : value_(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfByteArray> value) : value_(std::move(value)) {}
    AmfValue(std::shared_ptr<AmfVector> value) : value_(std::move(value)) {}

    const Variant& variant() const { return value_; }

    // The value as T, or null when it holds another kind.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    AmfArray* array() const { return pointee<AmfArray>(); }
    AmfObject* object() const { return pointee<AmfObject>(); }
    AmfByteArray* byteArray() const { return pointee<AmfByteArray>(); }
    AmfVector* vector() const { return pointee<AmfVector>(); }

    bool isUndefined() const { return std::holds_alternative<AmfUndefined>(value_); }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool isNumber() const { return as<qint32>() || as<double>(); }
    // An integer or a double as a double; 0 for anything else.
    double number() const;

    // The same tree, member for member (not the same objects). Trees deeper than the decoder's
    // bound compare unequal.
    bool operator==(const AmfValue& other) const;

private:
    template <class T>
    T* pointee() const {
        auto found = std::get_if<std::shared_ptr<T>>(&value_);
        return found ? found->get() : nullptr;
    }
    Variant value_;
};

struct AmfArray {
    std::vector<AmfValue> dense;
    AmfMembers associative;
};

struct AmfObject {
    QString className;
    AmfMembers sealed;
    bool dynamic = false;
    AmfMembers dynamicMembers;

    // The first sealed member of that name, else the first dynamic one; null when neither.
    const AmfValue* member(const QString& name) const;
};

struct AmfByteArray {
    QByteArray bytes;
};

struct AmfVector {
    enum class Kind { Int, Uint, Double, Object };
    Kind kind = Kind::Object;
    bool fixed = false;
    QString typeName;  // of an object vector only; "*" for any
    std::vector<AmfValue> items;
};

// Shorthands for building trees.
std::shared_ptr<AmfArray> makeAmfArray(std::vector<AmfValue> dense = {}, AmfMembers associative = {});
std::shared_ptr<AmfObject> makeAmfObject(QString className, AmfMembers sealed, bool dynamic = false,
                                         AmfMembers dynamicMembers = {});
std::shared_ptr<AmfVector> makeAmfVector(AmfVector::Kind kind, std::vector<AmfValue> items, QString typeName = {});

}  // namespace caldmere
