/*
 * Builds the one holder on first use and swaps its libraries, announcing a swap made through write
 * on the bindings bus.
 */
#include "core/util/SymbolSingleton.h"

#include "core/models/AbstractModel.h"

namespace caldmere {

SymbolSingleton& SymbolSingleton::instance() {
    static SymbolSingleton holder;
    return holder;
}

void SymbolSingleton::resetForTesting() {
    lib_ = std::make_shared<SymbolLibrary>(QStringLiteral("ui"));
    art_ = std::make_shared<SymbolLibrary>(QStringLiteral("art"));
    fx_ = std::make_shared<SymbolLibrary>(QStringLiteral("fx"));
    sound_ = std::make_shared<SymbolLibrary>(QStringLiteral("sound"));
    temp_ = std::make_shared<SymbolLibrary>(QStringLiteral("temp"));
}

void SymbolSingleton::write(SymbolLibraryPtr& slot, SymbolLibraryPtr library, const QString& name) {
    if (slot == library) return;
    // The old name is read before the slot is overwritten, as the slot may own the last reference
    // to that library.
    const QString old = slot ? slot->name() : QString();
    slot = std::move(library);
    bindings_.dispatch(std::make_shared<PropertyChangeEvent>(name, old, slot ? slot->name() : QString()));
}

}  // namespace caldmere
