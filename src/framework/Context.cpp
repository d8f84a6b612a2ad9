#include "framework/Context.h"

namespace caldmere {

Context::Context()
    : injector_(std::make_shared<Injector>()),
      bus_(std::make_shared<Bus>()),
      commandMap_(std::make_shared<CommandMap>(*bus_, *injector_)),
      mediatorMap_(std::make_shared<MediatorMap>(*injector_)) {
    // The context owns these; the injector hands out non-owning references to them.
    auto borrow = [](auto& owned) {
        return std::shared_ptr<std::remove_reference_t<decltype(*owned)>>(owned.get(), [](auto*) {});
    };
    injector_->mapValue<Injector>(borrow(injector_));
    injector_->mapValue<Bus>(bus_);
    injector_->mapValue<CommandMap>(commandMap_);
    injector_->mapValue<MediatorMap>(mediatorMap_);
}

Context::~Context() {
    // Callbacks that commands handed out may outlive the context (a shared clock's timer, a reply
    // still on its way); closing the bus tells them to stay still.
    bus_->close();
    // Mediators go first, while the models they reference still stand.
    mediatorMap_.reset();
    commandMap_.reset();
}

void Context::start() {
    Injector::Scope scope(*injector_);
    for (auto run : configs_) run(*injector_);
}

}  // namespace caldmere
