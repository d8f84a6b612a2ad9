/*
 * Brings together requests for symbol names and the libraries that hold them, whichever comes
 * first. A request puts its listener on the answers_ bus, then is answered at once if the name is
 * found, or waits in pending_ until addSymbolLibrary or addDefinition supplies it. Listeners run
 * inside these calls and may call back into the registry.
 */
#include "core/util/SymbolRegistry.h"

namespace caldmere {

void SymbolRegistryImpl::addSymbolLibrary(SymbolLibraryPtr library) {
    libraries_.push_back(library);
    // The loop walks a copy because answers and listeners change pending_ meanwhile.
    const QStringList waiting = pending_;
    for (const auto& name : waiting) {
        if (!pending_.contains(name)) continue;  // answered meanwhile by a listener's own request
        if (auto definition = library->getDefinition(name)) {
            // found_ and pending_ are settled before the answer, so a listener that asks again
            // sees the name as known.
            found_.insert(name, definition);
            pending_.removeAll(name);
            answer(name);
        }
    }
}

bool SymbolRegistryImpl::isRegistered(const SymbolLibraryPtr& library) const {
    return std::find(libraries_.begin(), libraries_.end(), library) != libraries_.end();
}

void SymbolRegistryImpl::requestDefinition(const QString& linkageName, Requester requester, Listener listener) {
    if (linkageName.isEmpty()) return;
    const auto key = std::make_pair(linkageName, requester);
    // A repeated request keeps the first listener and drops the new one, yet a known name is still
    // answered again below.
    if (!requests_.count(key)) {
        requests_.emplace(key, answers_.on<SymbolEvent>(SymbolEvent::getType(linkageName), std::move(listener)));
    }
    if (find(linkageName))
        answer(linkageName);
    else if (!pending_.contains(linkageName))
        pending_ << linkageName;
}

void SymbolRegistryImpl::removeRequest(const QString& linkageName, Requester requester) {
    // The name itself may stay in pending_, where other requesters can be waiting for it.
    requests_.erase(std::make_pair(linkageName, requester));
}

void SymbolRegistryImpl::addDefinition(const QString& linkageName, SymbolDefinitionPtr definition) {
    found_.insert(linkageName, std::move(definition));
    pending_.removeAll(linkageName);
    answer(linkageName);
}

bool SymbolRegistryImpl::find(const QString& linkageName) {
    if (found_.contains(linkageName)) return true;
    // Libraries are asked in the order they were added, and the first hit is kept in found_ for
    // later requests.
    for (const auto& library : libraries_) {
        if (auto definition = library->getDefinition(linkageName)) {
            found_.insert(linkageName, definition);
            pending_.removeAll(linkageName);
            return true;
        }
    }
    return false;
}

void SymbolRegistryImpl::answer(const QString& linkageName) {
    // Callers make sure that found_ has an entry for the name before they come here.
    answers_.dispatch(std::make_shared<SymbolEvent>(linkageName, found_.value(linkageName)));
}

}  // namespace caldmere
