#pragma once
// The table of (service, method) handlers. Each service has one file in services/ with an add
// function; a new method is one row there plus its function:
//
//     table.add(Service, QStringLiteral("getLevels"), getLevels);
//
// where `Json getLevels(CallContext& context)` returns the whole reply (reply::ok, reply::failure,
// reply::refusal, or reply::none() for a call that is never answered).

#include "devserver/lib/Json.h"

#include <functional>
#include <map>
#include <vector>

namespace caldmere::devserver {

class CallContext;
using Handler = std::function<Json(CallContext&)>;

enum class Access {
    Public,  // answered without a session (login and the account look-up)
    Player,  // needs the session of a signed-in player
};

class HandlerTable {
public:
    struct Entry {
        Handler handler;
        Access access;
    };

    // A later row for the same method replaces the earlier one.
    void add(const QString& service, const QString& method, Handler handler, Access access = Access::Player);
    const Entry* find(const QString& service, const QString& method) const;
    // Every (service, method) answered, in name order.
    std::vector<std::pair<QString, QString>> methods() const;

private:
    std::map<std::pair<QString, QString>, Entry> entries_;
};

}  // namespace caldmere::devserver
