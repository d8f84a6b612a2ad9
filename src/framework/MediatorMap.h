#pragma once
// Rows from a view class (or a base or interface of it) to a mediator class. A view that has
// finished its creation and joined the window gets one mediator per matching row; the mediator is
// destroyed when the view leaves, unless its row keeps it.

#include "framework/Mediator.h"

#include <QObject>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace caldmere {

class MediatorMap {
public:
    explicit MediatorMap(Injector& injector);
    ~MediatorMap();

    template <class V, class M>
    void map(bool removeWithView = true) {
        static_assert(std::is_base_of_v<Mediator, M>);
        rows_.push_back(Row{typeid(V), typeid(M), [](QObject* view) { return dynamic_cast<V*>(view) != nullptr; },
                            [](Injector& injector) { return std::static_pointer_cast<Mediator>(injector.make<M>()); },
                            removeWithView});
    }
    // A row whose view class is known only at run time (a class looked up by name): its type and
    // the test that tells its instances, subclasses included.
    template <class M>
    void map(std::type_index view, bool (*matches)(QObject*), bool removeWithView = true) {
        static_assert(std::is_base_of_v<Mediator, M>);
        rows_.push_back(Row{view, typeid(M), matches,
                            [](Injector& injector) { return std::static_pointer_cast<Mediator>(injector.make<M>()); },
                            removeWithView});
    }
    template <class V, class M>
    void unmap() {
        std::erase_if(rows_, [](const Row& row) { return row.view == typeid(V) && row.mediator == typeid(M); });
    }
    template <class V>
    bool hasRowFor() const {
        return std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.view == typeid(V); });
    }

    // Every row, in the order written: view class, mediator class (short names), and whether the
    // mediator goes with its view.
    struct Listed {
        QString view;
        QString mediator;
        bool removeWithView;
        bool operator==(const Listed&) const = default;
    };
    std::vector<Listed> rows() const;

    // A view is ready: mediate it by every matching row that has not yet done so.
    void viewAdded(QObject* view);
    // A view left the window: destroy the mediators whose rows go with it.
    void viewRemoved(QObject* view);
    // Mediates a view now, whatever its rows say (a configuration mediating a view itself); with
    // removeWithView the mediator goes at the view's viewRemoved(), as a row's would.
    template <class M>
    std::shared_ptr<M> mediate(QObject* view, bool removeWithView = false) {
        auto mediator = makeMediator(
            view, [](Injector& injector) { return std::static_pointer_cast<Mediator>(injector.make<M>()); });
        hold(view, typeid(M), mediator, removeWithView);
        return std::static_pointer_cast<M>(mediator);
    }
    // Mediates every ready view below root, as at the end of configuration.
    void mediateTree(QObject* root);

    template <class M>
    std::shared_ptr<M> mediatorOf(QObject* view) const {
        auto found = held_.find(view);
        if (found == held_.end()) return nullptr;
        for (const auto& each : found->second)
            if (each.type == typeid(M)) return std::static_pointer_cast<M>(each.mediator);
        return nullptr;
    }
    int mediatorCount() const;

private:
    using Factory = std::shared_ptr<Mediator> (*)(Injector&);
    struct Row {
        std::type_index view;
        std::type_index mediator;
        bool (*matches)(QObject*);
        Factory factory;
        bool removeWithView;
    };
    struct Held {
        std::type_index type;
        std::shared_ptr<Mediator> mediator;
        bool removeWithView;
    };

    std::shared_ptr<Mediator> makeMediator(QObject* view, Factory factory);
    void hold(QObject* view, std::type_index type, std::shared_ptr<Mediator> mediator, bool removeWithView);
    void release(QObject* view, bool all);
    void retire(std::shared_ptr<Mediator> mediator);

    Injector& injector_;
    std::vector<Row> rows_;
    std::unordered_map<QObject*, std::vector<Held>> held_;
    // The receiver of the held views' destroyed(): when it goes, a view that outlives the map (one
    // whose deletion is still queued) no longer calls into it.
    std::unique_ptr<QObject> watcher_ = std::make_unique<QObject>();
};

}  // namespace caldmere
