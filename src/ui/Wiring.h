#pragma once
// The UI library's rows of the context's tables.

namespace caldmere {

class Injector;

namespace ui {

// The popup queue, one for the context.
void mapSingletons(Injector& injector);

}  // namespace ui
}  // namespace caldmere
