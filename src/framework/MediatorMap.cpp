#include "framework/MediatorMap.h"

#include "platform/ErrorBarrier.h"
#include "platform/TypeName.h"

#include <QCoreApplication>
#include <QTimer>

namespace caldmere {
namespace {

// Mediators that were let go of, released on the next turn of the loop. What is still waiting when
// the application object goes is released first thing in its destructor: Qt then discards the
// events still queued while holding their lock, and releasing a mediator may post events itself.
std::vector<std::shared_ptr<Mediator>>& waitingRelease() {
    static std::vector<std::shared_ptr<Mediator>> waiting;
    return waiting;
}

void releaseWaiting() {
    std::vector<std::shared_ptr<Mediator>> going;
    going.swap(waitingRelease());
    going.clear();
}

void releaseLater(std::shared_ptr<Mediator> mediator) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;  // no loop to wait for: it goes now
    static QCoreApplication* routineFor = nullptr;
    if (routineFor != application) {
        qAddPostRoutine(releaseWaiting);
        routineFor = application;
    }
    waitingRelease().push_back(std::move(mediator));
    if (waitingRelease().size() == 1) QTimer::singleShot(0, application, guarded(releaseWaiting));
}

}  // namespace

MediatorMap::MediatorMap(Injector& injector) : injector_(injector) {}

MediatorMap::~MediatorMap() {
    watcher_.reset();
    for (auto& [view, mediators] : held_)
        for (auto& each : mediators) each.mediator->destroy();
}

std::shared_ptr<Mediator> MediatorMap::makeMediator(QObject* view, Factory factory) {
    Injector::Offer offer(nullptr, view);
    auto mediator = factory(injector_);
    return mediator;
}

void MediatorMap::hold(QObject* view, std::type_index type, std::shared_ptr<Mediator> mediator, bool removeWithView) {
    auto [entry, fresh] = held_.try_emplace(view);
    if (fresh) connectGuarded(view, &QObject::destroyed, watcher_.get(), [this, view] { release(view, true); });
    entry->second.push_back(Held{type, mediator, removeWithView});
    mediator->initialize();
}

std::vector<MediatorMap::Listed> MediatorMap::rows() const {
    std::vector<Listed> listed;
    for (const Row& row : rows_)
        listed.push_back(Listed{shortTypeName(row.view), shortTypeName(row.mediator), row.removeWithView});
    return listed;
}

void MediatorMap::viewAdded(QObject* view) {
    if (!view) return;
    for (const Row& row : std::vector<Row>(rows_)) {
        if (!row.matches(view)) continue;
        auto found = held_.find(view);
        if (found != held_.end() && std::any_of(found->second.begin(), found->second.end(),
                                                [&](const Held& held) { return held.type == row.mediator; }))
            continue;
        hold(view, row.mediator, makeMediator(view, row.factory), row.removeWithView);
    }
}

void MediatorMap::viewRemoved(QObject* view) { release(view, false); }

void MediatorMap::release(QObject* view, bool all) {
    auto found = held_.find(view);
    if (found == held_.end()) return;
    std::vector<Held> going;
    auto& mediators = found->second;
    for (auto it = mediators.begin(); it != mediators.end();) {
        if (all || it->removeWithView) {
            going.push_back(std::move(*it));
            it = mediators.erase(it);
        } else {
            ++it;
        }
    }
    if (mediators.empty()) {
        held_.erase(found);
        QObject::disconnect(view, &QObject::destroyed, watcher_.get(), nullptr);
    }
    for (auto& each : going) retire(std::move(each.mediator));
}

void MediatorMap::retire(std::shared_ptr<Mediator> mediator) {
    mediator->destroy();
    mediator->removeListeners();
    // The mediator may be in the middle of its own handler: let it go on the next turn of the loop.
    releaseLater(std::move(mediator));
}

void MediatorMap::mediateTree(QObject* root) {
    if (!root) return;
    viewAdded(root);
    for (QObject* child : root->findChildren<QObject*>()) viewAdded(child);
}

int MediatorMap::mediatorCount() const {
    int count = 0;
    for (const auto& [view, mediators] : held_) count += static_cast<int>(mediators.size());
    return count;
}

}  // namespace caldmere
