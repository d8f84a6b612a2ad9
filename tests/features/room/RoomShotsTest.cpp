// Pictures of the room before a round: the buy-cards row over the city, offering ("buy-row") and
// after three cards were bought ("room-bought"), and the status
// panel, the round message and a tip ("room-status"). The room view that places them belongs to the
// game view; here they sit in the game area's room place as that view lays them out.

#include "RoomFixture.h"

#include "app/Main.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/room/views/GameStatusComponent.h"
#include "features/room/views/MessageWindowComponent.h"
#include "features/room/views/TipComponent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsRoom : public ::testing::TestWithParam<FormFactor> {
protected:
    bool phone() const { return GetParam() == FormFactor::Phone; }

    QQuickItem* enter(Room& room) {
        // Start-up is over: the loading screen gives way.
        room.driver.app().main()->onStartupProgress(100);
        room.driver.advance(200);
        room.choose(QStringLiteral("paris"), QStringLiteral("Paris"), {{"costPerCard", 2}});
        room.get<IGameRoomModel>()->setCurrentPlayerCount(24);
        room.get<IGameRoomModel>()->setTotalCards(61);
        room.get<IGameRoomModel>()->setBingosLeft(5);
        room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::GAME_CONNECTING));
        room.driver.advance(200);
        return room.driver.find(QStringLiteral("gameArea"));
    }
};

TEST_P(ShotsRoom, Buy) {
    Room room(GetParam());
    QQuickItem* area = enter(room);
    ASSERT_NE(area, nullptr);
    const double width = phone() ? 800 : 860;
    const double step = phone() ? 112 : 138;
    const double y = phone() ? 330 : 520;
    const double left = (width - 4 * step) / 2;
    std::vector<CardPurchaseComponent*> buttons;
    for (int i = 1; i <= 4; ++i) {
        auto* button = room.make<CardPurchaseComponent>(area, QPointF(left + step * (i - 1), y));
        button->setIndex(i);
        button->setCost(2 * i);
        buttons.push_back(button);
    }
    auto* message = room.make<MessageWindowComponent>(area, QPointF((width - 400) / 2, phone() ? 230 : 410));
    room.get<IGameRoomModel>()->setCountDownSeconds(25);
    room.get<IBingoStateModel>()->changeState(BingoStateEvent::COUNTDOWN_WITHOUT_CARDS);
    room.driver.advance(2000);
    EXPECT_FALSE(message->messageText().isEmpty());
    EXPECT_FALSE(room.driver.shot(QStringLiteral("buy-row")).isNull());
    // Three cards bought: the third looks bought, the others disabled.
    buttons[2]->setPurchased();
    for (int i : {0, 1, 3}) buttons[i]->disable();
    room.driver.advance(1000);
    EXPECT_FALSE(room.driver.shot(QStringLiteral("room-bought")).isNull());
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsRoom, Status) {
    Room room(GetParam());
    QQuickItem* area = enter(room);
    ASSERT_NE(area, nullptr);
    // As the room view places them: the panel on the right below the daily spin, the message
    // above the cards' place, the tip below it.
    auto* status = room.make<GameStatusComponent>(area, phone() ? QPointF(616, 50) : QPointF(610, 256));
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::ENTERED_ROOM));
    auto* message = room.make<MessageWindowComponent>(area, phone() ? QPointF(108, 62) : QPointF(142, 156),
                                                      phone() ? QSizeF(450, 76) : QSizeF(420, 82));
    if (!phone()) {
        auto* tips = room.make<TipComponent>(area, QPointF(142, 420), QSizeF(420, 84));
        tips->setVisible(false);
        tips->setVisible(true);
    }
    room.get<IGameRoomModel>()->setCardsPlaying(2);
    room.get<IGameRoomModel>()->setCountDownSeconds(12);
    room.get<IBingoStateModel>()->changeState(BingoStateEvent::COUNTDOWN_WITH_CARDS);
    room.driver.advance(500);
    for (qint32 kind : {PowerupDTO::TREASURE_SQUARE, PowerupDTO::DOUBLE_XP})
        room.bus().dispatch(std::make_shared<PowerupEvent>(std::make_shared<PowerupVO>(kind), true));
    room.driver.advance(1000);
    EXPECT_FALSE(message->messageText().isEmpty());
    EXPECT_EQ(status->chestCount(), phone() ? 0 : 1);
    EXPECT_FALSE(room.driver.shot(QStringLiteral("room-status")).isNull());
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRoom, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
