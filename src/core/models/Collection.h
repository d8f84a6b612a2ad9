#pragma once
// The program's ordered list: the operations of the script runtime's array, plus a few by item
// and by key. The list itself is shared: items() gives the collection's own list, and most
// operations change it in place, but addItem and concat replace it by a new, longer list, so a
// list or cursor taken earlier keeps the old one. Collections send no notices; the model that
// owns one announces its changes.
//
// Collection<> holds items of any kind as loose values; the model collections hold records by
// pointer. Test and mapping functions may take (item), (item, index) or (item, index, list);
// they carry their owner with them.

#include "core/models/CollectionTraits.h"
#include "core/models/Cursor.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <type_traits>
#include <vector>

namespace caldmere {

// What a sort answers: the sorted list; or, with ReturnIndexedArray, the sorted order as indexes
// of the list, which is left as it was; or nothing (the runtime's 0) when UniqueSort met two
// equal items, and the list is left as it was.
template <class T>
struct SortResult {
    std::shared_ptr<std::vector<T>> list;
    std::vector<qint32> indices;
    bool abandoned = false;
};

template <class T = Json>
class Collection {
public:
    using Item = T;
    using List = std::vector<T>;
    using ListPtr = std::shared_ptr<List>;
    using Traits = CollectionTraits<T>;

    Collection() : items_(std::make_shared<List>()) {}
    // Starts with that list itself, not a copy.
    explicit Collection(ListPtr initial) : items_(initial ? std::move(initial) : std::make_shared<List>()) {}
    explicit Collection(List initial) : items_(std::make_shared<List>(std::move(initial))) {}
    virtual ~Collection() = default;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    const ListPtr& items() const { return items_; }
    // None stores an empty list.
    void setItems(ListPtr items) { items_ = items ? std::move(items) : std::make_shared<List>(); }

    // Made over the list of the moment at the first reading, and kept.
    const std::shared_ptr<Cursor<T>>& cursor() {
        if (!cursor_) cursor_ = std::make_shared<Cursor<T>>(items_);
        return cursor_;
    }

    qint32 length() const { return qint32(items_->size()); }

    // Appends the item as one element, on a new list.
    virtual T addItem(const T& item) {
        auto longer = std::make_shared<List>(*items_);
        longer->push_back(item);
        items_ = std::move(longer);
        return item;
    }

    void removeItem(const T& item) {
        const qint32 index = indexOf(item);
        if (index >= 0) items_->erase(items_->begin() + index);
    }

    // None outside the list and for a fractional index.
    T getItemAt(double index) const {
        if (std::isnan(index) || index != std::trunc(index) || index < 0 || index >= double(items_->size()))
            return Traits::none();
        return (*items_)[std::size_t(index)];
    }

    qint32 getItemIndex(const T& item) const { return indexOf(item); }

    // Before the index; a negative index counts from the end, one at or past the end appends.
    T addItemAt(const T& item, double index) {
        items_->insert(items_->begin() + qsizetype(insertionPoint(index)), item);
        return item;
    }

    // A negative index counts from the end; at or past the end nothing is removed.
    T removeItemAt(double index) {
        qint64 at = wholeIndex(index);
        if (at < 0) at = std::max<qint64>(0, at + qint64(items_->size()));
        if (at >= qint64(items_->size())) return Traits::none();
        T removed = (*items_)[std::size_t(at)];
        items_->erase(items_->begin() + at);
        return removed;
    }

    void removeAll() { items_->clear(); }

    // The first item whose member equals the value loosely. An item that is none, or lacks the
    // member, ends the search.
    T getItemByKey(const QString& key, const Json& value) const {
        const ListPtr list = items_;
        for (const T& item : *list) {
            if (Traits::isNone(item)) return Traits::none();
            const std::optional<Json> member = Traits::member(item, key);
            if (!member) return Traits::none();
            if (looseEquals(*member, value)) return item;
        }
        return Traits::none();
    }

    // Takes the item out and puts it back before the index, counted in the shortened list.
    bool setItemIndex(const T& item, double index) {
        const qint32 from = indexOf(item);
        if (from < 0) return true;
        T moved = (*items_)[std::size_t(from)];
        items_->erase(items_->begin() + from);
        items_->insert(items_->begin() + qsizetype(insertionPoint(index)), std::move(moved));
        return true;
    }

    // Appends each value as one element, on a new list, which it answers.
    template <class... Values>
    ListPtr concat(Values&&... values) {
        auto longer = std::make_shared<List>(*items_);
        (longer->push_back(T(std::forward<Values>(values))), ...);
        items_ = longer;
        return longer;
    }

    template <class Test>
    bool every(Test&& test) const {
        const ListPtr list = items_;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const T item = (*list)[i];
            if (!call(test, item, i, *list)) return false;
        }
        return true;
    }

    template <class Test>
    List filter(Test&& test) const {
        const ListPtr list = items_;
        List kept;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const T item = (*list)[i];
            if (call(test, item, i, *list)) kept.push_back(item);
        }
        return kept;
    }

    template <class Function>
    void forEach(Function&& function) const {
        const ListPtr list = items_;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const T item = (*list)[i];
            call(function, item, i, *list);
        }
    }

    template <class Test>
    bool some(Test&& test) const {
        const ListPtr list = items_;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const T item = (*list)[i];
            if (call(test, item, i, *list)) return true;
        }
        return false;
    }

    template <class Function>
    auto map(Function&& function) const {
        const ListPtr list = items_;
        using Result = std::decay_t<decltype(call(function, std::declval<const T&>(), 0, *list))>;
        std::vector<Result> results;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const T item = (*list)[i];
            results.push_back(call(function, item, i, *list));
        }
        return results;
    }

    // Strict comparison: objects by identity, plain values by kind and value. A negative start
    // counts from the end.
    qint32 indexOf(const T& item, qint32 start = 0) const {
        const qint64 size = qint64(items_->size());
        qint64 from = start < 0 ? std::max<qint64>(0, start + size) : start;
        for (qint64 i = from; i < size; ++i)
            if (Traits::same((*items_)[std::size_t(i)], item)) return qint32(i);
        return -1;
    }

    qint32 lastIndexOf(const T& item, qint32 start = std::numeric_limits<qint32>::max()) const {
        const qint64 size = qint64(items_->size());
        qint64 from = start < 0 ? start + size : std::min<qint64>(start, size - 1);
        for (qint64 i = from; i >= 0; --i)
            if (Traits::same((*items_)[std::size_t(i)], item)) return qint32(i);
        return -1;
    }

    QString join(const QString& separator = QStringLiteral(",")) const {
        QStringList parts;
        for (const T& item : *items_) parts << Traits::text(item);
        return parts.join(separator);
    }

    T pop() {
        if (items_->empty()) return Traits::none();
        T last = items_->back();
        items_->pop_back();
        return last;
    }

    template <class... Values>
    quint32 push(Values&&... values) {
        (items_->push_back(T(std::forward<Values>(values))), ...);
        return quint32(items_->size());
    }

    const ListPtr& reverse() {
        std::reverse(items_->begin(), items_->end());
        return items_;
    }

    T shift() {
        if (items_->empty()) return Traits::none();
        T first = items_->front();
        items_->erase(items_->begin());
        return first;
    }

    // From start up to, not including, end; negative values count from the end.
    List slice(qint32 start = 0, qint32 end = 16777215) const {
        const qint64 size = qint64(items_->size());
        const qint64 from = clampRange(start, size);
        const qint64 to = clampRange(end, size);
        if (from >= to) return {};
        return List(items_->begin() + from, items_->begin() + to);
    }

    // Without a comparison, items are ordered by their text forms (or as numbers with Numeric).
    SortResult<T> sort(quint32 options = 0) {
        return sortWith([options](const T& a, const T& b) { return compareValues(a, b, options); }, options);
    }

    // The comparison answers a negative number, 0 or a positive number.
    template <class Compare>
    requires std::invocable<Compare&, const T&, const T&> SortResult<T> sort(Compare compare, quint32 options = 0) {
        return sortWith(
            [&compare](const T& a, const T& b) {
                const double order = double(compare(a, b));
                return order < 0 ? -1 : (order > 0 ? 1 : 0);
            },
            options);
    }

    // By the named members, the first name first.
    SortResult<T> sortOn(const QStringList& names, quint32 options = 0) {
        return sortWith(
            [&names, options](const T& a, const T& b) {
                for (const QString& name : names) {
                    const int order = compareMembers(Traits::member(a, name).value_or(Json()),
                                                     Traits::member(b, name).value_or(Json()), options);
                    if (order != 0) return order;
                }
                return 0;
            },
            options);
    }
    SortResult<T> sortOn(const QString& name, quint32 options = 0) { return sortOn(QStringList{name}, options); }

    // Removes count items from start and puts the given items there, each as one element; a
    // negative start counts from the end, one past the end means the end.
    template <class... Values>
    List splice(qint32 start, quint32 count, Values&&... values) {
        const qint64 size = qint64(items_->size());
        const qint64 from = clampRange(start, size);
        const qint64 to = std::min<qint64>(size, from + qint64(count));
        List removed(items_->begin() + from, items_->begin() + to);
        items_->erase(items_->begin() + from, items_->begin() + to);
        List inserted;
        (inserted.push_back(T(std::forward<Values>(values))), ...);
        items_->insert(items_->begin() + from, inserted.begin(), inserted.end());
        return removed;
    }

    // Puts the values at the front, in the order given.
    template <class... Values>
    quint32 unshift(Values&&... values) {
        List inserted;
        (inserted.push_back(T(std::forward<Values>(values))), ...);
        items_->insert(items_->begin(), inserted.begin(), inserted.end());
        return quint32(items_->size());
    }

private:
    template <class Function>
    static decltype(auto) call(Function& function, const T& item, std::size_t index, const List& list) {
        if constexpr (std::is_invocable_v<Function&, const T&, qint32, const List&>)
            return function(item, qint32(index), list);
        else if constexpr (std::is_invocable_v<Function&, const T&, qint32>)
            return function(item, qint32(index));
        else
            return function(item);
    }

    // A whole index: fractions cut toward zero, NaN as 0, the infinities far off either end.
    static qint64 wholeIndex(double index) {
        if (std::isnan(index)) return 0;
        constexpr double far = 9007199254740992.0;
        return qint64(std::trunc(std::clamp(index, -far, far)));
    }

    std::size_t insertionPoint(double index) const {
        const qint64 size = qint64(items_->size());
        qint64 at = wholeIndex(index);
        if (at < 0) at = std::max<qint64>(0, at + size);
        return std::size_t(std::min(at, size));
    }

    static qint64 clampRange(qint64 index, qint64 size) {
        if (index < 0) return std::max<qint64>(0, index + size);
        return std::min(index, size);
    }

    static int compareNumbers(double a, double b) {
        // Not-a-number goes after every number.
        if (std::isnan(a) || std::isnan(b)) return std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? 1 : -1);
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    static int compareTexts(const QString& a, const QString& b, quint32 options) {
        const auto sensitivity = options & SortOptions::CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const int order = QString::compare(a, b, sensitivity);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }

    static int compareValues(const T& a, const T& b, quint32 options) {
        if (options & SortOptions::Numeric) return compareNumbers(Traits::number(a), Traits::number(b));
        return compareTexts(Traits::text(a), Traits::text(b), options);
    }

    static int compareMembers(const Json& a, const Json& b, quint32 options) {
        if (options & SortOptions::Numeric) return compareNumbers(loose::toNumber(a), loose::toNumber(b));
        return compareTexts(loose::toText(a), loose::toText(b), options);
    }

    template <class Order>
    SortResult<T> sortWith(Order order, quint32 options) {
        const List snapshot = *items_;
        const bool descending = options & SortOptions::Descending;
        auto compare = [&](qint32 a, qint32 b) {
            const int result = order(snapshot[std::size_t(a)], snapshot[std::size_t(b)]);
            return descending ? -result : result;
        };
        std::vector<qint32> sorted(snapshot.size());
        std::iota(sorted.begin(), sorted.end(), 0);
        std::stable_sort(sorted.begin(), sorted.end(), [&](qint32 a, qint32 b) { return compare(a, b) < 0; });

        SortResult<T> result;
        if (options & SortOptions::UniqueSort) {
            for (std::size_t i = 1; i < sorted.size(); ++i) {
                if (compare(sorted[i - 1], sorted[i]) == 0) {
                    result.abandoned = true;
                    return result;
                }
            }
        }
        if (options & SortOptions::ReturnIndexedArray) {
            result.indices = std::move(sorted);
            return result;
        }
        List reordered;
        reordered.reserve(snapshot.size());
        for (qint32 index : sorted) reordered.push_back(snapshot[std::size_t(index)]);
        *items_ = std::move(reordered);
        result.list = items_;
        return result;
    }

    ListPtr items_;
    std::shared_ptr<Cursor<T>> cursor_;
};

}  // namespace caldmere
