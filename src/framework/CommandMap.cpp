/*
 * Turns bus events into commands that are made, run and dropped. The first row of a type
 * subscribes fire(), and removing the last one erases the entry that holds the subscription.
 * fire() walks a copy of the rows, so a command may map or unmap meanwhile; the shared alive flag
 * carries a removal into that copy.
 */
#include "framework/CommandMap.h"

#include "platform/TypeName.h"

#include <algorithm>

namespace caldmere {

CommandMap::CommandMap(Bus& bus, Injector& injector) : bus_(bus), injector_(injector) {}
CommandMap::~CommandMap() = default;

void CommandMap::addRow(const QString& type, std::type_index command, std::optional<std::type_index> eventClass,
                        bool once, Factory factory) {
    auto& entry = rows_[type];
    if (!entry) {
        entry = std::make_shared<Rows>();
        entry->subscription = bus_.on(
            type, [this](const EventPtr& event) { fire(event); }, Bus::Tier::Commands);
    }
    // The number runs across types, so rowsInWriteOrder() can merge them. Duplicates are kept: a
    // command mapped twice runs twice.
    entry->rows.push_back(Row{command, eventClass, once, factory, std::make_shared<bool>(true), ++writes_});
}

void CommandMap::removeRow(const QString& type, std::type_index command, std::optional<std::type_index> eventClass) {
    auto found = rows_.find(type);
    if (found == rows_.end()) return;
    auto& rows = found.value()->rows;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        // One call takes out one row. The flag is cleared too, as a running fire() learns of the
        // removal only through it.
        if (it->command == command && it->eventClass == eventClass) {
            *it->alive = false;
            rows.erase(it);
            break;
        }
    }
    if (rows.empty()) rows_.erase(found);
}

int CommandMap::findRow(const QString& type, std::type_index command) const {
    auto found = rows_.constFind(type);
    if (found == rows_.constEnd()) return -1;
    const auto& rows = found.value()->rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].command == command) return static_cast<int>(i);
    return -1;
}

int CommandMap::rowCount(const QString& type) const {
    auto found = rows_.constFind(type);
    return found == rows_.constEnd() ? 0 : static_cast<int>(found.value()->rows.size());
}

QStringList CommandMap::mappedTypes() const { return rows_.keys(); }

std::vector<CommandMap::Listed> CommandMap::rowsInWriteOrder() const {
    std::vector<std::pair<quint64, Listed>> all;
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it)
        for (const Row& row : it.value()->rows)
            all.push_back({row.written, Listed{it.key(), shortTypeName(row.command), row.once}});
    // Hash order is arbitrary: with rows 1 and 3 under one type and 2 under another, this restores
    // 1, 2, 3.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Listed> listed;
    for (auto& each : all) listed.push_back(std::move(each.second));
    return listed;
}

void CommandMap::fire(const EventPtr& event) {
    auto found = rows_.constFind(event->type());
    if (found == rows_.constEnd()) return;
    const auto keepRows = found.value();  // rows written or removed meanwhile do not disturb this walk
    const std::vector<Row> snapshot = keepRows->rows;
    for (const Row& row : snapshot) {
        if (!*row.alive) continue;
        if (row.eventClass && *row.eventClass != std::type_index(typeid(*event))) continue;
        // Removed before it runs, so a command that dispatches the same type again does not set
        // off its own once-row.
        if (row.once) removeRow(event->type(), row.command, row.eventClass);
        std::shared_ptr<Command> command;
        {
            // The offer lasts only while the command is made and its members are filled; execute()
            // runs after it has ended.
            Injector::Offer offer(event, nullptr);
            command = row.factory(injector_);
        }
        command->execute();
    }
}

}  // namespace caldmere
