/*
 * Keeps a set of live QObjects by hooking Qt's own creation and destruction callbacks, then counts
 * them by class or by QML file. Objects made before the start are not in the set. One mutex guards
 * it, since objects may come and go on several threads.
 */
#include "support/LiveObjects.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

extern quintptr qtHookData[];

namespace caldmere::testing {

namespace {

// Positions in Qt's hook table, which must match the Qt in use.
enum { AddQObject = 3, RemoveQObject = 4 };

std::mutex& mutex() {
    static std::mutex m;
    return m;
}
// Never destroyed: objects still go after the end of main().
std::unordered_set<QObject*>& live() {
    static auto* set = new std::unordered_set<QObject*>;
    return *set;
}
// Runs inside the QObject constructor, before the derived class exists, so only the pointer is
// kept and the class name is read when counting.
void added(QObject* object) {
    std::lock_guard lock(mutex());
    live().insert(object);
}
void removed(QObject* object) {
    std::lock_guard lock(mutex());
    live().erase(object);
}

}  // namespace

void LiveObjects::start() {
    if (running()) return;
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

bool LiveObjects::running() { return qtHookData[AddQObject] == reinterpret_cast<quintptr>(&added); }

long LiveObjects::total() {
    std::lock_guard lock(mutex());
    return static_cast<long>(live().size());
}

std::map<std::string, long> LiveObjects::byClass() {
    std::map<std::string, long> counts;
    std::lock_guard lock(mutex());
    for (QObject* object : live()) ++counts[object->metaObject()->className()];
    return counts;
}

std::vector<std::pair<long, QString>> LiveObjects::filesOf(const std::string& className) {
    std::vector<QObject*> objects;
    {
        std::lock_guard lock(mutex());
        for (QObject* object : live())
            if (className == object->metaObject()->className()) objects.push_back(object);
    }
    std::map<QString, long> byFile;
    // Objects without a QML context are left out, so these counts may add up to less than the
    // class total.
    for (QObject* object : objects)
        if (QQmlContext* context = qmlContext(object)) ++byFile[context->baseUrl().fileName()];
    std::vector<std::pair<long, QString>> files;
    for (const auto& [file, count] : byFile) files.emplace_back(count, file);
    // Sorting through reverse iterators puts the largest count first: 2 and 5 come out as 5, 2.
    std::sort(files.rbegin(), files.rend());
    return files;
}

}  // namespace caldmere::testing
