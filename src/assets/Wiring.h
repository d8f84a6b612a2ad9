#pragma once
// The asset layer's rows of the context's tables. The configurations in app/ call these in their
// place among the other owners' rows.

namespace caldmere {

class Injector;

namespace assets {

// The loader of what comes after start-up (the music package, the voice packs), reading relative
// names from the folder that holds the sounds made with the application.
void mapModels(Injector& injector);
// The number caller.
void mapSingletons(Injector& injector);

}  // namespace assets
}  // namespace caldmere
