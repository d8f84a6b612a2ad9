#include "core/amf/AmfValue.h"

#include <cmath>

namespace caldmere {

namespace {
constexpr int kCompareDepth = 64;

bool equalMembers(const AmfMembers& a, const AmfMembers& b, int depth);

bool equalValues(const AmfValue& a, const AmfValue& b, int depth) {
    if (depth > kCompareDepth) return false;
    if (a.variant().index() != b.variant().index()) return false;
    if (auto x = a.as<double>()) {
        const double y = *b.as<double>();
        return *x == y || (std::isnan(*x) && std::isnan(y));
    }
    if (auto x = a.as<AmfDate>()) {
        const double y = b.as<AmfDate>()->millis;
        return x->millis == y || (std::isnan(x->millis) && std::isnan(y));
    }
    if (auto x = a.array()) {
        if (!b.array()) return false;
        const AmfArray& y = *b.array();
        if (x == &y) return true;
        if (x->dense.size() != y.dense.size()) return false;
        for (size_t i = 0; i < x->dense.size(); ++i)
            if (!equalValues(x->dense[i], y.dense[i], depth + 1)) return false;
        return equalMembers(x->associative, y.associative, depth + 1);
    }
    if (auto x = a.object()) {
        if (!b.object()) return false;
        const AmfObject& y = *b.object();
        if (x == &y) return true;
        return x->className == y.className && x->dynamic == y.dynamic && equalMembers(x->sealed, y.sealed, depth + 1) &&
               equalMembers(x->dynamicMembers, y.dynamicMembers, depth + 1);
    }
    if (auto x = a.byteArray()) return b.byteArray() && x->bytes == b.byteArray()->bytes;
    if (auto x = a.vector()) {
        if (!b.vector()) return false;
        const AmfVector& y = *b.vector();
        if (x == &y) return true;
        if (x->kind != y.kind || x->fixed != y.fixed || x->typeName != y.typeName || x->items.size() != y.items.size())
            return false;
        for (size_t i = 0; i < x->items.size(); ++i)
            if (!equalValues(x->items[i], y.items[i], depth + 1)) return false;
        return true;
    }
    // The remaining kinds hold plain values (or null pointers of a composite kind).
    return a.variant() == b.variant();
}

bool equalMembers(const AmfMembers& a, const AmfMembers& b, int depth) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || !equalValues(a[i].second, b[i].second, depth)) return false;
    return true;
}
}  // namespace

double AmfValue::number() const {
    if (auto integer = as<qint32>()) return *integer;
    if (auto real = as<double>()) return *real;
    return 0;
}

bool AmfValue::operator==(const AmfValue& other) const { return equalValues(*this, other, 0); }

const AmfValue* AmfObject::member(const QString& name) const {
    for (const auto& [key, value] : sealed)
        if (key == name) return &value;
    for (const auto& [key, value] : dynamicMembers)
        if (key == name) return &value;
    return nullptr;
}

std::shared_ptr<AmfArray> makeAmfArray(std::vector<AmfValue> dense, AmfMembers associative) {
    return std::make_shared<AmfArray>(AmfArray{std::move(dense), std::move(associative)});
}

std::shared_ptr<AmfObject> makeAmfObject(QString className, AmfMembers sealed, bool dynamic,
                                         AmfMembers dynamicMembers) {
    return std::make_shared<AmfObject>(
        AmfObject{std::move(className), std::move(sealed), dynamic, std::move(dynamicMembers)});
}

std::shared_ptr<AmfVector> makeAmfVector(AmfVector::Kind kind, std::vector<AmfValue> items, QString typeName) {
    return std::make_shared<AmfVector>(AmfVector{kind, false, std::move(typeName), std::move(items)});
}

}  // namespace caldmere
