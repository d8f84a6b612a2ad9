#pragma once
// Dependency injection by contract. A member `Inject<IProfileModel> profileModel;` is filled while
// its owner is made, from the injector that makes it (or the application's, for objects that Qt
// makes), so no class writes constructor boilerplate. Singletons are made on first request; an
// object with a `postConstruct()` has it called once its members are filled.

#include "framework/Event.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace caldmere {

class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Injector {
public:
    Injector();
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    // One instance of Impl, made on first request of I.
    template <class I, class Impl = I>
    void mapSingleton() {
        static_assert(std::is_base_of_v<I, Impl>);
        addMapping(typeid(I), typeid(Impl), true, [](Injector& injector) {
            return std::static_pointer_cast<void>(std::shared_ptr<I>(injector.make<Impl>()));
        });
    }

    // A new Impl for each request of I.
    template <class I, class Impl = I>
    void mapClass() {
        static_assert(std::is_base_of_v<I, Impl>);
        addMapping(typeid(I), typeid(Impl), false, [](Injector& injector) {
            return std::static_pointer_cast<void>(std::shared_ptr<I>(injector.make<Impl>()));
        });
    }

    // An object made elsewhere.
    template <class I>
    void mapValue(std::shared_ptr<I> value) {
        addValue(typeid(I), std::static_pointer_cast<void>(std::move(value)));
    }

    // I answers with whatever Existing answers (one object behind two contracts).
    template <class I, class Existing>
    void mapAlias() {
        static_assert(std::is_base_of_v<I, Existing>);
        addMapping(typeid(I), typeid(Existing), false, [](Injector& injector) {
            return std::static_pointer_cast<void>(std::shared_ptr<I>(injector.get<Existing>()));
        });
    }

    template <class I>
    void unmap() {
        mappings_.erase(typeid(I));
    }

    // Every mapping made, in order, by short class names (a value is listed under its own key).
    struct Written {
        QString key;
        QString impl;
        bool singleton;
        bool operator==(const Written&) const = default;
    };
    std::vector<Written> written() const;

    template <class I>
    bool hasMapping() const {
        return mappings_.count(typeid(I)) != 0;
    }

    // The object mapped to I, or null when nothing is.
    template <class I>
    std::shared_ptr<I> find() {
        return hasMapping<I>() ? get<I>() : nullptr;
    }

    // The object mapped to I; throws InjectionError when nothing is.
    template <class I>
    std::shared_ptr<I> get() {
        return std::static_pointer_cast<I>(resolve(typeid(I)));
    }

    // A new T, mapped or not, with its members injected.
    template <class T>
    std::shared_ptr<T> make() {
        Scope scope(*this);
        Making making(*this, typeid(T));
        auto object = std::make_shared<T>();
        if constexpr (requires(T & t) { t.postConstruct(); }) object->postConstruct();
        return object;
    }

    // The injector that fills members being constructed now: the innermost scope, else the default.
    static Injector* current();
    static Injector& require();
    static void setDefault(Injector* injector);

    // Makes this injector the current one for a stretch of code.
    class Scope {
    public:
        explicit Scope(Injector& injector);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Injector* previous_;
    };

    // What a command or mediator is being made for; InjectEvent and InjectView read these.
    class Offer {
    public:
        Offer(EventPtr event, QObject* view);
        ~Offer();
        Offer(const Offer&) = delete;
        Offer& operator=(const Offer&) = delete;
        static const EventPtr& event();
        static QObject* view();

    private:
        EventPtr previousEvent_;
        QObject* previousView_;
    };

private:
    struct Mapping {
        std::type_index impl;
        bool singleton;
        std::function<std::shared_ptr<void>(Injector&)> factory;
        std::shared_ptr<void> instance;
    };
    class Making {
    public:
        Making(Injector& injector, std::type_index type);
        ~Making();

    private:
        Injector& injector_;
    };

    void addMapping(std::type_index key, std::type_index impl, bool singleton,
                    std::function<std::shared_ptr<void>(Injector&)> factory);
    void addValue(std::type_index key, std::shared_ptr<void> value);
    std::shared_ptr<void> resolve(std::type_index key);

    std::unordered_map<std::type_index, Mapping> mappings_;
    std::vector<std::type_index> making_;
    struct Order {
        std::type_index key;
        std::type_index impl;
        bool singleton;
    };
    std::vector<Order> order_;
};

// The object that `injector` (by default the current one) maps to T, or null: for a collaborator
// that a build, an edition or a test may leave out.
template <class T>
std::shared_ptr<T> findMapped(Injector* injector = Injector::current()) {
    return injector ? injector->find<T>() : nullptr;
}

// A member filled from the current injector when its owner is made.
template <class T>
class Inject {
public:
    Inject() : object_(Injector::require().get<T>()) {}
    explicit Inject(std::shared_ptr<T> object) : object_(std::move(object)) {}

    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }
    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }

private:
    std::shared_ptr<T> object_;
};

// The object mapped to T, or empty when nothing is: for a collaborator that a build or an edition
// may leave out. Test it before use.
template <class T>
class InjectOptional {
public:
    InjectOptional() {
        Injector& injector = Injector::require();
        if (injector.hasMapping<T>()) object_ = injector.get<T>();
    }
    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }
    T* get() const { return object_.get(); }
    explicit operator bool() const { return static_cast<bool>(object_); }

private:
    std::shared_ptr<T> object_;
};

// The event that started a command, when it is of class E; empty otherwise.
template <class E>
class InjectEvent {
public:
    InjectEvent() : event_(std::dynamic_pointer_cast<E>(Injector::Offer::event())) {}
    E* operator->() const { return event_.get(); }
    E& operator*() const { return *event_; }
    explicit operator bool() const { return static_cast<bool>(event_); }
    const std::shared_ptr<E>& shared() const { return event_; }

private:
    std::shared_ptr<E> event_;
};

// The view a mediator is made for, held weakly: it reads as empty once the view is gone.
template <class V>
class InjectView {
public:
    InjectView() : object_(Injector::Offer::view()), view_(dynamic_cast<V*>(Injector::Offer::view())) {}
    V* get() const { return object_ ? view_ : nullptr; }
    V* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QObject> object_;
    V* view_;
};

}  // namespace caldmere
