#pragma once
// The program's one table from a name to a class. Components find their skin classes here by
// name; it is filled before the context configures and only read afterwards.

#include "core/util/ClassReference.h"

#include <QHash>
#include <optional>

namespace caldmere {

class ClassRegistry {
public:
    // Stores or replaces the entry under the name.
    static void addClass(const QString& name, const ClassReference& reference);
    template <class T>
    static void addClass(const QString& name) {
        addClass(name, ClassReference::of<T>());
    }
    // The class stored under exactly this name, or none.
    static std::optional<ClassReference> getClass(const QString& name);

    // Empties the table, for tests that fill their own.
    static void clear();

private:
    static QHash<QString, ClassReference>& table();
};

}  // namespace caldmere
