/*
 * Resolves types to objects and keeps the ambient state from which members fill themselves. make()
 * opens a Scope, each Inject member then asks the current injector, and that request comes back
 * through resolve(), which may make further objects the same way. The scope and the offer belong
 * to one thread, while the default injector is shared by all threads.
 */
#include "framework/Injector.h"

#include "platform/TypeName.h"

namespace caldmere {
namespace {
Injector* defaultInjector = nullptr;
thread_local Injector* scoped = nullptr;
thread_local EventPtr offeredEvent;
thread_local QObject* offeredView = nullptr;

QString nameOf(std::type_index type) { return qualifiedTypeName(type); }
}  // namespace

Injector::Injector() = default;

Injector::~Injector() {
    // Otherwise current() would go on handing out a destroyed injector.
    if (defaultInjector == this) defaultInjector = nullptr;
}

Injector* Injector::current() { return scoped ? scoped : defaultInjector; }

Injector& Injector::require() {
    if (Injector* injector = current()) return *injector;
    throw InjectionError("no injector is active to fill an injected member");
}

void Injector::setDefault(Injector* injector) { defaultInjector = injector; }

Injector::Scope::Scope(Injector& injector) : previous_(scoped) { scoped = &injector; }
Injector::Scope::~Scope() { scoped = previous_; }

// Offers nest: each hides the outer event and view, even with null, and puts them back when it
// ends.
Injector::Offer::Offer(EventPtr event, QObject* view)
    : previousEvent_(std::exchange(offeredEvent, std::move(event))), previousView_(std::exchange(offeredView, view)) {}

Injector::Offer::~Offer() {
    offeredEvent = std::move(previousEvent_);
    offeredView = previousView_;
}

const EventPtr& Injector::Offer::event() { return offeredEvent; }
QObject* Injector::Offer::view() { return offeredView; }

Injector::Making::Making(Injector& injector, std::type_index type) : injector_(injector) {
    // If A needs B and B needs A, making_ holds A, B when A comes up again, and the error reads "A
    // -> B -> A". A singleton is stored only after it is made, so without this check the recursion
    // would not end.
    if (std::find(injector.making_.begin(), injector.making_.end(), type) != injector.making_.end()) {
        QString chain;
        for (auto each : injector.making_) chain += nameOf(each) + QStringLiteral(" -> ");
        throw InjectionError(("cyclic injection: " + chain + nameOf(type)).toStdString());
    }
    injector.making_.push_back(type);
}

Injector::Making::~Making() { injector_.making_.pop_back(); }

void Injector::addMapping(std::type_index key, std::type_index impl, bool singleton,
                          std::function<std::shared_ptr<void>(Injector&)> factory) {
    // Mapping a key again replaces the entry and forgets its instance, while order_ keeps both
    // writings.
    mappings_.insert_or_assign(key, Mapping{impl, singleton, std::move(factory), nullptr});
    order_.push_back({key, impl, singleton});
}

void Injector::addValue(std::type_index key, std::shared_ptr<void> value) {
    mappings_.insert_or_assign(key, Mapping{key, true, nullptr, std::move(value)});
    order_.push_back({key, key, true});
}

std::vector<Injector::Written> Injector::written() const {
    std::vector<Written> listed;
    listed.reserve(order_.size());
    for (const auto& each : order_)
        listed.push_back(Written{shortTypeName(each.key), shortTypeName(each.impl), each.singleton});
    return listed;
}

std::shared_ptr<void> Injector::resolve(std::type_index key) {
    auto found = mappings_.find(key);
    if (found == mappings_.end()) throw InjectionError(("nothing is mapped to " + nameOf(key)).toStdString());
    if (found->second.instance) return found->second.instance;
    auto factory = found->second.factory;  // the mapping may move while the object is made
    const bool singleton = found->second.singleton;
    auto object = factory(*this);
    if (singleton) {
        // Looked up afresh, since making the object may have added or removed mappings and left
        // the first iterator invalid. If the key was unmapped meanwhile, the object is returned
        // but not kept.
        auto again = mappings_.find(key);
        if (again != mappings_.end()) again->second.instance = object;
    }
    return object;
}

}  // namespace caldmere
