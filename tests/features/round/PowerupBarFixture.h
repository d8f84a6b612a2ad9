/*
 * Builds a playable round on top of RoundFixture, whose constructor has already started the
 * application: it adds a city, a stock of three of kind 1010 and the requested bars, in a
 * container drawn above the application's own screens. Tests charge a bar with daub(), change the
 * stock or the rules with own() and superCharge(), and answer a recorded request from useCalls()
 * or send confirm() in the server's place. The outcome is read back from the bar, the models and
 * the clip's frame.
 */
#pragma once
// Power-up bars on a table of their own in a running round of one room, an inventory the test
// fills, and the game-room service recorded so that the test answers the use call itself.

#include "RoundFixture.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/records/PowerUpsDTO.h"
#include "core/util/SymbolRegistry.h"
#include "features/round/views/PowerupBarComponent.h"
#include "features/round/views/PowerupProgressClip.h"
#include "support/Symbols.h"
#include "ui/Stage.h"
#include "ui/SymbolVisualElement.h"
#include "ui/buttons/UIButton.h"

#include <QQmlComponent>

namespace caldmere::testing {

class PowerupBarFixture : public RoundFixture {
public:
    explicit PowerupBarFixture(const Json& room = Json::object(), int bars = 1,
                               FormFactor formFactor = FormFactor::Tablet)
        : RoundFixture(formFactor) {
        auto& injector = driver.app().context().injector();
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                              driver.app().engine());
        Json city{{"id", 1}, {"name", "Paris"}, {"key", "paris"}};
        // Keys passed by the test win over the defaults above and new ones are added, so
        // {"permittedPowerUps": [1010, 1012]} restricts the city and leaves its id and name alone.
        city.update(room);
        get<ILobbyModel>()->parseResult(Json::array({Json{{"key", "bingo-normal"}, {"cities", Json::array({city})}}}));
        get<ILobbyModel>()->setCurrentRoomByIndex(0);
        powerups = get<IPowerupModel>();
        gameRoom = get<IGameRoomModel>();
        configuration = get<IConfigurationModel>();
        own({{"1010", 3}});
        QQmlComponent table(driver.app().engine());
        table.setData(
            "import QtQuick\nimport Caldmere\nRectangle { gradient: Gradient {"
            " GradientStop { position: 0; color: Theme.panelTop }"
            " GradientStop { position: 1; color: Theme.panelBottom } } }",
            QUrl(QStringLiteral("qrc:/tests/PowerupBarTable.qml")));
        screens = qobject_cast<QQuickItem*>(table.create());
        screens->setParentItem(driver.window()->contentItem());
        screens->setSize(driver.window()->contentItem()->size());
        // The container is a sibling of the application's screens, so a high z keeps the bars on
        // top, where taps can reach them.
        screens->setZ(1000);
        for (int i = 0; i < bars; ++i) {
            auto* bar = makeComponent<PowerupBarComponent>(screens, QStringLiteral("PowerupBarSkin"));
            bar->setObjectName(QStringLiteral("bar%1").arg(i + 1));
            // The parameter of the same name is a count and hides the member, hence this->.
            this->bars.push_back(bar);
        }
        hooks.push_back(bus().on(BGameEvent::IN_GAME_POWER_UPS_PURCHASE, [this](const EventPtr&) { ++purchases; }));
        driver.advance(50);
        // Posted last, when the bars already exist, because daubs charge a bar in this state and
        // are ignored in, for example, a running round without cards.
        postState(BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    }

    PowerupBarComponent& bar(int i = 0) { return *bars[static_cast<size_t>(i)]; }
    // Returns null when the button, its background or a clip of the right type is missing, so a
    // test can assert on the clip before using it.
    PowerupProgressClip* clip(int i = 0) {
        auto* button = bar(i).part<UIButton>(QStringLiteral("powerUpProgressBar"));
        auto* element = button ? button->backgroundElement() : nullptr;
        return element ? qobject_cast<PowerupProgressClip*>(element->asset()) : nullptr;
    }
    int frame(int i = 0) {
        auto* shown = clip(i);
        // 0 stands for no clip; an empty bar shows frame 1, so the two cannot be confused.
        return shown ? shown->currentFrame() : 0;
    }
    // The counts replace the stock: a kind left out is no longer owned, and an empty object leaves
    // nothing to offer.
    void own(const Json& counts) { powerups->updateWith(makeDTO<PowerUpsDTO>(counts)); }
    void daub(bool valid = true, int times = 1) {
        for (int i = 0; i < times; ++i)
            bus().dispatch(
                std::make_shared<BGameEvent>(BGameEvent::DAUBED_NUMBER, Json{{"number", 7}, {"valid", valid}}));
    }
    void superCharge(int daubs, int cooldown = 10, int immediate = 2) {
        post(BGameEvent::ACTIVATE_SUPER_CHARGED_POWER_UP,
             Json{{"cooldown", cooldown}, {"daubsToActivate", daubs}, {"immediateCooldown", immediate}});
    }
    // The server's confirmation on the player's channel.
    void confirm() { bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::USER_USED_NORMAL_POWER_UP)); }
    // Returns copies, handlers included, so an entry stays usable when later calls make the
    // service's list grow.
    std::vector<RecordingGameRoomService::Call> useCalls() const {
        std::vector<RecordingGameRoomService::Call> found;
        for (const auto& call : service->calls)
            if (call.method == QStringLiteral("usePowerUp")) found.push_back(call);
        return found;
    }

    std::shared_ptr<IPowerupModel> powerups;
    std::shared_ptr<IGameRoomModel> gameRoom;
    std::shared_ptr<IConfigurationModel> configuration;
    QQuickItem* screens = nullptr;
    std::vector<PowerupBarComponent*> bars;
    int purchases = 0;
    std::vector<Subscription> hooks;
};

}  // namespace caldmere::testing
