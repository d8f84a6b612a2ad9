#pragma once
// Class names and property lists of any object. The qualified name of a class is its namespace path
// joined by points, "::" and its short name ("caldmere.testing::FixtureMediator"); a class outside
// any namespace ("QString", "int") has neither. Log lines, error texts and the last-executed-command
// record show the short name; the popup queue and local storage compare qualified names.

#include "core/records/Record.h"
#include "core/util/ClassReference.h"

#include <QHash>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

namespace caldmere {

// A class that lists its own properties: its public fields in declaration order (leaving out the
// ones that are not copied), then its read-write properties.
class Describable {
public:
    virtual ~Describable() = default;
    virtual QStringList propertyNames() const = 0;
    virtual QVariant propertyValue(const QString& name) const = 0;
};

class ClassNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What describe() gives of a class.
struct TypeDescription {
    QString className;
    QString localName;
    QStringList propertyNames;
};

class DescribeUtil {
public:
    static QString className(const std::type_info& type);
    static QString className(const ClassReference& reference) { return className(reference.typeInfo()); }
    template <class T>
    static QString className(const T& object) {
        return className(typeid(object));
    }

    // The part after "::", or the whole qualified name when it has none.
    static QString localName(const std::type_info& type);
    static QString localName(const ClassReference& reference) { return localName(reference.typeInfo()); }
    template <class T>
    static QString localName(const T& object) {
        return localName(typeid(object));
    }

    // The qualified name with its "::" turned into a point ("caldmere.AbstractCommand").
    static QString classPath(const std::type_info& type);
    static QString classPath(const ClassReference& reference) { return classPath(reference.typeInfo()); }
    template <class T>
    static QString classPath(const T& object) {
        return classPath(typeid(object));
    }

    // The registered class of a dotted path; throws ClassNotFoundError when none has it.
    static ClassReference classReference(const QString& path);
    template <class T>
    requires(!std::is_convertible_v<const T&, QString>) static ClassReference classReference(const T& object) {
        return classReference(classPath(object));
    }

    // Makes a class known by its path and its qualified name, so that copies made through the
    // serializer keep their class.
    static void registerClass(const ClassReference& reference);
    template <class T>
    static void registerClass() {
        registerClass(ClassReference::of<T>());
    }

    static DescribeUtil& instance();

    template <class T>
    TypeDescription describe(const T& object) {
        const QString key = className(object);
        auto found = describeMap_.constFind(key);
        if (found != describeMap_.constEnd()) return *found;
        TypeDescription description{key, localName(object), propertyNameList(object)};
        describeMap_.insert(key, description);
        return description;
    }

    // The class of a qualified name, or none; only a class found is remembered.
    std::optional<ClassReference> definition(const QString& name);
    template <class T>
    requires(!std::is_convertible_v<const T&, QString>) std::optional<ClassReference> definition(const T& object) {
        return definition(className(object));
    }

    // The property names of the object's class, listed once per class.
    template <class T>
    QStringList propertyNameList(const T& object) {
        const QString key = className(object);
        auto found = propertyNameMap_.constFind(key);
        if (found != propertyNameMap_.constEnd()) return *found;
        const QStringList names = namesOf(object);
        propertyNameMap_.insert(key, names);
        return names;
    }

    // Each listed property with the object's current value. A record lists its fields but cannot
    // read them back, so it gives only what it describes itself (through Describable).
    template <class T>
    QVariantMap properties(const T& object) {
        QVariantMap values;
        const QStringList names = propertyNameList(object);
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto described = dynamic_cast<const Describable*>(&object)) {
                for (const auto& name : names) values.insert(name, described->propertyValue(name));
            } else if (auto qobject = dynamic_cast<const QObject*>(&object)) {
                for (const auto& name : names) values.insert(name, qobject->property(name.toUtf8().constData()));
            }
        }
        return values;
    }

    void clear();

private:
    template <class T>
    static QStringList namesOf(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto described = dynamic_cast<const Describable*>(&object)) return described->propertyNames();
            if (auto qobject = dynamic_cast<const QObject*>(&object)) return readWriteProperties(*qobject);
            if (auto record = dynamic_cast<const Fillable*>(&object)) return fieldNames(*record);
        }
        return {};
    }
    static QStringList readWriteProperties(const QObject& object);
    static QStringList fieldNames(const Fillable& record);

    QHash<QString, TypeDescription> describeMap_;
    QHash<QString, ClassReference> definitionMap_;
    QHash<QString, QStringList> propertyNameMap_;
};

}  // namespace caldmere
