/*
 * Drives billboard tests through the running application: taps land on scene items, while loaded
 * lists and triggers enter as bus events and reach whatever handles them there. What the
 * application answers is read back from the trigger's own event object or from a recorder hooked
 * onto the bus. A test starts that recorder before the step it wants to observe.
 */
#include "BillboardJourney.h"

#include "core/events/ServiceResultEvent.h"
#include "net/commands/EventData.h"

namespace caldmere::testing {

void BillboardJourney::tapBillboard(const QString& name) {
    BillboardDisplayPopupComponent* popup = billboard();
    QQuickItem* part = popup ? popup->part(name) : nullptr;
    // Covers both no billboard on screen and a billboard without that part; the test is marked
    // failed but runs on.
    if (!part) {
        ADD_FAILURE() << "the billboard has no " << name.toStdString();
        return;
    }
    driver.window()->grabWindow();
    driver.tapAt(part->mapToScene(QPointF(part->width() / 2, part->height() / 2)));
}

void BillboardJourney::load(const Json& list) {
    bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::BILLBOARDS_LIST_LOADED, list));
    driver.advance(300);
}

// Returns the dispatched object itself, so the caller can read the wasHandled its handlers left on
// it.
std::shared_ptr<BillboardEvent> BillboardJourney::fire(const QString& name, std::any additionalData) {
    auto trigger = std::make_shared<BillboardEvent>(BillboardEvent::TRIGGER, name);
    trigger->additionalData = std::move(additionalData);
    bus().dispatch(trigger);
    return trigger;
}

std::unique_ptr<BillboardJourney::Heard> BillboardJourney::listen(const QStringList& types) {
    auto heard = std::make_unique<Heard>();
    // The hooks write through this raw pointer, which stays valid when the unique_ptr is moved to
    // the caller.
    Heard* into = heard.get();
    for (const QString& type : types)
        heard->hooks.push_back(bus().on(type, [into](const EventPtr& event) {
            into->events.push_back(event);
            QString line = event->type();
            if (const auto* abstract = dynamic_cast<const AbstractEvent*>(event.get())) {
                const auto* json = std::any_cast<Json>(&abstract->data());
                const QString data = json && json->is_object() ? QString::fromStdString(json->dump())
                                                               : eventdata::toText(abstract->data());
                if (!data.isEmpty()) line += QLatin1Char(' ') + data;
            }
            into->lines << line;
        }));
    return heard;
}

Json billboardJson(const QString& name, const QString& type, Json item, const QString& trigger, const QString& label) {
    Json billboard{{"name", toStd(name)},
                   {"image", {{"url", "http://127.0.0.1:8470/pictures/billboards/offer.svg"}, {"width", 630}}},
                   {"action", {{"buttonLabel", toStd(label)}, {"type", toStd(type)}, {"item", std::move(item)}}}};
    // Without a trigger the clientEvent key is left out altogether.
    if (!trigger.isEmpty()) billboard["clientEvent"] = {{"eventName", toStd(trigger)}};
    return billboard;
}

}  // namespace caldmere::testing
