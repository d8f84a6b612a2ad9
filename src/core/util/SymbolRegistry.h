#pragma once
// The registry of loaded symbol libraries. A request for a name is answered as soon as a
// registered library holds it, even when the request comes before the package has loaded. A
// requester stays registered after an answer and hears every later answer for that name (when
// another requester asks, say) until it removes its request: it either removes it in its handler
// or ignores the answers after the first. Answers arrive before the call that caused them returns.

#include "core/events/SymbolEvent.h"
#include "core/util/SymbolLibrary.h"

#include <QSet>
#include <map>

namespace caldmere {

class SymbolRegistry {
public:
    using Listener = std::function<void(const std::shared_ptr<SymbolEvent>&)>;
    // Who asks: the requester's address identifies it for registration and removal. A requester
    // removes its requests before it goes, since a listener left behind hears later answers.
    using Requester = const void*;

    virtual ~SymbolRegistry() = default;
    // Appends the library (callers test isRegistered first) and answers the pending names it holds.
    virtual void addSymbolLibrary(SymbolLibraryPtr library) = 0;
    virtual bool isRegistered(const SymbolLibraryPtr& library) const = 0;
    // An empty name is ignored; asking twice for one name changes nothing.
    virtual void requestDefinition(const QString& linkageName, Requester requester, Listener listener) = 0;
    virtual void removeRequest(const QString& linkageName, Requester requester) = 0;
};

class SymbolRegistryImpl : public SymbolRegistry {
public:
    void addSymbolLibrary(SymbolLibraryPtr library) override;
    bool isRegistered(const SymbolLibraryPtr& library) const override;
    void requestDefinition(const QString& linkageName, Requester requester, Listener listener) override;
    void removeRequest(const QString& linkageName, Requester requester) override;

    // Stores a definition under the name (replacing an earlier one) and answers the name.
    void addDefinition(const QString& linkageName, SymbolDefinitionPtr definition);

    bool isPending(const QString& linkageName) const { return pending_.contains(linkageName); }

private:
    bool find(const QString& linkageName);
    void answer(const QString& linkageName);

    std::vector<SymbolLibraryPtr> libraries_;
    QHash<QString, SymbolDefinitionPtr> found_;
    QStringList pending_;  // in the order asked
    std::map<std::pair<QString, Requester>, Subscription> requests_;
    Bus answers_;
};

}  // namespace caldmere
