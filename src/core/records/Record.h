#pragma once
// Records (what the server sends) and value objects (what the client keeps) are filled the same
// way: each key of a source object goes into the declared field of the same name, through one
// conversion table. A class declares its fields once:
//
//     class SessionDTO : public AbstractDTO {
//     public:
//         QString sessionId;
//         qint32 userId = 0;
//         CALDMERE_FIELDS(SessionDTO, AbstractDTO, CALDMERE_FIELD(SessionDTO, sessionId), CALDMERE_FIELD(SessionDTO,
//         userId))
//     };
//     auto session = makeDTO<SessionDTO>(json);
//
// Undeclared keys are skipped; a value that does not convert leaves its field as it was.

#include "core/records/Json.h"

#include <QString>
#include <any>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace caldmere {

class Fillable;

// How one declared field takes a value. `nested` marks a key of the key map.
struct FieldEntry {
    std::string key;
    std::function<bool(Fillable&, const Json&)> fill;
    bool nested = false;
};

class FieldTable {
public:
    FieldTable() = default;
    FieldTable(const FieldTable& base, std::vector<FieldEntry> own);
    const FieldEntry* find(const std::string& key) const;
    std::vector<std::string> keys() const;

private:
    std::unordered_map<std::string, FieldEntry> entries_;
    std::vector<std::string> order_;
};

class Fillable {
public:
    virtual ~Fillable() = default;
    static const FieldTable& fieldTable() {
        static const FieldTable none;
        return none;
    }
    virtual const FieldTable& fields() const { return fieldTable(); }

protected:
    // One pass over the source's keys; a failure in one field leaves it and goes on.
    void fillDeclared(const Json& source);
};

// The conversions of the table, one overload per field type. Each returns false when the value
// does not convert, and leaves the field untouched then.
bool convertInto(const Json& value, qint32& field);
bool convertInto(const Json& value, quint32& field);
bool convertInto(const Json& value, double& field);
bool convertInto(const Json& value, bool& field);
bool convertInto(const Json& value, QString& field);
bool convertInto(const Json& value, Json& field);  // untyped: takes the value as it is

// A list field: takes a list unchanged, fails on anything else.
struct JsonList {
    Json items = Json::array();
    bool isNone = true;
};
bool convertInto(const Json& value, JsonList& field);

// A record-typed field not in the key map: a plain object never converts.
template <class T>
bool convertInto(const Json&, std::shared_ptr<T>&) {
    return false;
}

// True for the sources that fill nothing: none, the empty text, 0, NaN and false.
bool isEmptySource(const Json& source);

template <class R, class T>
FieldEntry field(const char* key, T R::*member) {
    return FieldEntry{
        key, [member](Fillable& self, const Json& value) { return convertInto(value, static_cast<R&>(self).*member); }};
}

// A read-write property: the setter runs with the converted value.
template <class R, class T>
FieldEntry property(const char* key, void (R::*setter)(T)) {
    return FieldEntry{key, [setter](Fillable& self, const Json& value) {
                          std::decay_t<T> converted{};
                          if (!convertInto(value, converted)) return false;
                          (static_cast<R&>(self).*setter)(converted);
                          return true;
                      }};
}

class AbstractDTO;
template <class R>
std::shared_ptr<R> makeDTO(const Json& source);

// A key of the key map: its value becomes a new record of the field's class.
template <class R, class Nested>
FieldEntry nested(const char* key, std::shared_ptr<Nested> R::*member) {
    return FieldEntry{key,
                      [member](Fillable& self, const Json& value) {
                          static_cast<R&>(self).*member = makeDTO<Nested>(value);
                          return true;
                      },
                      true};
}

#define CALDMERE_FIELD(Class, name) ::caldmere::field(#name, &Class::name)
#define CALDMERE_FIELDS(Class, Base, ...)                                             \
public:                                                                               \
    static const ::caldmere::FieldTable& fieldTable() {                               \
        static const ::caldmere::FieldTable table(Base::fieldTable(), {__VA_ARGS__}); \
        return table;                                                                 \
    }                                                                                 \
    const ::caldmere::FieldTable& fields() const override { return fieldTable(); }

// The contract of a server record.
class DTO {
public:
    virtual ~DTO() = default;
    virtual QString dtoType() const { return QString(); }
    virtual const Json& data() const = 0;
};

// The record an event carries: raised by the client with its own type, or by the channel's parser
// as a server record. None when the data holds another record or none.
template <class R>
std::shared_ptr<R> recordIn(const std::any& data) {
    if (const auto* exact = std::any_cast<std::shared_ptr<R>>(&data)) return *exact;
    if (const auto* parsed = std::any_cast<std::shared_ptr<DTO>>(&data)) return std::dynamic_pointer_cast<R>(*parsed);
    return nullptr;
}

class AbstractDTO : public Fillable, public DTO {
public:
    const Json& data() const override { return data_; }

    // Constructs the whole record, then fills it; a text source is parsed first by the bounded
    // reader, and a text that is not JSON, or is past its bounds, throws Json::parse_error to the caller.
    void build(const Json& source);

protected:
    // The record's own fill step; the base fills the declared fields.
    virtual void setData(const Json& source) { fillDeclared(source); }

private:
    Json data_;
};

template <class R>
std::shared_ptr<R> makeDTO(const Json& source) {
    static_assert(std::is_base_of_v<AbstractDTO, R>);
    auto record = std::make_shared<R>();
    record->build(source);
    return record;
}

// A record from a JSON text; throws Json::parse_error when it is not JSON or is past the reader's bounds.
template <class R>
std::shared_ptr<R> makeDTOFromText(const QString& text) {
    return makeDTO<R>(Json(text.toStdString()));
}

// The contract of a value object.
class IVO {
public:
    virtual ~IVO() = default;
    virtual Json& data() = 0;
    virtual Json& map() = 0;
    virtual void reset() = 0;
};

class AbstractVO : public Fillable, public IVO {
public:
    Json& data() override { return scratchData_; }
    Json& map() override { return scratchMap_; }
    void reset() override {
        scratchData_ = Json::object();
        scratchMap_ = Json::object();
    }

    // Fills from a plain object after construction; the own fill step runs even for none.
    void fill(const Json& source) { setData(source); }

protected:
    virtual void setData(const Json& source) {
        if (!isEmptySource(source)) fillDeclared(source);
    }

private:
    Json scratchData_ = Json::object();
    Json scratchMap_ = Json::object();
};

template <class V>
std::shared_ptr<V> makeVO(const Json& source = nullptr) {
    static_assert(std::is_base_of_v<AbstractVO, V>);
    auto object = std::make_shared<V>();
    object->fill(source);
    return object;
}

}  // namespace caldmere
