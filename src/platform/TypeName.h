#pragma once
// Readable class names from the compiler's type information, for log lines and error texts.

#include <QString>
#include <typeindex>
#include <typeinfo>

namespace caldmere {

// "caldmere::BootstrapConfigurationCommand"
QString qualifiedTypeName(const std::type_info& type);
// "BootstrapConfigurationCommand"
QString shortTypeName(const std::type_info& type);
// The same names for a type kept as a type_index.
QString qualifiedTypeName(std::type_index type);
QString shortTypeName(std::type_index type);

template <class T>
QString shortNameOf(const T& object) {
    return shortTypeName(typeid(object));
}

}  // namespace caldmere
