#include "core/amf/AmfJson.h"

#include "core/amf/AmfFormat.h"

#include <cmath>

namespace caldmere {

namespace {

struct Unrepresentable {};

AmfValue fromJson(const Json& value, int depth) {
    switch (value.type()) {
        case Json::value_t::boolean:
            return AmfValue(value.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            if (number == std::trunc(number) && number >= amf::kIntegerMin && number <= amf::kIntegerMax)
                return AmfValue(qint32(number));
            return AmfValue(number);
        }
        case Json::value_t::string:
            return AmfValue(toQString(value.get<std::string>()));
        case Json::value_t::array: {
            if (depth >= amf::kMaxDepth) throw Unrepresentable();
            auto array = makeAmfArray();
            for (const Json& item : value) array->dense.push_back(fromJson(item, depth + 1));
            return AmfValue(array);
        }
        case Json::value_t::object: {
            if (depth >= amf::kMaxDepth) throw Unrepresentable();
            auto object = makeAmfObject(QString(), {}, true);
            for (auto it = value.begin(); it != value.end(); ++it)
                object->dynamicMembers.emplace_back(toQString(it.key()), fromJson(it.value(), depth + 1));
            return AmfValue(object);
        }
        default:
            return AmfValue(nullptr);
    }
}

class Unfolder {
public:
    explicit Unfolder(qsizetype budget) : budget_(budget) {}

    Json json(const AmfValue& value, int depth) {
        if (--budget_ < 0) throw Unrepresentable();
        if (auto b = value.as<bool>()) return *b;
        if (auto i = value.as<qint32>()) return *i;
        if (auto d = value.as<double>()) return *d;
        if (auto s = value.as<QString>()) return toStd(*s);
        if (auto date = value.as<AmfDate>()) return date->millis;
        if (auto array = value.array()) {
            enter(depth);
            if (array->associative.empty()) {
                Json list = Json::array();
                for (const AmfValue& item : array->dense) list.push_back(json(item, depth + 1));
                return list;
            }
            Json object = Json::object();
            for (size_t i = 0; i < array->dense.size(); ++i)
                object[std::to_string(i)] = json(array->dense[i], depth + 1);
            addMembers(object, array->associative, depth);
            return object;
        }
        if (auto object = value.object()) {
            enter(depth);
            Json result = Json::object();
            addMembers(result, object->sealed, depth);
            addMembers(result, object->dynamicMembers, depth);
            return result;
        }
        if (auto vector = value.vector()) {
            enter(depth);
            Json list = Json::array();
            for (const AmfValue& item : vector->items) list.push_back(json(item, depth + 1));
            return list;
        }
        if (value.byteArray()) throw Unrepresentable();
        return nullptr;
    }

private:
    static void enter(int depth) {
        if (depth >= amf::kMaxDepth) throw Unrepresentable();
    }
    void addMembers(Json& into, const AmfMembers& members, int depth) {
        for (const auto& [name, member] : members) into[toStd(name)] = json(member, depth + 1);
    }
    qsizetype budget_;
};

}  // namespace

std::optional<AmfValue> amfFromJson(const Json& value) {
    try {
        return fromJson(value, 0);
    } catch (const Unrepresentable&) {
        return std::nullopt;
    }
}

std::optional<Json> amfToJson(const AmfValue& value, qsizetype maxNodes) {
    try {
        return Unfolder(maxNodes).json(value, 0);
    } catch (const Unrepresentable&) {
        return std::nullopt;
    }
}

}  // namespace caldmere
