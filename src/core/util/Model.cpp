/*
 * Holds one process-wide set of values and announces each setter call that changes one. The
 * header's list is expanded here twice, into the fields of Globals and into the getters and
 * setters, so a new entry there needs no edit here. resetForTesting assigns the whole set directly
 * and sends no notice.
 */
#include "core/util/Model.h"

#include "core/models/AbstractModel.h"

namespace caldmere {
namespace {

struct Globals {
#define CALDMERE_GLOBAL(Type, name, Setter, initial) Type name = initial;
    CALDMERE_MODEL_GLOBALS(CALDMERE_GLOBAL)
#undef CALDMERE_GLOBAL
};

Globals& globals() {
    static Globals values;
    return values;
}

// A write of an equal value (a null and an empty text differ) sends nothing.
template <class T>
bool same(const T& a, const T& b) {
    // QString's == takes a null and an empty text as equal, hence the extra isNull comparison.
    if constexpr (std::is_same_v<T, QString>)
        return a == b && a.isNull() == b.isNull();
    else
        return a == b;
}

template <class T>
void write(T& field, const T& value, const char* name) {
    if (same(field, value)) return;
    const QVariant old = QVariant::fromValue(field);
    // Stored before the dispatch, so a listener that calls the getter reads the new value.
    field = value;
    Model::staticEventDispatcher().dispatch(
        std::make_shared<PropertyChangeEvent>(QString::fromLatin1(name), old, QVariant::fromValue(value)));
}

}  // namespace

Bus& Model::staticEventDispatcher() {
    static Bus bus;
    return bus;
}

#define CALDMERE_GLOBAL(Type, name, Setter, initial) \
    Type Model::name() { return globals().name; }    \
    void Model::Setter(const Type& value) { write(globals().name, value, #name); }
CALDMERE_MODEL_GLOBALS(CALDMERE_GLOBAL)
#undef CALDMERE_GLOBAL

void Model::resetForTesting() { globals() = Globals(); }

}  // namespace caldmere
