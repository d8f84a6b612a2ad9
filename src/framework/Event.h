#pragma once
// The base of everything that travels on a bus: a type string and whatever the subclass carries.
// Events are shared and mutable, because senders read back flags that receivers set.

#include <QString>
#include <memory>

namespace caldmere {

class Event {
public:
    explicit Event(QString type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    const QString& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Cancelling only marks the event; the sender decides what that means.
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // A copy of the same class, for passing an event on unchanged.
    virtual std::shared_ptr<Event> clone() const { return std::make_shared<Event>(*this); }

private:
    QString type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
};

using EventPtr = std::shared_ptr<Event>;

// Gives a subclass its clone() in one line: class CardEvent : public Cloneable<CardEvent, AbstractEvent>.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace caldmere
