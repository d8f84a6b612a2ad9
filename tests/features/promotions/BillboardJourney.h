#pragma once
// A guest signed in on the dev server, with the billboards' parts at hand: the model, the popup on
// screen, the bus events heard, and billboards pushed as the server pushes them.

#include "core/contracts/IBillboardModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "devserver/lib/DevServer.h"
#include "features/promotions/views/BillboardDisplayPopupComponent.h"
#include "platform/extensions/Billing.h"
#include "support/Driver.h"
#include "support/ServerHttp.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>

namespace caldmere::testing {

class BillboardJourney {
public:
    explicit BillboardJourney(FormFactor formFactor = FormFactor::Tablet, bool offerBillboards = true)
        : driver(formFactor) {
        driver.useDevServer().setOfferBillboards(offerBillboards);
        driver.start();
        driver.advance(2000);
        driver.tap(QStringLiteral("guestButton"));
        driver.advance(100);
        driver.find(QStringLiteral("userName"))->setProperty("text", QStringLiteral("Ann_1"));
        driver.advance(0);
        driver.tap(QStringLiteral("loginButton"));
        driver.advance(10000);
        // A new player is greeted first (the welcome, the daily bonus): none of that here.
        get<PopupQueue>()->closeActivePopupAndEmptyQueue();
        driver.advance(2000);
        get<PopupQueue>()->closeActivePopupAndEmptyQueue();
        driver.advance(1000);
    }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    DesktopBilling& billing() { return dynamic_cast<DesktopBilling&>(*get<Billing>()); }
    BillboardDisplayPopupComponent* billboard() {
        auto* popup = get<PopupQueue>()->currentPopup();
        return popup ? dynamic_cast<BillboardDisplayPopupComponent*>(popup) : nullptr;
    }
    // A billboard as the server pushes it, inside a reply or on the broadcast channel.
    void push(const Json& billboard) {
        const Json message{{"type", "display-billboard"}, {"data", {{"billboard", billboard}}}};
        bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED, std::any(message)));
        driver.advance(300);
    }
    // Taps the named part of the billboard on screen; other views may have parts of that name.
    void tapBillboard(const QString& name);
    // The login list, as the static-data batch hands it over.
    void load(const Json& list);
    // Fires a client-side trigger as its firers do and hands the notice back.
    std::shared_ptr<BillboardEvent> fire(const QString& name, std::any additionalData = {});

    // Records every event of the given types, in order, as "type" or "type data".
    struct Heard {
        QStringList lines;
        std::vector<EventPtr> events;
        std::vector<Subscription> hooks;
    };
    std::unique_ptr<Heard> listen(const QStringList& types);

    Driver driver;
};

// A billboard of the server's shape.
Json billboardJson(const QString& name, const QString& type, Json item = Json::object(), const QString& trigger = {},
                   const QString& label = QStringLiteral("Go"));

}  // namespace caldmere::testing
