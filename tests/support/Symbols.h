#pragma once
// Defines the compiled-in symbols (qrc:/symbols/PACKAGE/NAME.qml) in a registry by their file
// names, so that view tests see the art of the packages.

class QQmlEngine;

namespace caldmere {
class SymbolRegistryImpl;
}

namespace caldmere::testing {

// Returns how many were defined.
int defineCompiledSymbols(SymbolRegistryImpl& registry, QQmlEngine* engine);

}  // namespace caldmere::testing
