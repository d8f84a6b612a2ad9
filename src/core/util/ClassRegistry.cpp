/*
 * Keeps the name table in a function-local static, so registrations made during static
 * initialisation find it built. The name getters of ClassReference are defined here too and pass
 * the stored type to DescribeUtil.
 */
#include "core/util/ClassRegistry.h"

#include "core/util/DescribeUtil.h"

namespace caldmere {

QString ClassReference::className() const { return DescribeUtil::className(*type_); }
QString ClassReference::localName() const { return DescribeUtil::localName(*type_); }

QHash<QString, ClassReference>& ClassRegistry::table() {
    static QHash<QString, ClassReference> classes;
    return classes;
}

void ClassRegistry::addClass(const QString& name, const ClassReference& reference) { table().insert(name, reference); }

std::optional<ClassReference> ClassRegistry::getClass(const QString& name) {
    auto& classes = table();
    auto found = classes.constFind(name);
    if (found == classes.constEnd()) return std::nullopt;
    // Returned as a copy, so a later clear() or replacement leaves it intact.
    return *found;
}

void ClassRegistry::clear() { table().clear(); }

}  // namespace caldmere
