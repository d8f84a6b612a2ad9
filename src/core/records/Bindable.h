#pragma once
// Records and value objects that views bind to announce each change of a field on a channel of
// their own, never on the bus: a notice naming the field with its old and new value, sent after
// the store. The channel is made when the first listener comes, so a record nobody watches costs
// nothing.

#include "core/models/AbstractModel.h"
#include "framework/Bus.h"

#include <QVariant>
#include <memory>

namespace caldmere {

class Bindable {
public:
    Bindable() = default;
    Bindable(const Bindable&) = delete;
    Bindable& operator=(const Bindable&) = delete;
    virtual ~Bindable() = default;

    // The operations of an event dispatcher; dropping the subscription removes the listener.
    [[nodiscard]] Subscription addEventListener(const QString& type, Bus::Listener listener) {
        if (!channel_) channel_ = std::make_unique<Bus>();
        return channel_->on(type, std::move(listener));
    }
    void dispatchEvent(const EventPtr& event) {
        if (channel_) channel_->dispatch(event);
    }
    bool hasEventListener(const QString& type) const { return channel_ && channel_->hasListener(type); }
    bool willTrigger(const QString& type) const { return hasEventListener(type); }

    // Every property-change notice, whatever field it names.
    [[nodiscard]] Subscription onPropertyChange(std::function<void(const PropertyChangeEvent&)> listener) {
        return addEventListener(PropertyChangeEvent::PROPERTY_CHANGE,
                                [listener = std::move(listener)](const EventPtr& e) {
                                    if (auto change = std::dynamic_pointer_cast<PropertyChangeEvent>(e))
                                        listener(*change);
                                });
    }

protected:
    // Stores the value; an equal value changes nothing, a new one sends its notice.
    template <class T>
    bool writeBindable(T& field, const T& value, const QString& property) {
        if (field == value) return false;
        const T old = field;
        field = value;
        announce(property, QVariant::fromValue(old), QVariant::fromValue(value));
        return true;
    }

    // A notice sent whatever the values; only when someone listens.
    void announce(const QString& property, const QVariant& oldValue, const QVariant& newValue) {
        if (!hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE)) return;
        channel_->dispatch(std::make_shared<PropertyChangeEvent>(property, oldValue, newValue));
    }

private:
    std::unique_ptr<Bus> channel_;
};

}  // namespace caldmere
