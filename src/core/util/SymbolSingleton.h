#pragma once
// The holder of the application's standard symbol libraries. It starts with a library in each
// slot; the application base puts new "ui", "art", "fx" and "sound" libraries into the first four
// before any package loads, and "temp" keeps the holder's own.

#include "core/util/SymbolLibrary.h"

namespace caldmere {

class SymbolSingleton {
public:
    static SymbolSingleton& instance();

    const SymbolLibraryPtr& lib() const { return lib_; }  // "ui": interface symbols
    const SymbolLibraryPtr& art() const { return art_; }  // "art": pictures
    const SymbolLibraryPtr& fx() const { return fx_; }    // "fx": animations
    const SymbolLibraryPtr& sound() const { return sound_; }
    const SymbolLibraryPtr& temp() const { return temp_; }
    void setLib(SymbolLibraryPtr library) { write(lib_, std::move(library), QStringLiteral("lib")); }
    void setArt(SymbolLibraryPtr library) { write(art_, std::move(library), QStringLiteral("art")); }
    void setFx(SymbolLibraryPtr library) { write(fx_, std::move(library), QStringLiteral("fx")); }
    void setSound(SymbolLibraryPtr library) { write(sound_, std::move(library), QStringLiteral("sound")); }
    void setTemp(SymbolLibraryPtr library) { write(temp_, std::move(library), QStringLiteral("temp")); }

    // Binding notices, one per slot written.
    Bus& bindings() { return bindings_; }

    // Back to the holder's first libraries, for tests.
    void resetForTesting();

private:
    SymbolSingleton() { resetForTesting(); }
    void write(SymbolLibraryPtr& slot, SymbolLibraryPtr library, const QString& name);

    SymbolLibraryPtr lib_, art_, fx_, sound_, temp_;
    Bus bindings_;
};

}  // namespace caldmere
