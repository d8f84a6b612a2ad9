// Pictures of the room before a round: the buy-cards row over the city, offering ("buy-row") and
// after three cards were bought ("room-bought"), and the status
// panel, the round message and a tip ("room-status"), each where the game view places it.

#include "PanelsFixture.h"
#include "RoomFixture.h"

#include "app/Main.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ITournamentModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/PowerupEvent.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "features/cards/views/NumberBall.h"
#include "features/cards/views/NumberScrollComponent.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/room/views/GameStatusComponent.h"
#include "features/room/views/InRoomOffers.h"
#include "features/room/views/MessageWindowComponent.h"
#include "features/room/views/TipComponent.h"
#include "features/room/views/WinnerListComponent.h"
#include "net/channel/NotificationsParser.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// A part of the game view by name, shown yet or not.
template <class T>
T* partNamed(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            if (auto* found = qobject_cast<T*>(child)) return found;
        if (T* below = partNamed<T>(child, name)) return below;
    }
    return nullptr;
}

// The labels beneath an item, shown or not.
void collectLabels(QQuickItem* root, std::vector<PaintedLabel*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (auto* label = qobject_cast<PaintedLabel*>(child)) found.push_back(label);
        collectLabels(child, found);
    }
}

class ShotsRoom : public ::testing::TestWithParam<FormFactor> {
protected:
    template <class T>
    T* part(Room& room, const QString& name) {
        return partNamed<T>(room.driver.window()->contentItem(), name);
    }
    bool phone() const { return GetParam() == FormFactor::Phone; }

    QQuickItem* enter(Room& room, Json extra = Json::object()) {
        // Start-up is over: the loading screen gives way.
        room.driver.app().main()->onStartupProgress(100);
        room.driver.advance(200);
        extra["costPerCard"] = 2;
        room.choose(QStringLiteral("paris"), QStringLiteral("Paris"), extra);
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
    ASSERT_NE(enter(room), nullptr);
    // Joined: the game view prices its buttons by the room.
    room.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::CONNECTED_TO_ROOM));
    room.driver.advance(200);
    std::vector<CardPurchaseComponent*> buttons;
    for (int i = 1; i <= 4; ++i) {
        buttons.push_back(part<CardPurchaseComponent>(room, QStringLiteral("cardPurchase%1").arg(i)));
        ASSERT_NE(buttons.back(), nullptr) << i;
        EXPECT_EQ(buttons.back()->cost(), 2 * i);
    }
    auto* message = part<MessageWindowComponent>(room, QStringLiteral("messageWindowComponent"));
    ASSERT_NE(message, nullptr);
    room.get<IGameRoomModel>()->setCountDownSeconds(25);
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::COUNTDOWN_WITHOUT_CARDS));
    room.driver.advance(2000);
    EXPECT_FALSE(message->messageText().isEmpty());
    EXPECT_FALSE(room.driver.shot(QStringLiteral("buy-row")).isNull());
    // The round's message and the call to choose cards stand apart, the message readable on the
    // phone in the languages that write it longest.
    QQuickItem* choose = room.driver.find(QStringLiteral("chooseLabel"));
    ASSERT_NE(choose, nullptr);
    ASSERT_TRUE(choose->isVisible());
    EXPECT_FALSE(onScreen(choose).intersects(onScreen(message)))
        << "the message ends at " << onScreen(message).bottom() << ", the caption starts at " << onScreen(choose).top();
    if (phone())
        expectReadableAndPressableInLanguages(
            room.driver,
            [&room, this] { return part<MessageWindowComponent>(room, QStringLiteral("messageWindowComponent")); },
            "the round's message");
    // Three cards bought: the third looks bought, the others disabled.
    buttons[2]->setPurchased();
    for (int i : {0, 1, 3}) buttons[i]->disable();
    // The room moves to the countdown's with-cards twin: the bought button stays in its bought look
    // where it was chosen, and nothing asks any more to choose cards.
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::COUNTDOWN_WITH_CARDS));
    room.driver.advance(1000);
    EXPECT_FALSE(room.driver.shotInLanguages(QStringLiteral("room-bought")).isNull());
    for (const QString& state : {BingoStateEvent::COUNTDOWN_WITH_CARDS, BingoStateEvent::WAITING_FOR_PLAYERS_WITH_CARDS,
                                 BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS}) {
        room.bus().dispatch(std::make_shared<BingoStateEvent>(state));
        room.driver.advance(300);
        QQuickItem* bought = part<QQuickItem>(room, QStringLiteral("cardPurchase3"));
        ASSERT_NE(bought, nullptr);
        EXPECT_TRUE(bought->isVisible()) << state.toStdString();
        QQuickItem* chooseNow = room.driver.find(QStringLiteral("chooseLabel"));
        EXPECT_TRUE(chooseNow == nullptr || !chooseNow->isVisible())
            << state.toStdString() << ": \"Choose your cards\" over the cards bought";
    }
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

// Between rounds the round's message and "Choose your cards" stand apart, in the languages that
// write them longest and widest, with the message's words inside its band.
TEST_P(ShotsRoom, TheRoundsMessageStandsClearOfTheChooseLabel) {
    Room room(GetParam());
    ASSERT_NE(enter(room), nullptr);
    room.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::CONNECTED_TO_ROOM));
    room.get<IGameRoomModel>()->setCountDownSeconds(25);
    room.get<IGameRoomModel>()->setBingosLeft(5);
    auto* message = part<MessageWindowComponent>(room, QStringLiteral("messageWindowComponent"));
    ASSERT_NE(message, nullptr);
    for (const QString& state :
         {BingoStateEvent::COUNTDOWN_WITHOUT_CARDS, BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS}) {
        room.bus().dispatch(std::make_shared<BingoStateEvent>(state));
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
            SCOPED_TRACE((state + QLatin1Char(' ') + locale).toStdString());
            room.driver.useLocale(locale);
            room.driver.advance(1000);
            auto* buying = part<QQuickItem>(room, QStringLiteral("buyingArea"));
            ASSERT_NE(buying, nullptr);
            auto* choose = partNamed<PaintedLabel>(buying, QStringLiteral("chooseLabel"));
            auto* band = partNamed<QQuickItem>(message, QStringLiteral("messageBand"));
            auto* words = partNamed<PaintedLabel>(message, QStringLiteral("messageLabel"));
            ASSERT_TRUE(choose && band && words);
            ASSERT_TRUE(choose->isVisible() && band->isVisible());
            const QRectF bandOnScreen = band->mapRectToScene(band->boundingRect());
            const QRectF chooseInk = inkOf(choose);
            ASSERT_FALSE(chooseInk.isEmpty());
            EXPECT_GE(chooseInk.top(), bandOnScreen.bottom() + 4)
                << "the message's band ends at " << bandOnScreen.bottom() << ", \"" << choose->text().toStdString()
                << "\" starts at " << chooseInk.top();
            EXPECT_TRUE(bandOnScreen.contains(inkOf(words))) << words->shownText().toStdString();
            if (phone()) {
                EXPECT_GE(shownPixelSize(words), 12) << words->shownText().toStdString();
            }
        }
    }
    room.driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsRoom, Status) {
    Room room(GetParam());
    ASSERT_NE(enter(room), nullptr);
    // The game view's own panel, message window and, on tablets, tip.
    auto* status = part<GameStatusComponent>(room, QStringLiteral("gameStatusComponent"));
    auto* message = part<MessageWindowComponent>(room, QStringLiteral("messageWindowComponent"));
    ASSERT_NE(status, nullptr);
    ASSERT_NE(message, nullptr);
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::ENTERED_ROOM));
    room.get<IGameRoomModel>()->setCardsPlaying(2);
    room.get<IGameRoomModel>()->setCountDownSeconds(12);
    room.bus().dispatch(std::make_shared<BingoStateEvent>(BingoStateEvent::COUNTDOWN_WITH_CARDS));
    room.driver.advance(500);
    for (qint32 kind : {PowerupDTO::TREASURE_SQUARE, PowerupDTO::DOUBLE_XP})
        room.bus().dispatch(std::make_shared<PowerupEvent>(std::make_shared<PowerupVO>(kind), true));
    room.driver.advance(1000);
    EXPECT_FALSE(message->messageText().isEmpty());
    EXPECT_EQ(status->chestCount(), phone() ? 0 : 1);
    if (!phone()) {
        auto* tips = part<TipComponent>(room, QStringLiteral("tipComponent"));
        ASSERT_NE(tips, nullptr);
        EXPECT_TRUE(tips->isVisible());
    }
    EXPECT_FALSE(room.driver.shotInLanguages(QStringLiteral("room-status")).isNull());
    // In every language the counters' captions, and on tablets the ways-to-win caption beside the
    // win chart, read at one size, each drawn whole inside the panel at the size it asks for: a
    // caption too long for its column takes a second line rather than smaller type. The phone's
    // panel counts the cards and the bingos left, the tablet's the players too.
    const QStringList languages = {QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("pt_BR"),
                                   QStringLiteral("ru_RU"), QStringLiteral("es_ES")};
    // On tablets a winner's name as the room's list draws its rows, the list emptied again after.
    double rowName = 0;
    if (!phone()) {
        auto* winners = part<WinnerListComponent>(room, QStringLiteral("gameWinnerComponent"));
        ASSERT_NE(winners, nullptr);
        const Json bingo{{"rank", 0},
                         {"winner", {{"id", "1"}, {"name", "Mina"}, {"displayName", "Mina"}, {"avatarUrl", ""}}}};
        room.bus().dispatchNew<AMQPEvent>(AMQPEvent::BINGO_CALLED,
                                          NotificationsParser::parse(AMQPEvent::BINGO_CALLED, bingo));
        room.driver.advance(200);
        auto* name = partNamed<PaintedLabel>(winners, QStringLiteral("playerNickNameLabel"));
        ASSERT_NE(name, nullptr);
        rowName = name->fontSize() * name->mapRectToScene(QRectF(0, 0, 1, 1)).height();
        winners->onClear();
        room.driver.advance(200);
    }
    for (const QString& locale : languages) {
        SCOPED_TRACE(locale.toStdString());
        room.driver.useLocale(locale);
        std::vector<double> sizes;
        for (const char* name : {"playersLabel", "cardsLabel", "bingoLabel", "waysToWinLabel"}) {
            auto* caption = partNamed<PaintedLabel>(status, QString::fromLatin1(name));
            if (!caption || !caption->isVisible()) continue;
            const std::string said = std::string(name) + " \"" + caption->text().toStdString() + '"';
            EXPECT_EQ(caption->shownFontSize(), caption->fontSize()) << said << " shrinks";
            EXPECT_LE(caption->implicitWidth(), caption->width() + 0.5) << said << " is wider than its column";
            // Its ink stops short of its box's edges: nothing of it is cut.
            const QRectF ink = inkOf(caption), box = onScreen(caption);
            EXPECT_TRUE(box.adjusted(1, 1, -1, -1).contains(ink)) << said << " is cut";
            EXPECT_TRUE(onScreen(status).contains(ink)) << said << " runs out of its panel";
            EXPECT_GE(shownPixelSize(caption), 11.99) << said;
            sizes.push_back(shownPixelSize(caption));
        }
        ASSERT_EQ(sizes.size(), phone() ? 2u : 4u);
        for (double size : sizes) EXPECT_NEAR(size, sizes.front(), 0.01) << "the captions read at different sizes";
        // On tablets the winners' quiet line, where the room draws it smaller, reads as large as
        // the names that will replace it, never shrunk, and whole inside its box.
        if (!phone()) {
            auto* quiet =
                partNamed<PaintedLabel>(room.driver.window()->contentItem(), QStringLiteral("winnersEmptyLabel"));
            ASSERT_NE(quiet, nullptr);
            const std::string said = '"' + quiet->shownText().toStdString() + '"';
            EXPECT_EQ(quiet->shownFontSize(), quiet->fontSize()) << said << " shrinks";
            EXPECT_GE(shownPixelSize(quiet), 11.99) << said;
            EXPECT_GE(shownPixelSize(quiet), rowName - 0.01) << said << " beside names of " << rowName << " px";
            EXPECT_TRUE(onScreen(quiet->parentItem()).contains(inkOf(quiet))) << said << " runs out of its box";
        }
    }
    room.driver.useLocale(QStringLiteral("en_US"));
    // The navigation bar's rows cover neither the round's message nor the status panel: the daily
    // token timer and the boosts where they stand (the timer comes back between rounds once the
    // called numbers are cleared), the daily spin wherever it shows.
    auto rect = [](QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    for (const char* name : {"dailyTimerComponent", "boostsCurrencyButton"}) {
        auto* bar = part<QQuickItem>(room, QString::fromLatin1(name));
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_FALSE(rect(bar).intersects(rect(message))) << name;
        EXPECT_FALSE(rect(bar).intersects(rect(status))) << name;
    }
    // On tablets the boosts take the hidden timer's place at the start of the row, with no gap
    // before them.
    if (!phone()) {
        auto* timer = part<QQuickItem>(room, QStringLiteral("dailyTimerComponent"));
        auto* boosts = part<QQuickItem>(room, QStringLiteral("boostsCurrencyButton"));
        ASSERT_FALSE(timer->isVisible());
        EXPECT_NEAR(rect(boosts).left(), timer->mapToScene(QPointF()).x(), 1);
    }
    for (const char* name : {"dpgButtonPhone", "dpgGroup"})
        if (QQuickItem* bar = room.driver.find(QString::fromLatin1(name))) {
            EXPECT_FALSE(rect(bar).intersects(rect(message))) << name;
            EXPECT_FALSE(rect(bar).intersects(rect(status))) << name;
        }
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

// A room with a tournament: on tablets its panel, where the room places it, reads as the room's
// other panels do, every line at 12 px or more and drawn whole in every language, running and
// between tournaments, and its pot shows the game's token as the buy buttons' prices do. The
// phone room has no tournament panel.
TEST_P(ShotsRoom, TheTournamentPanelReadsAsTheOtherPanelsDo) {
    Room room(GetParam());
    ASSERT_NE(enter(room, {{"tournament", {{"id", "t1"}}}}), nullptr);
    auto* panel = part<QQuickItem>(room, QStringLiteral("tournamentComponent"));
    if (phone()) {
        EXPECT_TRUE(panel == nullptr || !panel->isVisible());
        return;
    }
    ASSERT_NE(panel, nullptr);
    auto model = room.get<ITournamentModel>();
    model->setIsInitialized(true);
    model->addPlayers({{{"id", "a"}, {"name", "Mina"}, {"points", 1250}},
                       {{"id", "b"}, {"name", "Otto"}, {"points", 980}},
                       {{"id", "c"}, {"name", "Wilhelmina_Wolfe"}, {"points", 640}}});
    const auto status = [&room](const Json& data) {
        room.bus().dispatchNew<AMQPEvent>(AMQPEvent::TOURNAMENT_STATUS,
                                          NotificationsParser::parse(AMQPEvent::TOURNAMENT_STATUS, data));
        room.driver.advance(300);
    };
    status({{"round", {{"state", "running"}, {"timeLeft", 754}}},
            {"rewards", {{{"coins", 5000}, {"tokens", 11650}}, {{"coins", 2500}, {"tokens", 450}}}}});
    ASSERT_TRUE(panel->isVisible());
    // The pot's symbol is the token the buy buttons show beside their prices.
    auto* pot = partNamed<QQuickItem>(panel, QStringLiteral("potSymbol"));
    ASSERT_NE(pot, nullptr);
    ASSERT_TRUE(pot->isVisible());
    const auto isToken = [](const QQuickItem* item) {
        return QString::fromLatin1(item->metaObject()->className()).startsWith(QStringLiteral("RoomToken"));
    };
    const QList<QQuickItem*> inside = pot->childItems();
    EXPECT_TRUE(isToken(pot) || std::any_of(inside.begin(), inside.end(), isToken)) << pot->metaObject()->className();
    const auto expectReadable = [&](const std::string& when) {
        // Looked up again: a change of language may make the room's parts anew.
        panel = part<QQuickItem>(room, QStringLiteral("tournamentComponent"));
        QQuickItem* place = part<QQuickItem>(room, QStringLiteral("tournamentPlace"));
        if (!panel || !place) {
            ADD_FAILURE() << when << ": no tournament panel";
            return 0;
        }
        int rows = 0;
        std::vector<PaintedLabel*> labels;
        collectLabels(panel, labels);
        for (PaintedLabel* label : labels) {
            if (!label->isVisible() || label->text().trimmed().isEmpty()) continue;
            const std::string said =
                when + ": " + label->objectName().toStdString() + " \"" + label->shownText().toStdString() + '"';
            rows += label->objectName() == QStringLiteral("rowLabel");
            EXPECT_GE(shownPixelSize(label), 11.99) << said;
            if (!label->wordWrap()) {
                EXPECT_LE(label->implicitWidth() * label->shownFontSize() / label->fontSize(), label->width() + 1)
                    << said << " is cut";
            }
            const QRectF ink = inkOf(label);
            EXPECT_TRUE(onScreen(label).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink)) << said << " is cut";
            EXPECT_TRUE(onScreen(place).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
                << said << " leaves the panel's place";
        }
        // The rows, their faces and their boxes, stand on the panel's face, inside its rim.
        QQuickItem* background = partNamed<QQuickItem>(panel, QStringLiteral("background"));
        QQuickItem* list = partNamed<QQuickItem>(panel, QStringLiteral("leaderboardList"));
        if (!background || !list) {
            ADD_FAILURE() << when << ": no panel background or rows";
            return rows;
        }
        const QRectF face = onScreen(background).adjusted(4, 4, -4, -4);
        // The panel keeps a margin above the window's foot, as the room's other panels do.
        const double foot = background->window()->contentItem()->height();
        EXPECT_LE(onScreen(background).bottom(), foot - 6)
            << when << ": the panel ends at " << onScreen(background).bottom() << " in a window " << foot << " tall";
        for (QQuickItem* row : list->childItems()) {
            if (!row->isVisible() || row->height() <= 0) continue;
            const QRectF box = onScreen(row);
            EXPECT_TRUE(face.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box))
                << when << ": a row at " << box.x() << "," << box.y() << " to " << box.right() << "," << box.bottom()
                << " crosses the rim of the face " << face.x() << "," << face.y() << " to " << face.right() << ","
                << face.bottom();
            // The trophy mark leaves the face whole: clear of it, or under it.
            QQuickItem* mark = partNamed<QQuickItem>(row, QStringLiteral("rowSymbol"));
            QQuickItem* animal = partNamed<QQuickItem>(row, QStringLiteral("animal"));
            if (mark && animal && mark->isVisible()) {
                QQuickItem* picture = animal->parentItem();
                const bool under = mark->parentItem() == picture->parentItem() &&
                                   mark->parentItem()->childItems().indexOf(mark) <
                                       mark->parentItem()->childItems().indexOf(picture) &&
                                   mark->z() <= picture->z();
                EXPECT_TRUE(under || !onScreen(mark).intersects(onScreen(picture)))
                    << when << ": the trophy mark covers the face of a row at " << box.y();
            }
            // Its words keep off the row's own rim.
            auto* words = partNamed<PaintedLabel>(row, QStringLiteral("rowLabel"));
            if (!words) continue;
            const QRectF ink = inkOf(words);
            EXPECT_LE(ink.right(), box.right() - 3) << when << ": \"" << words->shownText().toStdString() << "\" to "
                                                    << ink.right() << " in a row to " << box.right();
        }
        return rows;
    };
    for (const QString& locale : gameLocales()) {
        room.driver.useLocale(locale);
        room.driver.advance(300);
        EXPECT_EQ(expectReadable("running in " + locale.toStdString()), 3);
    }
    room.driver.useLocale(QStringLiteral("en_US"));
    room.driver.advance(300);
    EXPECT_FALSE(room.driver.shotInLanguages(QStringLiteral("room-tournament")).isNull());
    status({{"round", {{"state", "waitingForNewRound"}, {"timeLeft", 30}}}});
    for (const QString& locale : gameLocales()) {
        room.driver.useLocale(locale);
        room.driver.advance(300);
        expectReadable("waiting in " + locale.toStdString());
    }
    room.driver.useLocale(QStringLiteral("en_US"));
    room.driver.advance(300);
    EXPECT_FALSE(room.driver.shotInLanguages(QStringLiteral("room-tournament-waiting")).isNull());
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsRoom, KeyOffer) {
    Room room(GetParam());
    ASSERT_NE(enter(room), nullptr);
    room.get<IPackageModel>()->setKeyPackages({Room::storePackage("k0", 100, {{"keys", 1}}),
                                               Room::storePackage("k1", 300, {{"keys", 3}}),
                                               Room::storePackage("k2", 1250, {{"keys", 5}})});
    room.get<IProfileModel>()->setCoin(3000);
    room.get<IProfileModel>()->setKeys(3);
    room.get<IPowerupModel>()->setPowerupCount(12);
    room.driver.advance(500);
    auto* tooltip = part<BuyMoreTooltip>(room, QStringLiteral("buyMoreTooltip"));
    if (phone()) {
        EXPECT_EQ(tooltip, nullptr) << "phones place no tooltip";
    } else {
        ASSERT_NE(tooltip, nullptr);
        tooltip->showTooltip();
        room.driver.advance(200);
        EXPECT_TRUE(tooltip->isVisible());
        // It covers none of the room's panels: the ball strip, the power-up bar, the status panel,
        // the winner list and the chat all start below it.
        const QRectF offer = tooltip->mapRectToScene(tooltip->boundingRect());
        for (const char* name :
             {"ballStripPlace", "powerupBarPlace", "gameStatusComponent", "winnersPlace", "chatPlace",
              "cardComponentGroup", "historyPlace", "messageWindowComponent", "boostsCurrencyButton"}) {
            QQuickItem* panel = partNamed<QQuickItem>(room.driver.window()->contentItem(), QString::fromLatin1(name));
            ASSERT_NE(panel, nullptr) << name;
            EXPECT_FALSE(offer.intersects(panel->mapRectToScene(panel->boundingRect()))) << name;
        }
        // Its sentence wraps at the words in every language: the amount and the mark that ends it
        // stay with the word before them rather than stand alone on the last line ("5 !"). The
        // sentence and the button's price read at their own size in every language, as the
        // English ones do, drawn inside the banner.
        for (const QString& locale : gameLocales()) {
            SCOPED_TRACE(locale.toStdString());
            room.driver.useLocale(locale);
            room.driver.advance(200);
            auto* words = partNamed<PaintedLabel>(tooltip, QStringLiteral("BLabel"));
            ASSERT_NE(words, nullptr);
            auto* price = partNamed<PaintedLabel>(tooltip, QStringLiteral("shadowLabel"));
            ASSERT_NE(price, nullptr);
            const QRectF banner = onScreen(tooltip);
            for (PaintedLabel* label : {words, price}) {
                const std::string said = '"' + label->shownText().toStdString() + '"';
                EXPECT_EQ(label->shownFontSize(), label->fontSize()) << said << " shrinks";
                EXPECT_TRUE(banner.contains(inkOf(label))) << said << " leaves the banner";
            }
            EXPECT_TRUE(onScreen(partNamed<QQuickItem>(tooltip, QStringLiteral("buyButton"))).contains(inkOf(price)))
                << price->shownText().toStdString() << " leaves its button";
            for (const QString& line : words->shownText().split(u'\n'))
                EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("\\p{L}"))))
                    << locale.toStdString() << ": \"" << words->shownText().toStdString() << '"';
        }
        room.driver.useLocale(QStringLiteral("en_US"));
        room.driver.advance(200);
    }
    EXPECT_FALSE(room.driver.shotInLanguages(QStringLiteral("room-offer")).isNull());
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

// The strip's window holds whole balls: the newest at the left, and none cut at the right edge
// once the strip stands still.
TEST_P(ShotsRoom, TheBallStripShowsOnlyWholeBalls) {
    Room room(GetParam());
    ASSERT_NE(enter(room), nullptr);
    auto* strip = part<NumberScrollComponent>(room, QStringLiteral("numberScrollComponent"));
    ASSERT_NE(strip, nullptr);
    // Shown as a round in play shows it.
    part<QQuickItem>(room, QStringLiteral("ballStripPlace"))->setVisible(true);
    for (qint32 n : {9, 27, 41, 59, 66, 12, 30, 44, 62, 5}) {
        room.bus().dispatchNew<AMQPEvent>(AMQPEvent::GAME_NUMBER_CALLED,
                                          makeDTO<GameNumberCalledDTO>(Json{{"roundId", "r1"}, {"number", n}}));
        room.driver.advance(1500);
    }
    room.driver.advance(3000);
    ASSERT_TRUE(strip->isStopped());
    ASSERT_GE(strip->strip().size(), 6u);
    QQuickItem* window = partNamed<QQuickItem>(strip, QStringLiteral("ballmask"));
    ASSERT_NE(window, nullptr);
    int whole = 0;
    for (NumberBall* ball : strip->strip()) {
        // The ball as drawn: its picture reaches past the element to the left.
        QQuickItem* picture = partNamed<QQuickItem>(ball, QStringLiteral("ballImage"));
        ASSERT_NE(picture, nullptr);
        const QRectF place = picture->mapRectToItem(window, QRectF(0, 0, picture->width(), picture->height()));
        if (place.left() >= window->width() || place.right() <= 0) continue;
        EXPECT_GE(place.left(), -0.5) << ball->num();
        EXPECT_LE(place.right(), window->width() + 0.5) << ball->num() << " is cut at the window's edge";
        ++whole;
    }
    EXPECT_EQ(whole, phone() ? 5 : 4);
    // The ring of the newest ball sits on it.
    QQuickItem* ring =
        part<QQuickItem>(room, phone() ? QStringLiteral("BBingoBallSelection") : QStringLiteral("bingoBallSelection"));
    ASSERT_NE(ring, nullptr);
    QQuickItem* newest = partNamed<QQuickItem>(strip->strip().front(), QStringLiteral("ballImage"));
    const QPointF ringCentre = ring->mapRectToScene(ring->boundingRect()).center();
    const QPointF ballCentre = newest->mapRectToScene(newest->boundingRect()).center();
    EXPECT_NEAR(ringCentre.x(), ballCentre.x(), 1.5);
    EXPECT_NEAR(ringCentre.y(), ballCentre.y(), 1.5);
}

// The tablet room's chat, drawn smaller than its own size, in every language; the phone room's
// opens on a tap and is measured with the panels.
TEST_P(ShotsRoom, TheChatsSendButtonReadsAtTheChatsSize) {
    if (phone()) GTEST_SKIP() << "measured with the panels";
    Room room(GetParam());
    ASSERT_NE(enter(room), nullptr);
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        room.driver.useLocale(locale);
        room.driver.advance(300);
        QQuickItem* chat = part<QQuickItem>(room, QStringLiteral("chatComponent"));
        expectTheSendButtonReads(
            [chat](const QString& name) { return chat ? partNamed<QQuickItem>(chat, name) : nullptr; });
    }
    room.driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(room.driver.problems().isEmpty()) << room.driver.problems().join('\n').toStdString();
}

// The tablet room's board of called numbers: its 75 numbers read at the size of the board the look
// draws, 12 to 13 px, each inside its own square (the phone room has no board).
TEST_P(ShotsRoom, TheBoardsNumbersReadAtTheLooksSize) {
    if (phone()) GTEST_SKIP() << "the phone room has no board";
    Room room(GetParam());
    ASSERT_NE(enter(room), nullptr);
    auto* board = part<QQuickItem>(room, QStringLiteral("BHistoryWindow"));
    ASSERT_NE(board, nullptr);
    std::vector<PaintedLabel*> labels;
    collectLabels(board, labels);
    int numbers = 0;
    for (PaintedLabel* label : labels) {
        bool isNumber = false;
        label->shownText().toInt(&isNumber);
        if (!isNumber) continue;
        ++numbers;
        const std::string said = label->shownText().toStdString();
        EXPECT_GE(shownPixelSize(label), 12 - 0.01) << said;
        EXPECT_TRUE(onScreen(label).adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkOf(label)))
            << said << " leaves its square";
    }
    EXPECT_EQ(numbers, 75);
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRoom, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
