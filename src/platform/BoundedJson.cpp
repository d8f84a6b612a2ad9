#include "platform/BoundedJson.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace caldmere {

QString BoundedJson::refusal(QByteArrayView text, Limits limits) {
    if (text.size() > limits.maxBytes)
        return QStringLiteral("%1 bytes, over the bound of %2").arg(text.size()).arg(limits.maxBytes);
    if (BoundedJson::depthOf(text, limits.maxDepth) > limits.maxDepth)
        return QStringLiteral("nested too deep (over %1 levels)").arg(limits.maxDepth);
    if (limits.maxValues != JsonLimits::Unbounded && BoundedJson::valuesOf(text, limits.maxValues) > limits.maxValues)
        return QStringLiteral("too many values (over %1)").arg(limits.maxValues);
    return QString();
}

namespace {
void tell(QString* why, const QString& reason) {
    if (why) *why = reason;
}
}  // namespace

namespace {
// Hands each character of the text that lies outside its strings to `take`, until `take` answers false.
template <typename Take>
void outsideStrings(QByteArrayView text, Take&& take) {
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (!take(c))
            return;
    }
}
}  // namespace

int BoundedJson::depthOf(QByteArrayView text, int limit) {
    int depth = 0;
    int deepest = 0;
    outsideStrings(text, [&](char c) {
        if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
        return true;
    });
    return deepest;
}

qsizetype BoundedJson::valuesOf(QByteArrayView text, qsizetype limit) {
    // A value is the text's first, or follows an opening or a separator: counting those counts every
    // value once, and an empty array or object once more.
    qsizetype values = text.isEmpty() ? 0 : 1;
    outsideStrings(text, [&](char c) {
        if (c == '[' || c == '{' || c == ',') return ++values <= limit;
        return true;
    });
    return values;
}

namespace {
// Builds the value as the parser's own reader does (members in the order written; a repeated name
// keeps its first place and its last value), but finds a wide object's members by their names
// instead of looking through all those before: the ordered object's own look-up made one object of
// 100,000 members cost the square of that.
class DomBuilder {
public:
    using Value = BoundedJson::Value;
    using String = Value::string_t;

    explicit DomBuilder(Value& root) : root_(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Value::number_integer_t value) { return add(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return add(value); }
    bool number_float(Value::number_float_t value, const String&) { return add(value); }
    bool string(String& value) { return add(std::move(value)); }
    bool binary(Value::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t) {
        open_.push_back({place(Value::value_t::object), {}, 0});
        return true;
    }
    bool key(String& name) {
        Open& object = open_.back();
        auto& members = *object.value->get_ptr<Value::object_t*>();
        std::size_t at = members.size();
        if (!object.names.empty()) {
            if (const auto found = object.names.find(name); found != object.names.end()) at = found->second;
        } else {
            const auto same =
                std::find_if(members.begin(), members.end(), [&](const auto& member) { return member.first == name; });
            at = static_cast<std::size_t>(same - members.begin());
        }
        if (at == members.size()) {
            members.emplace_back(name, nullptr);
            if (!object.names.empty()) {
                object.names.emplace(std::move(name), at);
            } else if (members.size() > NamedFrom) {
                for (std::size_t i = 0; i < members.size(); ++i) object.names.emplace(members.begin()[i].first, i);
            }
        }
        object.member = at;
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) {
        open_.push_back({place(Value::value_t::array), {}, 0});
        return true;
    }
    bool end_array() { return close(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }

private:
    // Past this many members an object's names are kept in a table.
    static constexpr std::size_t NamedFrom = 16;

    struct Open {
        Value* value;
        std::unordered_map<String, std::size_t> names;
        std::size_t member;  // in an object: the place of the member whose value comes next
    };

    template <typename T>
    Value* place(T&& value) {
        if (open_.empty()) {
            root_ = Value(std::forward<T>(value));
            return &root_;
        }
        Open& parent = open_.back();
        if (parent.value->is_array()) {
            auto& entries = *parent.value->get_ptr<Value::array_t*>();
            entries.emplace_back(std::forward<T>(value));
            return &entries.back();
        }
        Value& member = parent.value->get_ptr<Value::object_t*>()->begin()[parent.member].second;
        member = Value(std::forward<T>(value));
        return &member;
    }
    template <typename T>
    bool add(T&& value) {
        place(std::forward<T>(value));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Value& root_;
    std::vector<Open> open_;
};
}  // namespace

std::optional<BoundedJson::Value> BoundedJson::parse(QByteArrayView text, QString* why, Limits limits) {
    if (const QString refused = refusal(text, limits); !refused.isEmpty()) {
        tell(why, refused);
        return std::nullopt;
    }
    Value value;
    DomBuilder builder(value);
    if (!Value::sax_parse(text.begin(), text.end(), &builder)) {
        tell(why, QStringLiteral("not JSON"));
        return std::nullopt;
    }
    return value;
}

BoundedJson::Value BoundedJson::parseOrThrow(QByteArrayView text, Limits limits) {
    QString why;
    if (auto value = parse(text, &why, limits)) return std::move(*value);
    throw Value::parse_error::create(101, 0, "a text " + why.toStdString(), nullptr);
}

QJsonDocument BoundedJson::parseDocument(QByteArrayView text, QString* why, Limits limits) {
    if (const QString refused = refusal(text, limits); !refused.isEmpty()) {
        tell(why, refused);
        return {};
    }
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) tell(why, QStringLiteral("not JSON"));
    return document;
}

}  // namespace caldmere
