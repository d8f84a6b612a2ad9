#pragma once
// A class as a value: its names and, for a class that can be made without arguments, a factory.
// The class registry and the class look-ups of DescribeUtil hand these out.

#include <QObject>
#include <QString>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace caldmere {

class ClassReference {
public:
    template <class T>
    static ClassReference of() {
        ClassReference reference(typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            reference.makeShared_ = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
            if constexpr (std::is_base_of_v<QObject, T>) reference.makeObject_ = []() -> QObject* { return new T(); };
        }
        if constexpr (std::is_base_of_v<QObject, T>)
            reference.isInstance_ = [](QObject* object) { return dynamic_cast<T*>(object) != nullptr; };
        return reference;
    }

    std::type_index type() const { return std::type_index(*type_); }
    const std::type_info& typeInfo() const { return *type_; }
    // The qualified name ("caldmere::AbstractCommand") and the short one ("AbstractCommand").
    QString className() const;
    QString localName() const;

    bool canMake() const { return makeShared_ != nullptr; }
    // A new object of exactly this class, or null when the class is not T or cannot be made.
    template <class T>
    std::shared_ptr<T> make() const {
        if (!canMake() || *type_ != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(makeShared_());
    }
    // A new object of a QObject class, seen as T (one of its bases); the caller owns it.
    template <class T>
    T* makeObject() const {
        if (!makeObject_) return nullptr;
        QObject* made = makeObject_();
        if (auto typed = qobject_cast<T*>(made)) return typed;
        delete made;
        return nullptr;
    }

    // For a QObject class: whether an object is of this class or a subclass of it; null otherwise.
    using InstanceTest = bool (*)(QObject*);
    InstanceTest instanceTest() const { return isInstance_; }

    bool operator==(const ClassReference& other) const { return *type_ == *other.type_; }

private:
    explicit ClassReference(const std::type_info& type) : type_(&type) {}

    const std::type_info* type_;
    std::shared_ptr<void> (*makeShared_)() = nullptr;
    QObject* (*makeObject_)() = nullptr;
    InstanceTest isInstance_ = nullptr;
};

}  // namespace caldmere
