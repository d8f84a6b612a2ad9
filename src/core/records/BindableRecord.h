#pragma once
// Records that views bind to announce a change of a field on a notifier of their own, never on
// the bus. The fill sets fields directly (nobody listens yet); later writes go through the
// record's setters, which send the notice only when the value changed.

#include "core/models/AbstractModel.h"

#include <memory>

namespace caldmere {

class BindableRecord {
public:
    BindableRecord() = default;
    // A copy starts without listeners.
    BindableRecord(const BindableRecord&) {}
    BindableRecord& operator=(const BindableRecord&) { return *this; }
    virtual ~BindableRecord() = default;

    // Made on first use, so that records nobody binds to stay light.
    Bus& bindings() {
        if (!bindings_) bindings_ = std::make_unique<Bus>();
        return *bindings_;
    }

protected:
    template <class T>
    bool writeBindable(T& field, const T& value, const QString& property) {
        if (field == value) return false;
        const T old = field;
        field = value;
        if (bindings_)
            bindings_->dispatch(
                std::make_shared<PropertyChangeEvent>(property, QVariant::fromValue(old), QVariant::fromValue(value)));
        return true;
    }

private:
    std::unique_ptr<Bus> bindings_;
};

}  // namespace caldmere
