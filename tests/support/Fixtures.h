/*
 * A press on the component raises a counter and dispatches an event, which the mediator hears and
 * answers by writing a new label back to the view. Tests can follow that round trip through the
 * public counters.
 */
#pragma once
// Small views for testing the view layer itself.

#include "framework/Mediator.h"
#include "ui/Component.h"

namespace caldmere::testing {

struct TappedEvent : Cloneable<TappedEvent, Event> {
    static inline const QString TAPPED = QStringLiteral("FixtureEvent::tapped");
    TappedEvent() : Cloneable(TAPPED, true, false) {}
};

// A button skin with a label; the skin calls tap() when pressed.
class FixtureComponent : public Component {
    Q_OBJECT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
public:
    using Component::Component;
    QString label() const { return label_; }
    void setLabel(const QString& label) {
        label_ = label;
        Q_EMIT labelChanged();
    }
    Q_INVOKABLE void tap();
    int taps = 0;

Q_SIGNALS:
    void labelChanged();

private:
    QString label_ = QStringLiteral("Tap me");
};

class FixtureMediator : public Mediator {
public:
    // Both counters are shared by all mediators and never reset here, so compare against a value
    // taken beforehand. The label's number also carries on from one mediator to the next.
    static inline int alive = 0;
    static inline int heard = 0;
    FixtureMediator() { ++alive; }
    ~FixtureMediator() override { --alive; }
    void initialize() override {
        addViewListener(TappedEvent::TAPPED, [this](const EventPtr&) {
            ++heard;
            view->setLabel(QStringLiteral("Tapped %1").arg(heard));
        });
    }
    InjectView<FixtureComponent> view;
};

}  // namespace caldmere::testing
