#pragma once
// Walks a list item by item. Besides the items' own indexes a cursor has two marks, before the
// first item (-1) and after the last (-2), and moveLast leaves it just past the last item
// (index == length), from where it can step back onto the last item. Inserting and removing
// change the walked list itself, so its owner sees them.

#include "core/models/CollectionTraits.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace caldmere {

template <class T>
class Cursor {
public:
    using List = std::vector<T>;
    using Traits = CollectionTraits<T>;

    static constexpr qint32 BeforeFirst = -1;
    static constexpr qint32 AfterLast = -2;

    // Where seek counts from.
    enum class Bookmark { First, Last, Current };

    explicit Cursor(std::shared_ptr<List> list) : source(list ? std::move(list) : std::make_shared<List>()) {}

    std::shared_ptr<List> source;
    qint32 currentIndex = BeforeFirst;

    T current() const { return at(currentIndex); }

    bool beforeFirst() const { return currentIndex == BeforeFirst || source->empty(); }
    bool afterLast() const { return currentIndex == AfterLast || source->empty(); }

    T previousObject() const {
        if (currentIndex == BeforeFirst) return Traits::none();
        if (currentIndex == AfterLast) return at(length() - 1);
        return at(currentIndex - 1);
    }

    T nextObject() const {
        if (currentIndex == AfterLast) return Traits::none();
        if (currentIndex == BeforeFirst) return at(0);
        return at(currentIndex + 1);
    }

    bool moveNext() {
        if (currentIndex == AfterLast) return false;
        currentIndex = currentIndex == BeforeFirst ? 0 : currentIndex + 1;
        if (currentIndex >= length()) {
            currentIndex = AfterLast;
            return false;
        }
        return true;
    }

    bool movePrevious() {
        if (currentIndex == BeforeFirst) return false;
        currentIndex = currentIndex == AfterLast ? length() - 1 : currentIndex - 1;
        if (currentIndex < 0) {
            currentIndex = BeforeFirst;
            return false;
        }
        return true;
    }

    void moveFirst() { currentIndex = BeforeFirst; }
    void moveLast() { currentIndex = length(); }

    // Off the list (or on an empty one) the item is appended; otherwise it goes in at the cursor,
    // which then stands on it.
    void insert(const T& item) {
        if (currentIndex < 0 || source->empty()) {
            source->push_back(item);
            return;
        }
        const auto at = std::min<std::size_t>(std::size_t(currentIndex), source->size());
        source->insert(source->begin() + qsizetype(at), item);
    }

    // The cursor keeps its index, which then names the item that followed.
    T remove() {
        if (currentIndex < 0 || currentIndex >= length()) return Traits::none();
        T removed = (*source)[std::size_t(currentIndex)];
        source->erase(source->begin() + currentIndex);
        return removed;
    }

    void seek(Bookmark bookmark, qint32 offset = 0) {
        if (source->empty()) {
            currentIndex = AfterLast;
            return;
        }
        qint64 start = currentIndex;
        if (bookmark == Bookmark::First) start = 0;
        if (bookmark == Bookmark::Last) start = length() - 1;
        const qint64 target = start + offset;
        if (target >= length())
            currentIndex = AfterLast;
        else if (target < 0)
            currentIndex = BeforeFirst;
        else
            currentIndex = qint32(target);
    }

private:
    qint32 length() const { return qint32(source->size()); }
    T at(qint64 index) const {
        if (index < 0 || index >= length()) return Traits::none();
        return (*source)[std::size_t(index)];
    }
};

}  // namespace caldmere
