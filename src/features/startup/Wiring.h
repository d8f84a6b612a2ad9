#pragma once
// The start-up feature's rows of the context's tables: the start-up manager and its sequence, the
// bootstrap, log-in and log-out, the application object's mediator, the preloader, background
// execution. The configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace startup {}  // namespace startup
}  // namespace caldmere
