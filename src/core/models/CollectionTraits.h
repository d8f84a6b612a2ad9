#pragma once
// What a collection needs to know about the kind of item it holds: its none value, strict
// sameness, a member read by name, and its text and number forms. The loose kind (Json) holds
// items of any kind; records, views and other objects are held by pointer and compared by
// identity.

#include "core/records/Json.h"
#include "core/records/Record.h"
#include "platform/TypeName.h"

#include <QString>
#include <concepts>
#include <memory>
#include <optional>

namespace caldmere {

// Equality as the script runtime's == applies it: a text and a number are equal when the text
// reads as that number, booleans count as 1 and 0, lists and objects compare through their text
// form against a plain value, and two lists or objects are never equal.
bool looseEquals(const Json& a, const Json& b);

// Option flags of sort and sortOn; they combine.
struct SortOptions {
    static constexpr quint32 CaseInsensitive = 1;
    static constexpr quint32 Descending = 2;
    static constexpr quint32 UniqueSort = 4;
    static constexpr quint32 ReturnIndexedArray = 8;
    static constexpr quint32 Numeric = 16;
};

template <class T>
struct CollectionTraits;

template <>
struct CollectionTraits<Json> {
    static Json none() { return nullptr; }
    static bool isNone(const Json& item) { return item.is_null(); }
    // Plain values by kind and value; numbers whatever their stored width.
    static bool same(const Json& a, const Json& b) { return a == b; }
    static std::optional<Json> member(const Json& item, const QString& key) {
        if (!item.is_object()) return std::nullopt;
        auto found = item.find(toStd(key));
        if (found == item.end()) return std::nullopt;
        return *found;
    }
    static QString text(const Json& item) { return loose::toText(item); }
    static double number(const Json& item) { return loose::toNumber(item); }
};

namespace collection_detail {
template <class R>
std::optional<Json> memberOf(const R& object, const QString& key) {
    // A server record answers with the members it was built from.
    if constexpr (std::is_base_of_v<DTO, R>) {
        const Json& data = object.data();
        if (!data.is_object()) return std::nullopt;
        auto found = data.find(toStd(key));
        if (found == data.end()) return std::nullopt;
        return *found;
    } else {
        (void)object;
        (void)key;
        return std::nullopt;
    }
}

template <class R>
QString textOf(const R& object) {
    if constexpr (requires {
                      { object.toString() } -> std::convertible_to<QString>;
                  }) {
        return object.toString();
    } else {
        return QStringLiteral("[object ") + shortTypeName(typeid(object)) + QStringLiteral("]");
    }
}
}  // namespace collection_detail

template <class R>
struct CollectionTraits<std::shared_ptr<R>> {
    using Item = std::shared_ptr<R>;
    static Item none() { return nullptr; }
    static bool isNone(const Item& item) { return !item; }
    static bool same(const Item& a, const Item& b) { return a == b; }
    static std::optional<Json> member(const Item& item, const QString& key) {
        if (!item) return std::nullopt;
        return collection_detail::memberOf(*item, key);
    }
    static QString text(const Item& item) { return item ? collection_detail::textOf(*item) : QString(); }
    static double number(const Item& item) { return loose::textToNumber(text(item)); }
};

template <class R>
struct CollectionTraits<R*> {
    using Item = R*;
    static Item none() { return nullptr; }
    static bool isNone(Item item) { return item == nullptr; }
    static bool same(Item a, Item b) { return a == b; }
    static std::optional<Json> member(Item item, const QString& key) {
        if (!item) return std::nullopt;
        return collection_detail::memberOf(*item, key);
    }
    static QString text(Item item) { return item ? collection_detail::textOf(*item) : QString(); }
    static double number(Item item) { return loose::textToNumber(text(item)); }
};

}  // namespace caldmere
