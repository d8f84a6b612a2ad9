/*
 * Judges a std::any by testing its held type against a fixed list, one cast at a time, since
 * any_cast matches only the exact type.
 */
#include "core/events/TrueValue.h"

#include "core/records/Json.h"

#include <QString>
#include <cmath>
#include <string>

namespace caldmere {

namespace {
// Reads a number of type T into `number` when the value holds one.
template <class T>
bool readNumber(const std::any& value, double& number) {
    const auto* held = std::any_cast<T>(&value);
    if (held) number = static_cast<double>(*held);
    // Tells whether the type matched, not whether the number is non-zero: an int 0 gives true and
    // leaves 0 in `number`.
    return held != nullptr;
}
}  // namespace

bool isTrueValue(const std::any& value) {
    if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return false;
    if (const auto* text = std::any_cast<QString>(&value)) return !text->isEmpty();
    // The pointer is tested first, so a null one is false and never read.
    if (const auto* text = std::any_cast<const char*>(&value)) return *text && **text;
    if (const auto* text = std::any_cast<std::string>(&value)) return !text->empty();
    if (const auto* json = std::any_cast<Json>(&value)) return loose::toBoolean(*json);
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    double number = 0;
    if (readNumber<double>(value, number) || readNumber<float>(value, number) || readNumber<int>(value, number) ||
        readNumber<unsigned>(value, number) || readNumber<long>(value, number) ||
        readNumber<unsigned long>(value, number) || readNumber<long long>(value, number) ||
        readNumber<unsigned long long>(value, number)) {
        // NaN != 0 holds, so NaN needs its own test.
        return number != 0 && !std::isnan(number);
    }
    // A held type not tested above counts as true.
    return true;
}

}  // namespace caldmere
