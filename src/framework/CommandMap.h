#pragma once
// Rows from an event type to a command class. Each dispatch of the type makes a new command of
// every row, in the order the rows were written, injects it with the event and runs it.

#include "framework/Command.h"

#include <QHash>
#include <optional>

namespace caldmere {

class CommandMap {
public:
    CommandMap(Bus& bus, Injector& injector);
    ~CommandMap();

    // A row for any event of this type; a once-row is removed when it first fires.
    template <class C>
    void map(const QString& type, bool once = false) {
        addRow(type, typeid(C), std::nullopt, once, &makeCommand<C>);
    }
    // A row that fires only for events of exactly class E.
    template <class C, class E>
    void mapForClass(const QString& type, bool once = false) {
        addRow(type, typeid(C), std::type_index(typeid(E)), once, &makeCommand<C>);
    }
    template <class C>
    void unmap(const QString& type) {
        removeRow(type, typeid(C), std::nullopt);
    }
    template <class C, class E>
    void unmapForClass(const QString& type) {
        removeRow(type, typeid(C), std::type_index(typeid(E)));
    }
    template <class C>
    bool hasRow(const QString& type) const {
        return findRow(type, typeid(C)) >= 0;
    }
    int rowCount(const QString& type) const;
    // Every type with at least one row, in no particular order.
    QStringList mappedTypes() const;
    // Every row as it stands, in the order the rows were written.
    struct Listed {
        QString type;
        QString command;  // the command's short class name
        bool once;
        bool operator==(const Listed&) const = default;
    };
    std::vector<Listed> rowsInWriteOrder() const;

private:
    using Factory = std::shared_ptr<Command> (*)(Injector&);
    template <class C>
    static std::shared_ptr<Command> makeCommand(Injector& injector) {
        static_assert(std::is_base_of_v<Command, C>, "a command row needs a Command");
        return injector.make<C>();
    }
    struct Row {
        std::type_index command;
        std::optional<std::type_index> eventClass;
        bool once;
        Factory factory;
        std::shared_ptr<bool> alive;
        quint64 written;
    };
    struct Rows {
        std::vector<Row> rows;
        Subscription subscription;
    };

    void addRow(const QString& type, std::type_index command, std::optional<std::type_index> eventClass, bool once,
                Factory factory);
    void removeRow(const QString& type, std::type_index command, std::optional<std::type_index> eventClass);
    int findRow(const QString& type, std::type_index command) const;
    void fire(const EventPtr& event);

    Bus& bus_;
    Injector& injector_;
    QHash<QString, std::shared_ptr<Rows>> rows_;
    quint64 writes_ = 0;
};

}  // namespace caldmere
