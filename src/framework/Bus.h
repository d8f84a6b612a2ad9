#pragma once
// Our event bus: synchronous and re-entrant. Listeners of a type run in order of registration,
// command rows before every other listener. A dispatch walks a snapshot, so listeners added during
// it wait for the next one, and listeners removed during it are skipped.

#include "framework/Event.h"

#include <QHash>
#include <functional>
#include <memory>
#include <vector>

namespace caldmere {

class Bus;

// Keeps a listener registered for as long as it lives.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset();
    explicit operator bool() const { return static_cast<bool>(alive_); }

private:
    friend class Bus;
    explicit Subscription(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {}
    std::shared_ptr<bool> alive_;
};

class Bus {
public:
    using Listener = std::function<void(const EventPtr&)>;
    enum class Tier { Commands = 0, Listeners = 1 };

    Bus();
    ~Bus();
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    [[nodiscard]] Subscription on(const QString& type, Listener listener, Tier tier = Tier::Listeners);

    // Typed listener: runs only for events of class E (or derived from it).
    template <class E>
    [[nodiscard]] Subscription on(const QString& type, std::function<void(const std::shared_ptr<E>&)> listener) {
        return on(type, [listener = std::move(listener)](const EventPtr& event) {
            if (auto typed = std::dynamic_pointer_cast<E>(event)) listener(typed);
        });
    }

    void dispatch(const EventPtr& event);
    template <class E, class... Args>
    std::shared_ptr<E> dispatchNew(Args&&... args) {
        auto event = std::make_shared<E>(std::forward<Args>(args)...);
        dispatch(event);
        return event;
    }

    bool hasListener(const QString& type) const;
    int depth() const { return depth_; }

    // Set when the context that owns the bus is torn down: a command still waiting for a reply or a
    // timer then finds its models and services gone, and must not run on.
    void close() { closed_ = true; }
    bool closed() const { return closed_; }

private:
    struct Entry {
        Tier tier;
        quint64 order;
        std::shared_ptr<bool> alive;
        std::shared_ptr<Listener> listener;
    };
    QHash<QString, std::vector<Entry>> listeners_;
    quint64 nextOrder_ = 0;
    int depth_ = 0;
    bool closed_ = false;
};

}  // namespace caldmere
