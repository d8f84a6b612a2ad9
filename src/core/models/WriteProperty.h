#pragma once
// The write of a bindable model property: a value equal to the current one does nothing; a new
// one is stored, announced on the bus where the property says so, and then noticed on the
// model's own binding dispatcher with the old and the new value.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

#include <type_traits>

namespace caldmere {

// The value a notice carries; records and lists travel without it.
template <class T>
QVariant bindingValue(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>)
        return QVariant::fromValue(value);
    else
        return QVariant();
}

template <class T>
bool writeProperty(AbstractModel& model, T& field, const T& value, const QString& property, bool announce = false) {
    if (field == value) return false;
    const QVariant old = bindingValue(field);
    field = value;
    if (announce) model.dispatchModelUpdated();
    model.bindings().dispatch(std::make_shared<PropertyChangeEvent>(property, old, bindingValue(value)));
    return true;
}

}  // namespace caldmere
