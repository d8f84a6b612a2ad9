// The winner list and the room chat as the room's broadcasts and states feed them.

#include "PanelsFixture.h"

#include "core/contracts/ServiceHandlers.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/util/Model.h"
#include "core/util/PlayerName.h"
#include "net/channel/Serializers.h"
#include "platform/extensions/AndroidUtility.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>
#include <QQuickWindow>
#include <iostream>

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

Json winner(const char* name, const char* login = "") {
    return {{"id", "u-1"}, {"name", login}, {"displayName", name}, {"avatarUrl", ""}};
}

class RoomPanels : public ::testing::TestWithParam<FormFactor> {
protected:
    void SetUp() override {
        driver = std::make_unique<Driver>(GetParam());
        driver->start();
        panels = std::make_unique<Panels>(*driver);
    }
    void TearDown() override {
        EXPECT_TRUE(driver->problems().isEmpty()) << driver->problems().join('\n').toStdString();
    }
    std::vector<std::pair<int, QString>> rows() {
        driver->advance(50);
        std::vector<std::pair<int, QString>> shown;
        auto found = itemsOf<WinnerIRComponent>(panels->winners);
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->rank() < b->rank(); });
        for (WinnerIRComponent* row : found) shown.emplace_back(row->rank(), row->medal());
        return shown;
    }

    std::unique_ptr<Driver> driver;
    std::unique_ptr<Panels> panels;
};

TEST_P(RoomPanels, WinnersTakePlacesInTheOrderOfTheirBingosWhateverTheMessageSays) {
    panels->room->setWinners(Json::array({winner("Mina"), winner("Otto")}));
    panels->dispatch(ModelUpdateEvent::WINNER_MODEL);
    panels->bingo(winner("Lucie"), 5);
    panels->bingo(winner("", "nobody-sees-me"));
    panels->bingo(nullptr);
    const auto& list = panels->winners->winners();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->displayName, QStringLiteral("Mina"));
    EXPECT_EQ(list[2]->displayName, QStringLiteral("Lucie"));
    EXPECT_EQ(list[3]->displayName, QString());  // no fallback to the login name
    using Rows = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(rows(), (Rows{{1, QStringLiteral("BWinner1")},
                            {2, QStringLiteral("BWinner2")},
                            {3, QStringLiteral("BWinner3")},
                            {4, QStringLiteral("BWinnerlow")},
                            {5, QStringLiteral("BWinnerlow")}}));
    // A room without winners adds nothing.
    panels->room->setWinners(Json());
    panels->dispatch(ModelUpdateEvent::WINNER_MODEL);
    EXPECT_EQ(panels->winners->winnerCount(), 5);
}

// A bingo adds its own row: the rows already shown stay as they are, not made again for each bingo
// (a round's last calls bring its bingos together, and the frame of the ball that came with them
// waited for every row to be made anew).
TEST_P(RoomPanels, ABingoAddsItsRowAndLeavesTheShownRowsAsTheyAre) {
    panels->bingo(winner("Mina"), 1);
    panels->bingo(winner("Otto"), 2);
    rows();
    std::vector<QPointer<WinnerIRComponent>> shown;
    for (WinnerIRComponent* row : itemsOf<WinnerIRComponent>(panels->winners)) shown.emplace_back(row);
    ASSERT_EQ(shown.size(), 2u);
    panels->bingo(winner("Lucie"), 3);
    using Rows = std::vector<std::pair<int, QString>>;
    EXPECT_EQ(
        rows(),
        (Rows{{1, QStringLiteral("BWinner1")}, {2, QStringLiteral("BWinner2")}, {3, QStringLiteral("BWinner3")}}));
    for (const auto& row : shown) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->rank() == 1 ? QStringLiteral("Mina") : QStringLiteral("Otto"), row->displayName());
    }
    EXPECT_EQ(itemsOf<WinnerIRComponent>(panels->winners).size(), 3u);
}

// Any player on the room's exchange can name the winner of a bingo: the list keeps and draws a name
// held to the longest a player's name may be, so a round of megabyte names neither stays in memory
// to the next countdown nor holds the room while its rows lay them out and pick their pictures.
TEST_P(RoomPanels, MegabyteWinnerNamesAreKeptAndDrawnHeldToANamesLength) {
    const std::string flood(1024 * 1024, 'w');
    constexpr int Winners = 8;
    QElapsedTimer timer;
    timer.start();
    for (int call = 0; call < Winners; ++call) panels->bingo(winner(flood.c_str()), call + 1);
    const auto shown = rows();
    const qint64 took = timer.elapsed();
    qsizetype kept = 0;
    for (const auto& held : panels->winners->winners()) kept += held->displayName.size();
    std::cout << "[ figures  ] " << Winners << " megabyte names: " << took << " ms, " << kept << " characters kept"
              << std::endl;
    EXPECT_LT(took, 1500);
    EXPECT_LE(kept, Winners * (PlayerName::MaxLength + 1));
    ASSERT_EQ(panels->winners->winnerCount(), Winners);
    const auto found = itemsOf<WinnerIRComponent>(panels->winners);
    ASSERT_FALSE(found.empty());
    for (WinnerIRComponent* row : found)
        EXPECT_EQ(row->displayName(), QString(PlayerName::MaxLength, u'w') + QChar(0x2026));
    // A name of the longest length stands whole, and the cut falls between characters.
    const QString longest(PlayerName::MaxLength, u'n');
    EXPECT_EQ(PlayerName::held(longest), longest);
    EXPECT_EQ(PlayerName::held(QString(PlayerName::MaxLength - 1, u'x') + QStringLiteral("\U0001F600!")),
              QString(PlayerName::MaxLength - 1, u'x') + QChar(0x2026));
}

// Any player on the room's exchange can call bingos as fast as the broker carries them: the list
// adds each row without remaking the others, and what follows its count changes once a frame, not once
// a message (a few thousand held the room for minutes).
TEST_P(RoomPanels, AFloodOfBingosIsListedOnceAFrame) {
    QElapsedTimer timer;
    timer.start();
    int changes = 0;
    QObject::connect(panels->winners, &WinnerListComponent::winnersChanged, panels->winners, [&changes] { ++changes; });
    panels->bingo(winner("Mina"), 1);
    for (int call = 0; call < 500; ++call) panels->bingo(winner("Flood"), 2);
    const auto shown = rows();
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_LE(changes, 4);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), (std::pair<int, QString>{1, QStringLiteral("BWinner1")}));
    EXPECT_EQ(panels->winners->winners().front()->displayName, QStringLiteral("Mina"));
}

TEST_P(RoomPanels, TheListEmptiesOnConnectingAndAtEachCountdownAndThePhoneStripFoldsThen) {
    panels->winners->expand();
    EXPECT_FALSE(panels->winners->expanded());  // nothing to show yet
    panels->bingo(winner("Mina"));
    panels->winners->expand();
    EXPECT_TRUE(panels->winners->expanded());
    for (const QString& state : {BingoStateEvent::COUNTDOWN_WITH_CARDS, BingoStateEvent::COUNTDOWN_WITHOUT_CARDS,
                                 BingoStateEvent::CONNECTED}) {
        panels->bingo(winner("Otto"));
        panels->dispatch(state);
        EXPECT_EQ(panels->winners->winnerCount(), 0) << state.toStdString();
        EXPECT_FALSE(panels->winners->expanded());
    }
    if (GetParam() == FormFactor::Phone) {
        panels->bingo(winner("Lucie"));
        driver->advance(50);
        driver->tap(QStringLiteral("winnerStripTap"));
        EXPECT_EQ(panels->winners->skin()->state(), QStringLiteral("expanded"));
        // Presses on the wide strip, on a row or on the panel below the rows, keep it wide.
        QQuickItem* strip = panels->winners->part(QStringLiteral("background"));
        driver->tapAt(strip->mapToScene(QPointF(strip->width() - 20, 20)));
        driver->tapAt(strip->mapToScene(QPointF(strip->width() / 2, strip->height() - 10)));
        EXPECT_EQ(panels->winners->skin()->state(), QStringLiteral("expanded"));
        // A press elsewhere folds it.
        driver->tapAt(QPointF(600, 300));
        EXPECT_EQ(panels->winners->skin()->state(), QStringLiteral("small"));
    }
}

TEST_P(RoomPanels, ChatShowsLinesAsTypedAndOnlyThoseOfThisPublisher) {
    panels->say(QStringLiteral("7"), QStringLiteral("Mina & <i>Co</i>"), QStringLiteral("<b>bold</b> move"));
    panels->say(QStringLiteral("8"), QStringLiteral("Otto"), QStringLiteral("ours"), 9);
    panels->say(QStringLiteral("9"), QStringLiteral("Lucie"), QStringLiteral("theirs"), 7);
    panels->line({{"user", {{"id", "10"}, {"name", "login"}, {"displayName", ""}}}, {"message", "by login"}});
    panels->line({{"user", {{"name", "no id"}}}, {"message", "dropped"}});
    panels->line({{"message", "no user"}});
    EXPECT_EQ(panels->chat->messageCount(), 3);
    EXPECT_TRUE(panels->chat->chatHistory().contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
    EXPECT_FALSE(panels->chat->chatHistory().contains(QStringLiteral("<b>")));
    driver->advance(50);  // the lines show at the next frame
    const QString shown = panels->chatText();
    EXPECT_TRUE(shown.contains(QStringLiteral("Mina & <i>Co</i>: <b>bold</b> move"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Otto: ours")));
    EXPECT_FALSE(shown.contains(QStringLiteral("theirs")));
    EXPECT_TRUE(shown.contains(QStringLiteral("login: by login")));
    panels->dispatch(BingoStateEvent::EXITING_ROOM);
    EXPECT_EQ(panels->chat->messageCount(), 0);
    EXPECT_TRUE(panels->chatText().isEmpty());
}

TEST_P(RoomPanels, TheHistoryKeepsOneHundredAndOneLines) {
    for (int i = 1; i <= 101; ++i)
        panels->say(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("line%1.").arg(i));
    EXPECT_EQ(panels->chat->messageCount(), 101);
    EXPECT_TRUE(panels->chat->chatHistory().contains(QStringLiteral("line1.")));
    panels->say(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("line102."));
    EXPECT_EQ(panels->chat->messageCount(), 101);
    EXPECT_FALSE(panels->chat->chatHistory().contains(QStringLiteral("line1.")));
    EXPECT_TRUE(panels->chat->chatHistory().startsWith(QStringLiteral("<p>")));
    EXPECT_TRUE(panels->chat->chatHistory().contains(QStringLiteral("line2.")));
}

// The history is the chat's own: the lines it shows leave no copy of the whole of it anywhere else.
// The empty notice once read the history itself, and every copy it took stayed with the script
// engine until that next collected, long after the history had moved on (a copy for each line of a
// long stay in the room, every one the size of the history then).
TEST_P(RoomPanels, TheChatsEmptyNoticeGoesWithTheFirstLineAndTakesNoCopyOfTheHistory) {
    // The tablet's chat shows a notice while it is empty; the phone's strip shows none.
    QQuickItem* notice = panels->chat->part(QStringLiteral("chatEmpty"));
    EXPECT_EQ(notice != nullptr, GetParam() == FormFactor::Tablet);
    const auto noticeShown = [notice] { return notice && notice->isVisible(); };
    // Who holds the history's text besides the chat and the flow it shows.
    const auto otherHolders = [this] {
        QString history = panels->chat->chatHistory();
        return history.data_ptr().d_ptr()->ref_.loadRelaxed() - 3;
    };
    EXPECT_EQ(noticeShown(), notice != nullptr);
    for (int i = 0; i < 30; ++i) {
        panels->say(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("line %1").arg(i));
        driver->advance(50);
        ASSERT_EQ(panels->chat->currentTextFlow(), panels->chat->chatHistory());
        ASSERT_EQ(otherHolders(), 0) << "after line " << i;
    }
    EXPECT_FALSE(noticeShown());
    panels->dispatch(BingoStateEvent::EXITING_ROOM);
    driver->advance(50);
    EXPECT_EQ(noticeShown(), notice != nullptr);
}

TEST_P(RoomPanels, SendingGoesToTheServerAndARefusalShowsItsReasonEscaped) {
    if (GetParam() == FormFactor::Phone) {
        driver->tap(QStringLiteral("chatLaunchButton"));
        ASSERT_TRUE(panels->chat->panelOpen());
    }
    panels->typeAndSend(panels->chat->placeholderText());
    panels->typeAndSend(QString());
    EXPECT_TRUE(panels->chats.empty());
    panels->typeAndSend(QStringLiteral("   "));
    panels->typeAndSend(QStringLiteral("hi all"));
    ASSERT_EQ(panels->chats.size(), 2u);
    EXPECT_EQ(panels->chats[0].data, (Json{{"message", "   "}}));
    EXPECT_EQ(panels->chat->part(QStringLiteral("chatTextInput"))->property("text").toString(), QString());
    // The sent line shows only when the room hears it; a refusal shows only its notice.
    panels->chats[1].onResult(Json{{"_returnCode", 0}, {"chat", {{"valid", false}, {"reason", "<b>No</b> & no"}}}});
    EXPECT_EQ(panels->chat->messageCount(), 1);
    EXPECT_TRUE(panels->chat->chatHistory().contains(QStringLiteral("&lt;b&gt;No&lt;/b&gt; &amp; no")));
    driver->advance(50);
    EXPECT_TRUE(panels->chatText().contains(QStringLiteral("<b>No</b> & no")));
    panels->chats[0].onResult(Json{{"_returnCode", 0}, {"chat", {{"valid", true}}}});
    EXPECT_EQ(panels->chat->messageCount(), 1);
    EXPECT_EQ(panels->chats[0].onFault(ServiceFault{}), QStringLiteral("Chat message not visible."));
    if (GetParam() == FormFactor::Phone) {
        driver->tap(QStringLiteral("closeButton"));
        EXPECT_FALSE(panels->chat->panelOpen());
    }
}

TEST_P(RoomPanels, TheOwnBigWinWaitsForTheAnimationAndAnothersShowsAtOnce) {
    Model::setUserId(QStringLiteral("me"));
    const auto bigWin = [](const char* winnerId, const char* text) {
        return Json{{"user", {{"id", "0"}, {"name", "Slots"}}},
                    {"type", "classicSlotsBigWin"},
                    {"winnerId", winnerId},
                    {"message", text}};
    };
    panels->line(bigWin("me", "first"));
    panels->line(bigWin("me", "You won big!"));
    panels->line(bigWin("other", "Otto won big!"));
    EXPECT_EQ(panels->chat->messageCount(), 1);
    panels->dispatch(SlotsEvent::SHOW_BIG_WIN);
    driver->advance(900);
    EXPECT_EQ(panels->chat->messageCount(), 1);
    driver->advance(200);
    EXPECT_EQ(panels->chat->messageCount(), 2);
    EXPECT_TRUE(panels->chatText().contains(QStringLiteral("You won big!")));
    EXPECT_FALSE(panels->chatText().contains(QStringLiteral("first")));
    Model::setUserId(QString());
}

TEST_P(RoomPanels, AMegabyteLineFromTheBrokerIsCutAndTheChatStaysResponsive) {
    const QByteArray flood(1024 * 1024, 'w');
    const QByteArray body = R"({"type":"game-chat","data":{"user":{"id":"u-9","name":"Flood","displayName":"Flood"},)"
                            R"("message":")" +
                            flood + R"("}})";
    QElapsedTimer timer;
    timer.start();
    for (int line = 0; line < 3; ++line) {
        panels->line(JSONSerializer().read(body)["data"]);
        driver->advance(50);
    }
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(panels->chat->messageCount(), 3);
    EXPECT_LT(panels->chat->chatHistory().size(), 3 * (ChatComponent::LINE_LENGTH_LIMIT + 200));
    const QString shown = QString(ChatComponent::LINE_LENGTH_LIMIT, u'w') + QChar(0x2026);
    EXPECT_EQ(panels->chatText().count(shown), 3);
    // Cut between characters, never inside one.
    EXPECT_EQ(ChatComponent::cut(QString(ChatComponent::LINE_LENGTH_LIMIT - 1, u'x') + QStringLiteral("\U0001F600!")),
              QString(ChatComponent::LINE_LENGTH_LIMIT - 1, u'x') + QChar(0x2026));
    EXPECT_EQ(ChatComponent::cut(QStringLiteral("short")), QStringLiteral("short"));
}

// Any player on the room's exchange can send lines as fast as the broker carries them: the chat lays
// its text out once a frame, however many lines came in it, rather than once a line (a thousand lines
// held the room for seconds, thirty thousand for minutes), and the frame shows the last of them.
TEST_P(RoomPanels, AFloodOfLinesIsLaidOutOnceAFrameAndTheFrameShowsTheLast) {
    auto* area = panels->chat->part<HtmlLabel>(QStringLiteral("chatTextArea"));
    ASSERT_TRUE(area);
    int layouts = 0;
    QObject::connect(area, &HtmlLabel::textChanged, area, [&layouts] { ++layouts; });
    const QString words(150, u'z');
    for (int line = 1; line <= 1000; ++line)
        panels->say(QString::number(line % 50), QStringLiteral("Flood"), QStringLiteral("flood %1 ").arg(line) + words);
    driver->advance(50);
    EXPECT_LE(layouts, 4);
    EXPECT_EQ(panels->chat->messageCount(), ChatComponent::MESSAGE_LIMIT + 1);
    const QString shown = panels->chatText();
    EXPECT_TRUE(shown.contains(QStringLiteral("flood 1000 ")));
    EXPECT_TRUE(shown.contains(QStringLiteral("flood 900 ")));
    EXPECT_FALSE(shown.contains(QStringLiteral("flood 899 ")));
    // A line alone in its frame shows at that frame.
    panels->say(QStringLiteral("1"), QStringLiteral("Mina"), QStringLiteral("after the flood"));
    driver->advance(50);
    EXPECT_TRUE(panels->chatText().contains(QStringLiteral("Mina: after the flood")));
}

TEST_P(RoomPanels, TheTabletChatMakesWayForTheKeyboardAndComesBack) {
    ChatComponent* chat = panels->chat;
    QQuickItem* skin = chat->skin();
    ASSERT_TRUE(skin);
    const QRectF chatOnScreen = skin->mapRectToScene(skin->boundingRect());
    const QRectF below(0, chatOnScreen.bottom() + 10, 2000, 400);
    if (GetParam() == FormFactor::Phone) return;  // the phone panel fills the screen instead
    // A keyboard well below misses the chat, even with its 20 of margin.
    chat->keyboardShown(below.translated(0, 30));
    EXPECT_FALSE(chat->keyboardCovers());
    EXPECT_EQ(skin->position(), QPointF(0, 0));
    chat->keyboardHidden();
    // Never given a place, the chat keeps its height and moves left of itself, as there is room.
    chat->keyboardShown(below);
    EXPECT_TRUE(chat->keyboardCovers());
    EXPECT_EQ(skin->position(), QPointF(-(chat->part(QStringLiteral("BChatWindow"))->width() + 5), 0));
    // Shown again while marked, it stays put.
    chat->keyboardShown(below);
    EXPECT_EQ(skin->x(), -(chat->part(QStringLiteral("BChatWindow"))->width() + 5));
    chat->keyboardHidden();
    EXPECT_EQ(skin->position(), QPointF(0, 0));
    // Given a place, its top lands there.
    chat->setVerticalReposition(20);
    chat->keyboardShown(below);
    EXPECT_DOUBLE_EQ(skin->y(), 20 - chat->y());
    // A press on the input keeps the focus; a press elsewhere lets it go.
    QQuickItem* input = chat->part(QStringLiteral("chatTextInput"));
    input->forceActiveFocus();
    driver->tapAt(input->mapToScene(QPointF(input->width() / 2, input->height() / 2)));
    EXPECT_TRUE(input->hasActiveFocus());
    driver->tapAt(QPointF(5, 5));
    EXPECT_FALSE(input->hasActiveFocus());
    chat->keyboardHidden();
    EXPECT_EQ(skin->position(), QPointF(0, 0));
}

TEST_P(RoomPanels, ThePhonePanelCallsTheKeyboardBackAfterEachLineExceptGooglesKeyboard) {
    if (GetParam() == FormFactor::Tablet) return;  // the tablet chat moves for the keyboard instead
    ChatComponent* chat = panels->chat;
    QQuickItem* input = chat->part(QStringLiteral("chatTextInput"));
    ASSERT_TRUE(input);
    auto utility =
        std::static_pointer_cast<DesktopAndroidUtility>(driver->app().context().injector().get<AndroidUtility>());
    QInputMethod* keyboard = QGuiApplication::inputMethod();
    // What a device does after a sent line: the focus goes, and the keyboard with it.
    const auto sendAndLoseTheKeyboard = [&](const QString& text) {
        panels->typeAndSend(text);
        if (QQuickItem* focused = chat->window()->activeFocusItem()) focused->setFocus(false);
        ASSERT_FALSE(input->hasActiveFocus());
        Q_EMIT keyboard->visibleChanged();
    };

    driver->tap(QStringLiteral("chatLaunchButton"));
    driver->advance(50);
    ASSERT_TRUE(input->hasActiveFocus());
    sendAndLoseTheKeyboard(QStringLiteral("one"));
    EXPECT_TRUE(input->hasActiveFocus());
    sendAndLoseTheKeyboard(QStringLiteral("two"));
    EXPECT_TRUE(input->hasActiveFocus());
    EXPECT_EQ(panels->chats.size(), 2u);
    // Google's keyboard is left down.
    utility->keyboard[AndroidUtility::PACKAGE_NAME] = AndroidUtility::GOOGLE_KEYBOARD;
    sendAndLoseTheKeyboard(QStringLiteral("three"));
    EXPECT_FALSE(input->hasActiveFocus());
    utility->keyboard.clear();
    // A closed panel calls nothing back.
    driver->tap(QStringLiteral("closeButton"));
    ASSERT_FALSE(chat->panelOpen());
    Q_EMIT keyboard->visibleChanged();
    EXPECT_FALSE(input->hasActiveFocus());
}

INSTANTIATE_TEST_SUITE_P(Layouts, RoomPanels, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "Phone" : "Tablet"; });

TEST(ChatColour, NamesTakeTheMd5OfTheirIdAndWhiteIsAvoided) {
    // md5("1") = c4ca4238...
    EXPECT_EQ(ChatComponent::getColorForPlayerId(QStringLiteral("1")), QStringLiteral("#C4CA42"));
    EXPECT_EQ(ChatComponent::escape(QStringLiteral("a<b>&c")), QStringLiteral("a&lt;b&gt;&amp;c"));
}

}  // namespace
