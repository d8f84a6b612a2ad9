#pragma once
// The base of most bus events: a type string and one untyped data value. It bubbles and can be
// cancelled. A family adds its type strings as constants and, where needed, typed fields:
//
//     class CardEvent : public Cloneable<CardEvent, AbstractEvent> {
//     public:
//         static inline const QString BUY = QStringLiteral("CardEvent::buy");
//         using Cloneable::Cloneable;
//     };

#include "framework/Event.h"

#include <any>

namespace caldmere {

// The contract of a bus event with a payload.
class IBingoEvent {
public:
    virtual ~IBingoEvent() = default;
    virtual const QString& eventType() const = 0;
    virtual const std::any& data() const = 0;
    virtual void setData(std::any data) = 0;
};

class AbstractEvent : public Event, public IBingoEvent {
public:
    explicit AbstractEvent(QString type, std::any data = {})
        : Event(std::move(type), true, true), data_(std::move(data)) {}

    const QString& eventType() const override { return type(); }
    const std::any& data() const override { return data_; }
    void setData(std::any data) override { data_ = std::move(data); }
    bool hasData() const { return data_.has_value(); }

    // The payload as T, or null when it is none or of another type.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }

private:
    std::any data_;
};

}  // namespace caldmere
