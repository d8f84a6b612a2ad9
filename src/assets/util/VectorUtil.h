#pragma once
// Typed lists handed to views: as a plain list, in order or reversed, or as a list of QVariants
// that a QML list view takes as its model.

#include <QList>
#include <QVariantList>
#include <algorithm>

namespace caldmere {

class VectorUtil {
public:
    VectorUtil() = delete;

    template <class T>
    static QList<T> toArray(const QList<T>& vector, bool reversed = false) {
        QList<T> array = vector;
        if (reversed) std::reverse(array.begin(), array.end());
        return array;
    }

    template <class T>
    static QVariantList toArrayCollection(const QList<T>& vector, bool reversed = false) {
        QVariantList collection;
        collection.reserve(vector.size());
        for (const T& element : toArray(vector, reversed)) collection.append(QVariant::fromValue(element));
        return collection;
    }
};

}  // namespace caldmere
