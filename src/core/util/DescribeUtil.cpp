/*
 * Turns C++ types into dotted class names and keeps two process-wide tables that lead from such a
 * name back to its class. className splits a demangled name into scopes, and localName and
 * classPath split its result again. registerClass fills both tables; classReference and definition
 * read them, so a class has to be registered before it can be looked up. The instance's own maps
 * are caches, which clear() empties without touching the registrations.
 */
#include "core/util/DescribeUtil.h"

#include "platform/TypeName.h"

#include <QMetaProperty>

namespace caldmere {
namespace {

// The scopes of a demangled name, split at the "::" that lie outside template arguments and
// parameter lists.
QStringList scopesOf(const QString& name) {
    QStringList scopes;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == u'<' || c == u'(') ++depth;
        if (c == u'>' || c == u')') --depth;
        // Only a "::" at depth 0 splits, so "a::B<c::D>" gives "a" and "B<c::D>".
        if (depth == 0 && c == u':' && i + 1 < name.size() && name.at(i + 1) == u':') {
            scopes << name.mid(start, i - start);
            start = i + 2;
            ++i;
        }
    }
    // Added even when no separator was found, so the list has at least one element and callers may
    // use first() and last() unchecked.
    scopes << name.mid(start);
    return scopes;
}

// Registered classes, by dotted path and by qualified name.
struct KnownClasses {
    QHash<QString, ClassReference> byPath;
    QHash<QString, ClassReference> byName;
};

KnownClasses& known() {
    static KnownClasses classes;
    return classes;
}

}  // namespace

QString DescribeUtil::className(const std::type_info& type) {
    QStringList scopes = scopesOf(qualifiedTypeName(type));
    if (scopes.size() == 1) return scopes.first();
    const QString local = scopes.takeLast();
    // The scopes "a", "b" and "C" become "a.b::C".
    return scopes.join(u'.') + QStringLiteral("::") + local;
}

QString DescribeUtil::localName(const std::type_info& type) {
    const QString name = className(type);
    // className leaves at most one "::" outside brackets, so this gives one or two scopes:
    // "a.b::C" splits into "a.b" and "C".
    const QStringList scopes = scopesOf(name);
    return scopes.size() > 1 ? scopes.last() : name;
}

QString DescribeUtil::classPath(const std::type_info& type) {
    const QString name = className(type);
    const QStringList scopes = scopesOf(name);
    return scopes.size() > 1 ? scopes.first() + u'.' + scopes.last() : name;
}

ClassReference DescribeUtil::classReference(const QString& path) {
    auto& classes = known().byPath;
    auto found = classes.constFind(path);
    if (found == classes.constEnd()) throw ClassNotFoundError(("no class is known as " + path).toStdString());
    return *found;
}

void DescribeUtil::registerClass(const ClassReference& reference) {
    // A later registration under the same path or name replaces the earlier one.
    known().byPath.insert(classPath(reference), reference);
    known().byName.insert(className(reference), reference);
}

DescribeUtil& DescribeUtil::instance() {
    static DescribeUtil shared;
    return shared;
}

std::optional<ClassReference> DescribeUtil::definition(const QString& name) {
    // An entry cached here keeps its reference even if the name is registered anew, until clear()
    // is called.
    auto cached = definitionMap_.constFind(name);
    if (cached != definitionMap_.constEnd()) return *cached;
    auto& classes = known().byName;
    auto found = classes.constFind(name);
    if (found == classes.constEnd()) return std::nullopt;
    definitionMap_.insert(name, *found);
    return *found;
}

void DescribeUtil::clear() {
    describeMap_.clear();
    definitionMap_.clear();
    propertyNameMap_.clear();
}

QStringList DescribeUtil::readWriteProperties(const QObject& object) {
    QStringList names;
    const QMetaObject* meta = object.metaObject();
    // The count includes inherited properties, base class first, so QObject's own objectName leads
    // the list.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isWritable()) names << QString::fromLatin1(property.name());
    }
    return names;
}

QStringList DescribeUtil::fieldNames(const Fillable& record) {
    QStringList names;
    for (const auto& key : record.fields().keys()) names << QString::fromStdString(key);
    return names;
}

}  // namespace caldmere
