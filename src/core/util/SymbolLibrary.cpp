/*
 * Looks up symbols by linkage name in a definition space that several libraries may share, and
 * makes instances of them. getSprite and getMovieClip rest on getInstance, and that on
 * getDefinition, so all of them give null until setLoader has run.
 */
#include "core/util/SymbolLibrary.h"

#include "core/models/AbstractModel.h"
#include "platform/Clock.h"

#include <QQuickItem>

namespace caldmere {

bool DefinitionSpace::define(SymbolDefinitionPtr definition) {
    if (!definition || definitions_.contains(definition->linkageName())) return false;
    definitions_.insert(definition->linkageName(), std::move(definition));
    return true;
}

SymbolLibrary::SymbolLibrary(const Clock& clock) : name_(QString::number(clock.date().date().day())) {}

void SymbolLibrary::setName(const QString& name) {
    if (name == name_) return;
    const QString old = std::exchange(name_, name);
    bindings_.dispatch(std::make_shared<PropertyChangeEvent>(QStringLiteral("name"), old, name_));
}

SymbolDefinitionPtr SymbolLibrary::getDefinition(const QString& linkageName) {
    if (!loaded_ || !info_.applicationDomain) return nullptr;
    if (auto cached = cache_.value(linkageName)) return cached;
    SymbolDefinitionPtr found = info_.applicationDomain->find(linkageName);
    // A miss is not cached, since a package loaded later into the shared space may still define
    // the name.
    if (found) cache_.insert(linkageName, found);
    return found;
}

QObject* SymbolLibrary::getInstance(const QString& linkageName) {
    auto definition = getDefinition(linkageName);
    return definition ? definition->create() : nullptr;
}

QQuickItem* SymbolLibrary::getSprite(const QString& linkageName) {
    QObject* made = getInstance(linkageName);
    if (auto item = qobject_cast<QQuickItem*>(made)) return item;
    // An instance of the wrong kind has no other owner yet, so it is freed here; for a null one
    // delete does nothing.
    delete made;
    return nullptr;
}

QQuickItem* SymbolLibrary::getMovieClip(const QString& linkageName) {
    QObject* made = getInstance(linkageName);
    auto item = qobject_cast<QQuickItem*>(made);
    if (item && dynamic_cast<IAnimationClip*>(item)) return item;
    delete made;
    return nullptr;
}

void SymbolLibrary::setLoader(const LoaderInfo& info) {
    info_ = info;
    loaded_ = true;
    // Cached definitions may come from the previous package's space.
    cache_.clear();
    // content is a QPointer, so a root object already destroyed reads as null and this step is
    // skipped.
    if (auto clip = dynamic_cast<IAnimationClip*>(info_.content.data())) {
        clip->removeChildren();
        clip->stop();
    }
    // Sent last, so listeners find the library loaded and its root clip stopped.
    bindings_.dispatch(std::make_shared<PropertyChangeEvent>(QStringLiteral("loader"), QVariant(), info_.url));
}

}  // namespace caldmere
