// A data package as a download or the asset folder hands it over: read and checked whole, then
// defined, which decodes its pictures and reads its sound libraries' manifests, and each picture
// made as the views would make it.

#include "FuzzSupport.h"

#include "assets/packages/DataPackage.h"

using namespace caldmere;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication();
    const std::optional<DataPackage> package = DataPackage::parse(fuzz::bytesOf(data, size));
    if (!package) return 0;
    DefinitionSpace space;
    package->define(space);
    for (const DataPackage::Entry& entry : package->entries) {
        if (const SymbolDefinitionPtr definition = space.find(entry.name)) {
            if (entry.kind == DataPackage::Kind::Picture) delete definition->create();
        }
    }
    return 0;
}
