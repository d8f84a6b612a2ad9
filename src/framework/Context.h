#pragma once
// The dependency-injection context: one injector, one bus and the two maps, configured by a list
// of configuration classes that run one after another, each made with its injections filled.

#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"

namespace caldmere {

class Config {
public:
    virtual ~Config() = default;
    virtual void configure() {}

protected:
    Inject<Injector> injector;
    Inject<CommandMap> commandMap;
    Inject<MediatorMap> mediatorMap;
    Inject<Bus> eventDispatcher;
};

class Context {
public:
    Context();
    ~Context();

    Injector& injector() { return *injector_; }
    Bus& bus() { return *bus_; }
    CommandMap& commandMap() { return *commandMap_; }
    MediatorMap& mediatorMap() { return *mediatorMap_; }

    template <class C>
    Context& configure() {
        static_assert(std::is_base_of_v<Config, C>);
        configs_.push_back([](Injector& injector) { injector.make<C>()->configure(); });
        return *this;
    }

    // Runs the configurations in the order they were added.
    void start();

private:
    std::shared_ptr<Injector> injector_;
    std::shared_ptr<Bus> bus_;
    std::shared_ptr<CommandMap> commandMap_;
    std::shared_ptr<MediatorMap> mediatorMap_;
    std::vector<void (*)(Injector&)> configs_;
};

}  // namespace caldmere
