#include "devserver/lib/HandlerTable.h"

namespace caldmere::devserver {

void HandlerTable::add(const QString& service, const QString& method, Handler handler, Access access) {
    entries_[{service, method}] = Entry{std::move(handler), access};
}

const HandlerTable::Entry* HandlerTable::find(const QString& service, const QString& method) const {
    const auto it = entries_.find({service, method});
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::pair<QString, QString>> HandlerTable::methods() const {
    std::vector<std::pair<QString, QString>> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

}  // namespace caldmere::devserver
