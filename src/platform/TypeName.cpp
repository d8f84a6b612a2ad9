#include "platform/TypeName.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace caldmere {

QString qualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 && name ? name.get() : type.name());
}

namespace {
// type_index keeps only the mangled name; demangle through a type_info lookalike.
struct Named : std::type_info {
    explicit Named(const char* name) : std::type_info(name) {}
};
}  // namespace

QString qualifiedTypeName(std::type_index type) { return qualifiedTypeName(Named(type.name())); }
QString shortTypeName(std::type_index type) { return shortTypeName(Named(type.name())); }

QString shortTypeName(const std::type_info& type) {
    QString name = qualifiedTypeName(type);
    // Drop template arguments before looking for the last scope.
    const qsizetype angle = name.indexOf(u'<');
    const QString head = angle >= 0 ? name.left(angle) : name;
    const qsizetype scope = head.lastIndexOf(QStringLiteral("::"));
    return scope >= 0 ? name.mid(scope + 2) : name;
}

}  // namespace caldmere
