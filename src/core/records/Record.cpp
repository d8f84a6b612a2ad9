/*
 * Carries a JSON source into declared fields: build() keeps the source, parses it if it is text,
 * and calls setData(), whose base version looks up each key in the class's field table and runs
 * the matching conversion. Derived tables start as a copy of their base's table.
 */
#include "core/records/Record.h"

#include "platform/BoundedJson.h"

#include <cmath>

namespace caldmere {

FieldTable::FieldTable(const FieldTable& base, std::vector<FieldEntry> own)
    : entries_(base.entries_), order_(base.order_) {
    for (auto& entry : own) {
        // Tested before the insertion below, which would make the key look known. A key redeclared
        // by a derived class replaces the base's entry but keeps its place in the order.
        if (!entries_.count(entry.key)) order_.push_back(entry.key);
        // Copied because the entry, with its own key, is moved from in the next statement.
        const std::string key = entry.key;
        entries_.insert_or_assign(key, std::move(entry));
    }
}

const FieldEntry* FieldTable::find(const std::string& key) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> FieldTable::keys() const { return order_; }

void Fillable::fillDeclared(const Json& source) {
    if (!source.is_object()) return;
    const FieldTable& table = fields();
    for (auto it = source.begin(); it != source.end(); ++it) {
        const FieldEntry* entry = table.find(it.key());
        if (!entry) continue;
        try {
            // The returned false is ignored, as the field is then unchanged. A nested record whose
            // text is not JSON throws before the member is assigned.
            entry->fill(*this, it.value());
        } catch (...) {
            // One field that fails keeps its value; the fill goes on.
        }
    }
}

bool isEmptySource(const Json& source) {
    if (source.is_null()) return true;
    if (source.is_boolean()) return !source.get<bool>();
    if (source.is_number()) {
        const double number = source.get<double>();
        return number == 0 || std::isnan(number);
    }
    if (source.is_string()) return source.get<std::string>().empty();
    // Lists and objects count as filled even when they have no entries, so setData() still runs
    // for them.
    return false;
}

void AbstractDTO::build(const Json& source) {
    // Stored before the empty check, so data() returns even a source that fills nothing.
    data_ = source;
    if (isEmptySource(source)) return;
    if (source.is_string()) data_ = BoundedJson::parseOrThrow(source.get<std::string>());
    setData(data_);
}

bool convertInto(const Json& value, qint32& field) {
    field = loose::toInt32(loose::toNumber(value));
    return true;
}

bool convertInto(const Json& value, quint32& field) {
    field = loose::toUint32(loose::toNumber(value));
    return true;
}

bool convertInto(const Json& value, double& field) {
    field = loose::toNumber(value);
    return true;
}

bool convertInto(const Json& value, bool& field) {
    field = loose::toBoolean(value);
    return true;
}

bool convertInto(const Json& value, QString& field) {
    field = loose::toText(value);
    return true;
}

bool convertInto(const Json& value, Json& field) {
    field = value;
    return true;
}

bool convertInto(const Json& value, JsonList& field) {
    if (value.is_null()) {
        field = JsonList{};
        return true;
    }
    // Null has already cleared the list above; any other value that is not a list keeps the old
    // items and isNone.
    if (!value.is_array()) return false;
    field = JsonList{value, false};
    return true;
}

}  // namespace caldmere
