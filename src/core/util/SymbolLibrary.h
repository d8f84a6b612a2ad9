#pragma once
// Symbol libraries. A loaded package is a set of named definitions, each a factory of one picture,
// animation or sound; views ask a library for a definition by its linkage name ("BLoginPopUp") and
// make instances of it. Every package is loaded into one definition space shared with the
// application, so once its own package is in, a library finds a name that any loaded package
// defines; when two packages define one name, the one loaded first stays.

#include "framework/Bus.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class QQuickItem;

namespace caldmere {

class Clock;

class SymbolDefinition {
public:
    // Makes a new instance; the caller owns it.
    using Factory = std::function<QObject*()>;
    SymbolDefinition(QString linkageName, Factory factory)
        : linkageName_(std::move(linkageName)), factory_(std::move(factory)) {}

    const QString& linkageName() const { return linkageName_; }
    QObject* create() const { return factory_ ? factory_() : nullptr; }

private:
    QString linkageName_;
    Factory factory_;
};
using SymbolDefinitionPtr = std::shared_ptr<const SymbolDefinition>;

// The shared space packages are loaded into: one index from linkage name to definition.
class DefinitionSpace {
public:
    // Adds a definition unless its name is taken; the definition loaded first stays.
    bool define(SymbolDefinitionPtr definition);
    SymbolDefinitionPtr find(const QString& linkageName) const { return definitions_.value(linkageName); }
    int size() const { return int(definitions_.size()); }

private:
    QHash<QString, SymbolDefinitionPtr> definitions_;
};

// What an animation clip offers the library that takes its package: a package's own root clip is
// emptied and stopped so that its timeline neither shows nor plays.
class IAnimationClip {
public:
    virtual ~IAnimationClip() = default;
    virtual void removeChildren() = 0;
    virtual void stop() = 0;
};

// What the loader of a package leaves once it has loaded.
struct LoaderInfo {
    QString url;
    std::shared_ptr<DefinitionSpace> applicationDomain;
    QPointer<QObject> content;  // the package's root object, owned by its loader
};

class SymbolLibrary {
public:
    explicit SymbolLibrary(QString name) : name_(std::move(name)) {}
    // A library made without a name is named by the day of the month (UTC).
    explicit SymbolLibrary(const Clock& clock);
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // Names serve the log only.
    const QString& name() const { return name_; }
    void setName(const QString& name);

    // None before the library's own package is loaded, and for a name its space does not hold.
    SymbolDefinitionPtr getDefinition(const QString& linkageName);
    SymbolDefinitionPtr operator[](const QString& linkageName) { return getDefinition(linkageName); }
    bool hasDefinition(const QString& linkageName) { return getDefinition(linkageName) != nullptr; }
    // A new instance of the definition (the caller owns it), or null.
    QObject* getInstance(const QString& linkageName);
    // The instance when it is a display container; the clip twin wants an animation clip.
    QQuickItem* getSprite(const QString& linkageName);
    QQuickItem* getMovieClip(const QString& linkageName);

    // Hands the library its package once loaded: the library answers from then on.
    void setLoader(const LoaderInfo& info);
    const LoaderInfo* loaderInfo() const { return loaded_ ? &info_ : nullptr; }
    std::shared_ptr<DefinitionSpace> applicationDomain() const { return loaded_ ? info_.applicationDomain : nullptr; }

    // Binding notices ("name", "loader").
    Bus& bindings() { return bindings_; }

private:
    QString name_;
    LoaderInfo info_;
    bool loaded_ = false;
    QHash<QString, SymbolDefinitionPtr> cache_;
    Bus bindings_;
};

using SymbolLibraryPtr = std::shared_ptr<SymbolLibrary>;

}  // namespace caldmere
