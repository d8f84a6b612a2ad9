#pragma once
// Readable class names from the compiler's type information, for log lines and error texts.

#include <QString>
#include <typeinfo>

namespace caldmere {

// "caldmere::BootstrapConfigurationCommand"
QString qualifiedTypeName(const std::type_info& type);
// "BootstrapConfigurationCommand"
QString shortTypeName(const std::type_info& type);

template <class T>
QString shortNameOf(const T& object) {
    return shortTypeName(typeid(object));
}

}  // namespace caldmere
