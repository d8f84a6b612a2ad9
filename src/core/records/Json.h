#pragma once
// JSON as the server writes it. The ordered form keeps the server's key order, which carries meaning.

#include <QString>
#include <nlohmann/json.hpp>

namespace caldmere {

using Json = nlohmann::ordered_json;

inline QString toQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string toStd(const QString& text) { return text.toStdString(); }

// The loose conversions the server's data needs, as a script runtime applies them.
namespace loose {
// A text read as a number: blanks ignored, empty gives 0, decimal, exponent and 0x forms; else NaN.
double textToNumber(const QString& text);
// Any value read as a number (null 0, booleans 1 or 0, objects NaN, lists through their text).
double toNumber(const Json& value);
// Cut toward zero and wrapped to 32 bits; NaN and infinities give 0.
qint32 toInt32(double number);
quint32 toUint32(double number);
// A whole number as 64 bits: integers as they are, a fraction cut toward zero, and a number beyond
// 64 bits held at the nearest end; NaN and anything that is not a number give 0.
qint64 toInt64(const Json& value);
// A number cut toward zero as 64 bits, held at the nearest end beyond them; NaN gives 0.
qint64 clampToInt64(double number);
// A sum or a product of balances and amounts, held at the nearest end of 32 bits where it does not fit:
// an amount from outside never wraps a balance round to the other sign.
qint32 clampToInt32(qint64 number);
// The shortest decimal form; whole numbers as plain digits.
QString numberToText(double number);
// The text form: lists joined by commas, objects a placeholder, null the empty text.
QString toText(const Json& value);
bool toBoolean(const Json& value);
}  // namespace loose

}  // namespace caldmere
