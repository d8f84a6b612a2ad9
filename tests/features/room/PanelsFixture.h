#pragma once
// The room's side panels placed on a table of their own, as the room skins place them, on the real
// application offline: the tournament panel, the winner list and the chat, fed through the bus as
// the room's channel and commands feed them.

#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ITournamentModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/BingoCalledDTO.h"
#include "core/records/GameChatDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/util/SymbolRegistry.h"
#include "features/room/views/BingoTournamentComponent.h"
#include "features/room/views/ChatComponent.h"
#include "features/room/views/WinnerListComponent.h"
#include "net/channel/NotificationsParser.h"
#include "support/Driver.h"
#include "support/Finger.h"
#include "support/Symbols.h"
#include "ui/Stage.h"
#include "ui/labels/Labels.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QQmlComponent>
#include <functional>

namespace caldmere::testing {

// The items of that class beneath the item, in the visual tree.
template <class T>
std::vector<T*> itemsOf(QQuickItem* root) {
    std::vector<T*> found;
    for (QQuickItem* child : root->childItems()) {
        if (auto* item = qobject_cast<T*>(child)) found.push_back(item);
        for (T* below : itemsOf<T>(child)) found.push_back(below);
    }
    return found;
}

// The chat's send button reads at the chat's own size: its word at least as large as the words typed
// beside it and drawn whole inside the button, which leaves the field beside it room for its
// invitation, whole.
// FIND looks a part of the chat up by name.
inline void expectTheSendButtonReads(const std::function<QQuickItem*(const QString&)>& find) {
    auto* word = qobject_cast<PaintedLabel*>(find(QStringLiteral("chatSendLabel")));
    QQuickItem* button = find(QStringLiteral("chatSendButton"));
    QQuickItem* input = find(QStringLiteral("chatTextInput"));
    ASSERT_TRUE(word && button && input);
    ASSERT_TRUE(word->isVisible());
    const std::string said = '"' + word->shownText().toStdString() + '"';
    const double typed =
        input->property("font").value<QFont>().pixelSize() * input->mapRectToScene(QRectF(0, 0, 1, 1)).height();
    EXPECT_GE(shownPixelSize(word), typed - 0.01) << said;
    EXPECT_TRUE(onScreen(button).adjusted(2, 2, -2, -2).contains(inkOf(word))) << said << " leaves its button";
    EXPECT_FALSE(onScreen(button).intersects(onScreen(input))) << "the button covers the field";
    // A field too narrow for its hint on one line draws the hint wrapped, in a label of its own.
    auto* hint = qobject_cast<PaintedLabel*>(find(QStringLiteral("chatHint")));
    if (hint && hint->isVisible()) {
        EXPECT_GE(shownPixelSize(hint), typed - 0.01) << '"' << hint->shownText().toStdString() << '"';
        EXPECT_TRUE(onScreen(input->parentItem()).contains(inkOf(hint)))
            << '"' << hint->shownText().toStdString() << "\" leaves the field";
        return;
    }
    EXPECT_LE(input->property("contentWidth").toDouble(), input->width())
        << '"' << input->property("text").toString().toStdString() << "\" overflows the field";
}

struct ChatCall {
    Json data;
    ServiceEvent::ResultCallback onResult;
    ServiceEvent::FaultCallback onFault;
};

struct Panels {
    explicit Panels(Driver& driver) : driver(driver) {
        auto& injector = driver.app().context().injector();
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                              driver.app().engine());
        QQmlComponent table(driver.app().engine());
        table.setData(
            "import QtQuick\nimport Caldmere\nRectangle { gradient: Gradient {"
            " GradientStop { position: 0; color: \"#6B4FA8\" }"
            " GradientStop { position: 1; color: \"#F08A5D\" } } }",
            QUrl(QStringLiteral("qrc:/tests/PanelTable.qml")));
        screens = qobject_cast<QQuickItem*>(table.create());
        // Inside the screens, above the start-up screens that a test without a server keeps
        // showing, and beneath the popup layer, where the phone chat opens.
        QQuickItem* stageScreens = driver.app().stage()->screens();
        screens->setParentItem(stageScreens);
        screens->setSize(stageScreens->size());
        screens->setZ(1000);
        const bool phone = AbstractSkinnableComponent::isPhone();
        winners = makeComponent<WinnerListComponent>(screens, QStringLiteral("WinnerListSkin"));
        winners->setObjectName(QStringLiteral("gameWinnerComponent"));
        chat = makeComponent<ChatComponent>(screens, QStringLiteral("ChatSkin"));
        chat->setObjectName(QStringLiteral("chatComponent"));
        if (phone) {
            // As wide as the strip may grow, as the phone room places it.
            winners->setPosition({8, 70});
            winners->setSize({176, 250});
            chat->setPosition({8, 400});
            chat->setSize({56, 56});
        } else {
            tournament = makeComponent<BingoTournamentComponent>(screens, QStringLiteral("BingoTournamentSkin"));
            tournament->setObjectName(QStringLiteral("tournamentComponent"));
            tournament->setPosition({20, 70});
            tournament->setSize({220, 200});
            winners->setPosition({250, 70});
            winners->setSize({220, 200});
            // As the tablet room lays it: wider than its place and drawn smaller.
            chat->setPosition({480, 70});
            chat->setSize({308, 160});
            chat->setTransformOrigin(QQuickItem::TopLeft);
            chat->setScale(0.85);
        }
        model = injector.get<ITournamentModel>();
        room = injector.get<IGameRoomModel>();
        hooks.push_back(driver.app().context().bus().on(ServiceEvent::CHAT, [this](const EventPtr& event) {
            auto service = std::static_pointer_cast<ServiceEvent>(event);
            chats.push_back({*service->record(), service->onResult(), service->onFault()});
        }));
        driver.advance(50);
    }

    Bus& bus() { return driver.app().context().bus(); }
    void dispatch(const QString& type) { bus().dispatch(std::make_shared<Event>(type)); }

    // Messages come as the channel raises them: the record of the type behind its DTO base.
    void message(const QString& type, const Json& data) {
        bus().dispatchNew<AMQPEvent>(type, NotificationsParser::parse(type, data));
    }
    void bingo(const Json& winner, int rank = 0) {
        Json data{{"rank", rank}};
        if (!winner.is_null()) data["winner"] = winner;
        message(AMQPEvent::BINGO_CALLED, data);
    }
    void line(const Json& data) { message(AMQPEvent::GAME_CHAT, data); }
    void say(const QString& id, const QString& name, const QString& message, Json publisher = nullptr) {
        Json data{{"user", {{"id", toStd(id)}, {"name", toStd(name)}, {"displayName", toStd(name)}}},
                  {"message", toStd(message)}};
        if (!publisher.is_null()) data["publisherId"] = publisher;
        line(data);
    }
    void status(const Json& data) { message(AMQPEvent::TOURNAMENT_STATUS, data); }
    void typeAndSend(const QString& text) {
        chat->part(QStringLiteral("chatTextInput"))->setProperty("text", text);
        chat->chatInputEnterKeyPressed();
    }
    QString chatText() const {
        auto* area = chat->part<HtmlLabel>(QStringLiteral("chatTextArea"));
        return area ? area->plainText() : QString();
    }

    Driver& driver;
    QQuickItem* screens = nullptr;
    BingoTournamentComponent* tournament = nullptr;
    WinnerListComponent* winners = nullptr;
    ChatComponent* chat = nullptr;
    std::shared_ptr<ITournamentModel> model;
    std::shared_ptr<IGameRoomModel> room;
    std::vector<ChatCall> chats;
    std::vector<Subscription> hooks;
};

}  // namespace caldmere::testing
