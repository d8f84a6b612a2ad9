#pragma once
// The answer to a request for a symbol: its type is "SymbolEvent::" and the linkage name, so each
// requester listens for the names it asked for.

#include "framework/Event.h"

#include <memory>

namespace caldmere {

class SymbolDefinition;

class SymbolEvent : public Cloneable<SymbolEvent, Event> {
public:
    static inline const QString prefix = QStringLiteral("SymbolEvent::");
    static QString getType(const QString& linkageName) { return prefix + linkageName; }

    SymbolEvent(QString linkageName, std::shared_ptr<const SymbolDefinition> definition)
        : Cloneable(getType(linkageName)), linkageName(std::move(linkageName)), definition(std::move(definition)) {}

    QString linkageName;
    std::shared_ptr<const SymbolDefinition> definition;
};

}  // namespace caldmere
