#include "core/records/PayLineDTO.h"

#include <limits>

namespace caldmere {

namespace {
// A row compared as a script runtime compares loosely with a number: a text "1" equals 1, while
// a missing entry, none or an object equals nothing.
double looseRow(const Json& rows, size_t index) {
    if (index >= rows.size()) return std::numeric_limits<double>::quiet_NaN();
    const Json& row = rows[index];
    if (row.is_null() || row.is_object()) return std::numeric_limits<double>::quiet_NaN();
    return loose::toNumber(row);
}
}  // namespace

void PayLineDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (positions.isNone || positions.items.empty()) return;
    const double a = looseRow(positions.items, 0), b = looseRow(positions.items, 1), c = looseRow(positions.items, 2);
    if (a == b && b == c) {
        if (a == 0) type = TOP;
        if (a == 1) type = CENTER;
        if (a == 2) type = BOTTOM;
    } else if (a == 0 && b == 1 && c == 2) {
        type = DIAGONAL;
    } else if (a == 2 && b == 1 && c == 0) {
        type = ANTIDIAGONAL;
    }
}

}  // namespace caldmere
