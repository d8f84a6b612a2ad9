#pragma once
// Reading the loose data of a service event: a text, a number or a record, as the sender gave it.

#include "core/records/Json.h"

#include <any>

namespace caldmere::eventdata {

// The data as text: a text as it is, a number without exponent, a record by the loose rules;
// anything else is the empty text.
inline QString toText(const std::any& value) {
    if (const auto* text = std::any_cast<QString>(&value)) return *text;
    if (const auto* json = std::any_cast<Json>(&value))
        return json->is_object() && json->empty() ? QString() : loose::toText(*json);
    if (const auto* number = std::any_cast<int>(&value)) return QString::number(*number);
    if (const auto* number = std::any_cast<qint64>(&value)) return QString::number(*number);
    if (const auto* number = std::any_cast<double>(&value)) return loose::numberToText(*number);
    return QString();
}

}  // namespace caldmere::eventdata
