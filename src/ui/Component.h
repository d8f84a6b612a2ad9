#pragma once
// The base of every view: a C++ item that holds the rules and state, dressed by a QML skin that
// holds layout, states and bindings. The skin is picked by name and form factor, and its named
// parts (objectName) are found by part(). A component dispatches its own view events; they
// bubble to the components above it, where mediators listen.

#include "framework/Mediator.h"

#include <QQuickItem>

namespace caldmere {

class Component : public QQuickItem, public ViewEventSource {
    Q_OBJECT
    Q_PROPERTY(QString skinName READ skinName WRITE setSkinName NOTIFY skinNameChanged)
    Q_PROPERTY(QString skinState READ skinState WRITE setSkinState NOTIFY skinStateChanged)
    Q_PROPERTY(QQuickItem* skin READ skin NOTIFY skinChanged)
public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    const QString& skinName() const { return skinName_; }
    void setSkinName(const QString& name);
    const QString& skinState() const { return skinState_; }
    void setSkinState(const QString& state);
    QQuickItem* skin() const { return skin_; }

    // A named part of the skin, or null.
    QQuickItem* part(const QString& name) const;
    template <class T>
    T* part(const QString& name) const {
        return qobject_cast<T*>(part(name));
    }

    Bus& viewEvents() override { return viewEvents_; }
    // Dispatches on this component, then on each component above it while the event bubbles.
    void dispatchViewEvent(const EventPtr& event);

Q_SIGNALS:
    void skinNameChanged();
    void skinStateChanged();
    void skinChanged();

protected:
    // Runs once the skin is made: find parts and wire them here.
    virtual void skinAttached() {}
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void loadSkin();
    void announceToMediators(bool added);

    QString skinName_;
    QString skinState_;
    QPointer<QQuickItem> skin_;
    Bus viewEvents_;
    bool complete_ = false;
    bool mediated_ = false;
};

}  // namespace caldmere
