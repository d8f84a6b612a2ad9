#pragma once
// The base of every model: a context singleton that holds state and, after a change, announces
// itself on the bus. Binding notices for views go on the model's own dispatcher, never the bus.
// As an actor it also offers dispatch(), log() and rlog().

#include "core/events/ModelUpdateEvent.h"
#include "core/util/Actor.h"

#include <QVariant>

namespace caldmere {

// The contract of every model.
class IBingoModel {
public:
    virtual ~IBingoModel() = default;
    virtual QString updateEventConstant() const = 0;
    virtual bool isValid() const = 0;
    virtual void dispatchModelUpdated() = 0;
    virtual QString toString() const = 0;
    virtual std::optional<QVariantMap> toObject() const = 0;
    // Whether the model has announced itself on the bus at least once.
    virtual bool updatePosted() const { return false; }
};

// A binding notice: one property changed from old to new.
class PropertyChangeEvent : public Cloneable<PropertyChangeEvent, Event> {
public:
    static inline const QString PROPERTY_CHANGE = QStringLiteral("propertyChange");
    PropertyChangeEvent(QString property, QVariant oldValue, QVariant newValue)
        : Cloneable(PROPERTY_CHANGE, true, false),
          property(std::move(property)),
          oldValue(std::move(oldValue)),
          newValue(std::move(newValue)) {}
    QString property;
    QVariant oldValue;
    QVariant newValue;
};

class AbstractModel : public virtual IBingoModel, public Actor {
public:
    QString updateEventConstant() const override { return QString(); }
    bool isValid() const override { return true; }
    QString toString() const override { return QString(); }
    std::optional<QVariantMap> toObject() const override { return std::nullopt; }

    bool updatePosted() const override { return updatePosted_; }

    void dispatchModelUpdated() override {
        updatePosted_ = true;
        eventDispatcher->dispatch(std::make_shared<ModelUpdateEvent>(updateEventConstant(), isValid()));
    }

    // One binding notice and, unless told not to, the announcement on the bus.
    void dispatchPropertyChange(const QString& property, const QVariant& oldValue = {}, const QVariant& newValue = {},
                                bool announce = true) {
        bindings_.dispatch(std::make_shared<PropertyChangeEvent>(property, oldValue, newValue));
        if (announce) dispatchModelUpdated();
    }

    // The model's own dispatcher, for binding notices.
    Bus& bindings() { return bindings_; }

protected:
    void autoDispatch() { dispatchModelUpdated(); }

    // Writes a bindable property: an equal value changes nothing; a new one sends its notice.
    template <class T>
    bool writeBindable(T& field, const T& value, const QString& property) {
        if (field == value) return false;
        const QVariant old = QVariant::fromValue(field);
        field = value;
        bindings_.dispatch(std::make_shared<PropertyChangeEvent>(property, old, QVariant::fromValue(value)));
        return true;
    }

private:
    Bus bindings_;
    bool updatePosted_ = false;
};

}  // namespace caldmere
