// Pictures of the room's side panels: the chat with a refusal, the winners of a round, and the
// tournament panel while it runs; a winner or a leader without a picture shows an animal.

#include "PanelsFixture.h"

#include "core/records/TournamentPlayerDTO.h"
#include "core/util/Model.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QRegularExpression>
#include <cmath>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class ShotsRoomPanels : public ::testing::TestWithParam<FormFactor> {};

// The stand-in animals shown on screen, one for each face without a picture.
QStringList shownAnimals(QQuickItem* item) {
    QStringList animals;
    if (!item || !item->isVisible()) return animals;
    if (item->objectName() == QStringLiteral("animal")) animals << item->property("text").toString();
    for (QQuickItem* child : item->childItems()) animals << shownAnimals(child);
    return animals;
}

// Every item under root named NAME, shown or not.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) found << child;
        collect(child, name, found);
    }
}

Json person(const char* id, const char* name) {
    return {{"id", id}, {"name", name}, {"displayName", name}, {"avatarUrl", ""}};
}

double bottomOf(QQuickItem* item) { return item->mapRectToScene(item->boundingRect()).bottom(); }

// Where a panel's last shown line ends on the screen, LINES being the column that holds them.
double lastLineOf(QQuickItem* lines) {
    double bottom = 0;
    for (QQuickItem* line : lines->childItems())
        if (line->isVisible() && line->height() > 0) bottom = std::max(bottom, bottomOf(line));
    return bottom;
}

TEST_P(ShotsRoomPanels, Chat) {
    Driver driver(GetParam());
    driver.start();
    Panels panels(driver);
    panels.say(QStringLiteral("11"), QStringLiteral("Mina"), QStringLiteral("good luck all!"));
    panels.say(QStringLiteral("12"), QStringLiteral("Otto"), QStringLiteral("one to go"));
    panels.say(QStringLiteral("13"), QStringLiteral("Lucie"), QStringLiteral("<b>well</b> played & thanks"));
    if (GetParam() == FormFactor::Phone) driver.tap(QStringLiteral("chatLaunchButton"));
    panels.typeAndSend(QStringLiteral("free coins here"));
    ASSERT_EQ(panels.chats.size(), 1u);
    panels.chats[0].onResult(Json{{"chat", {{"valid", false}, {"reason", "Links and ads are not allowed."}}}});
    driver.advance(200);
    EXPECT_LT(whiteShare(driver.shot(QStringLiteral("chat"))), 0.05) << "the chat stands on a white page";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The light's share of a colour as the eye takes it, and the contrast of two colours (1 to 21).
double luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every player's name reads on the chat's light card, whatever colour its id gives it: ids whose
// colour is pale (a pink, a mint, a sand) are drawn as dark as the name colours that read well.
TEST_P(ShotsRoomPanels, EveryNameInTheChatReadsOnItsCard) {
    Driver driver(GetParam());
    driver.start();
    Panels panels(driver);
    // 1002 gives #FBA9D8, 42 #A1D0C6, 1001 #B8C37E; 11 gives #6512BD, already dark, kept as it is.
    const char* ids[] = {"1002", "42", "1001", "11"};
    for (const char* id : ids)
        panels.say(QString::fromLatin1(id), QStringLiteral("Player ") + QString::fromLatin1(id), QStringLiteral("hi"));
    if (GetParam() == FormFactor::Phone) driver.tap(QStringLiteral("chatLaunchButton"));
    driver.advance(200);
    const QString markup = panels.chat->chatHistory();
    static const QRegularExpression name(QStringLiteral("color:(#[0-9A-Fa-f]{6})\">Player (\\d+):"));
    int names = 0;
    for (auto match = name.globalMatch(markup); match.hasNext(); ++names) {
        const QRegularExpressionMatch found = match.next();
        const QColor shown(found.captured(1));
        for (const char* card : {"#FFF8E3", "#F3F6FC"})
            EXPECT_GE(contrast(shown, QColor(QString::fromLatin1(card))), 4.5)
                << "player " << found.captured(2).toStdString() << " drawn " << found.captured(1).toStdString();
        if (found.captured(2) == QStringLiteral("11")) {
            EXPECT_EQ(found.captured(1), ChatComponent::getColorForPlayerId(QStringLiteral("11")));
        }
    }
    EXPECT_EQ(names, 4);
    EXPECT_FALSE(driver.shotInLanguages(QStringLiteral("chat-names")).isNull());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The empty field's invitation reads from its first word: the field shows its start until the
// player types, not the end the cursor sits at. Laid as the room lays it, the field holds its
// invitation whole beside the send button in every language.
TEST_P(ShotsRoomPanels, TheChatsInvitationReadsFromItsStartInEveryLanguage) {
    if (GetParam() == FormFactor::Phone) GTEST_SKIP() << "the phone's chat opens with its field taken and empty";
    Driver driver(GetParam());
    driver.start();
    Panels panels(driver);
    driver.advance(200);
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        driver.useLocale(locale);
        driver.advance(200);
        QQuickItem* input = panels.chat->part(QStringLiteral("chatTextInput"));
        ASSERT_NE(input, nullptr);
        const QString hint = input->property("text").toString();
        ASSERT_EQ(hint, panels.chat->placeholderText());
        QRectF first;
        ASSERT_TRUE(
            QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0)));
        EXPECT_GE(first.x(), -0.5) << '"' << hint.toStdString() << "\" starts " << -first.x()
                                   << " units left of its field";
        expectTheSendButtonReads([&panels](const QString& name) { return panels.chat->part(name); });
    }
    driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST_P(ShotsRoomPanels, Winners) {
    Driver driver(GetParam());
    driver.start();
    Panels panels(driver);
    // The last has the longest name a guest may choose.
    for (const auto& [id, name] : {std::pair{"1", "Mina"}, {"2", "Otto"}, {"3", "Lucie"}, {"4", "Wilhelmina_Wolfe"}})
        panels.bingo(person(id, name));
    driver.advance(100);
    if (GetParam() == FormFactor::Phone) {
        // The small strip shows each winner's medal and face whole, inside the list that clips them.
        QQuickItem* list = panels.winners->part(QStringLiteral("winnerList"));
        ASSERT_NE(list, nullptr);
        QList<QQuickItem*> faces;
        collect(list, QStringLiteral("avatar"), faces);
        int whole = 0;
        for (QQuickItem* face : faces)
            if (face->isVisible() && list->mapRectToScene(list->boundingRect()).contains(onScreen(face))) ++whole;
        EXPECT_EQ(whole, 4) << "faces shown whole in the small strip";
        expectReadableAndPressable(panels.winners, "the small strip");
    }
    // The strip as it looks widened; the tap itself is tried with the list's rules.
    if (GetParam() == FormFactor::Phone) panels.winners->expand();
    driver.advance(200);
    EXPECT_EQ(panels.winners->expanded(), GetParam() == FormFactor::Phone);
    const QStringList animals = shownAnimals(driver.window()->contentItem());
    EXPECT_EQ(animals.size(), 4) << "each winner without a picture shows an animal";
    EXPECT_FALSE(animals.contains(QString()));
    EXPECT_FALSE(driver.shotInLanguages(QStringLiteral("winners")).isNull());
    // Every name is read inside its row, at 12 pixels or more on the phone: whole, or its start
    // and "…". On the phone the widened strip draws every name at one size, a long one ended
    // rather than shrunk.
    int names = 0;
    std::vector<double> sizes;
    QList<QQuickItem*> labels;
    collect(driver.window()->contentItem(), QStringLiteral("playerNickNameLabel"), labels);
    for (QQuickItem* item : labels) {
        auto* label = qobject_cast<PaintedLabel*>(item);
        if (!label || label->text().isEmpty()) continue;
        ++names;
        const QString shown = label->shownText();
        if (shown != label->text()) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(label->text().startsWith(shown.chopped(1))) << shown.toStdString();
        }
        const QRectF unit = label->mapRectToScene(QRectF(0, 0, 1, 1));
        if (GetParam() == FormFactor::Phone) {
            EXPECT_GE(label->shownFontSize() * unit.height(), 11.99) << shown.toStdString();
            EXPECT_EQ(label->shownFontSize(), label->fontSize()) << shown.toStdString() << " shrinks";
            sizes.push_back(shownPixelSize(label));
        }
        QQuickItem* row = label->parentItem()->parentItem();  // the row, around its skin
        EXPECT_LE(label->mapRectToScene(label->boundingRect()).right(),
                  row->mapRectToScene(row->boundingRect()).right() + 0.5)
            << shown.toStdString();
    }
    EXPECT_EQ(names, 4);
    for (double size : sizes) EXPECT_NEAR(size, sizes.front(), 0.01) << "the names read at different sizes";
    // Each row says its place once, on its medal, at a readable size, with the face and the name
    // clear of it.
    QList<QQuickItem*> medals;
    collect(driver.window()->contentItem(), QStringLiteral("winnerMedal"), medals);
    QStringList places;
    for (QQuickItem* medal : medals) {
        QQuickItem* row = medal->parentItem();
        static const QRegularExpression figure(QStringLiteral("^\\d+$"));
        std::vector<PaintedLabel*> marks;
        for (PaintedLabel* label : itemsOf<PaintedLabel>(row))
            if (label->isVisible() && figure.match(label->shownText()).hasMatch() && !inkOf(label).isEmpty())
                marks.push_back(label);
        ASSERT_EQ(marks.size(), 1u) << "place marks in the row of the medal "
                                    << medal->property("linkageName").toString().toStdString();
        PaintedLabel* mark = marks.front();
        places << mark->shownText();
        const QRectF ink = inkOf(mark);
        const std::string said = "place " + mark->shownText().toStdString();
        EXPECT_GE(shownPixelSize(mark), 13.99) << said;
        EXPECT_TRUE(onScreen(medal).adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink)) << said << " is off its medal";
        QList<QQuickItem*> animals;
        collect(row, QStringLiteral("animal"), animals);
        ASSERT_EQ(animals.size(), 1);
        const QRectF face = onScreen(animals.front()->parentItem());
        EXPECT_FALSE(face.intersects(ink)) << said << " covers the face";
        EXPECT_FALSE(face.intersects(onScreen(medal))) << said << ": the medal covers the face";
        QList<QQuickItem*> nameLabels;
        collect(row, QStringLiteral("playerNickNameLabel"), nameLabels);
        ASSERT_EQ(nameLabels.size(), 1);
        auto* name = qobject_cast<PaintedLabel*>(nameLabels.front());
        if (name && name->isVisible() && !name->text().isEmpty()) {
            EXPECT_FALSE(inkOf(name).intersects(face)) << said << ": the name runs under the face";
        }
    }
    EXPECT_EQ(places, (QStringList{"1", "2", "3", "4"}));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRoomPanels, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// The phone's chat, opened, in every language (the tablet's is measured in the room).
TEST(ShotsPhoneChat, TheSendButtonReadsAtTheChatsSize) {
    Driver driver(FormFactor::Phone);
    driver.start();
    Panels panels(driver);
    driver.tap(QStringLiteral("chatLaunchButton"));
    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        driver.useLocale(locale);
        driver.advance(300);
        expectTheSendButtonReads([&driver](const QString& name) { return driver.find(name); });
    }
    driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The phone room has no tournament panel.
TEST(ShotsTournamentPanel, Running) {
    Driver driver(FormFactor::Tablet);
    driver.start();
    Panels panels(driver);
    Model::setUserId(QStringLiteral("me"));
    panels.model->setIsInitialized(true);
    panels.model->addPlayers({{{"id", "a"}, {"name", "Mina"}, {"points", 1250}},
                              {{"id", "b"}, {"name", "Otto"}, {"points", 980}},
                              {{"id", "c"}, {"name", "Lucie"}, {"points", 640}},
                              {{"id", "me"}, {"name", "Me"}, {"points", 120}}});
    panels.status({{"round", {{"state", "running"}, {"timeLeft", 754}}},
                   {"rewards", {{{"coins", 5000}, {"tokens", 1200}}, {{"coins", 2500}, {"tokens", 450}}}}});
    driver.advance(200);
    EXPECT_EQ(shownAnimals(driver.window()->contentItem()).size(), 3) << "each leader shown has a face";
    EXPECT_FALSE(driver.shot(QStringLiteral("tournament")).isNull());
    Model::setUserId(QString());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// Between tournaments, with nobody on the board, the panel ends under its status line rather than
// standing empty down its place; with three rows it ends under the third.
TEST(ShotsTournamentPanel, ItsPanelEndsUnderItsLastLine) {
    Driver driver(FormFactor::Tablet);
    driver.start();
    Panels panels(driver);
    panels.model->setIsInitialized(true);
    panels.status({{"round", {{"state", "waitingForNewRound"}, {"timeLeft", 30}}}});
    driver.advance(200);
    QQuickItem* background = panels.tournament->part(QStringLiteral("background"));
    QQuickItem* lines = panels.tournament->part(QStringLiteral("lines"));
    ASSERT_TRUE(background && lines);
    const auto lastLine = [&] { return lastLineOf(lines); };
    EXPECT_LE(bottomOf(background), lastLine() + 12) << "waiting, nobody on the board";
    driver.shot(QStringLiteral("tournament-waiting"));
    panels.model->addPlayers({{{"id", "a"}, {"name", "Mina"}, {"points", 1250}},
                              {{"id", "b"}, {"name", "Otto"}, {"points", 980}},
                              {{"id", "c"}, {"name", "Lucie"}, {"points", 640}}});
    panels.status(
        {{"round", {{"state", "running"}, {"timeLeft", 754}}}, {"rewards", {{{"coins", 5000}, {"tokens", 1200}}}}});
    driver.advance(200);
    EXPECT_LE(bottomOf(background), lastLine() + 12) << "running, three rows";
    EXPECT_GE(bottomOf(background), lastLine()) << "running, three rows";
}

// The tablet winner list's panel and the column of its lines.
std::pair<QQuickItem*, QQuickItem*> winnerListParts(Panels& panels) {
    return {panels.winners->part(QStringLiteral("background")), panels.winners->part(QStringLiteral("lines"))};
}

// The tablet's winner list ends under its last line too: under the quiet line before the round's
// first bingo, under the last winner after; a list longer than its place scrolls inside it.
TEST(ShotsWinnersPanel, ItsPanelEndsUnderItsLastLine) {
    Driver driver(FormFactor::Tablet);
    driver.start();
    Panels panels(driver);
    driver.advance(200);
    const auto [background, lines] = winnerListParts(panels);
    ASSERT_TRUE(background && lines);
    const auto lastLine = [&] { return lastLineOf(lines); };
    EXPECT_LE(bottomOf(background), lastLine() + 12) << "no bingos yet";
    EXPECT_GE(bottomOf(background), lastLine()) << "no bingos yet";
    driver.shot(QStringLiteral("winners-none"));
    panels.bingo(person("1", "Mina"));
    panels.bingo(person("2", "Otto"));
    driver.advance(200);
    EXPECT_LE(bottomOf(background), lastLine() + 12) << "two winners";
    EXPECT_GE(bottomOf(background), lastLine()) << "two winners";
    for (const char* id : {"3", "4", "5", "6", "7", "8"}) panels.bingo(person(id, "Lucie"));
    driver.advance(200);
    // As many whole rows as the place holds, the panel under the last of them.
    EXPECT_LE(bottomOf(background), bottomOf(panels.winners) + 0.5) << "eight winners";
    EXPECT_GE(bottomOf(background), bottomOf(panels.winners) - 35) << "eight winners";
    EXPECT_LE(bottomOf(background), lastLine() + 12) << "eight winners";
    EXPECT_LE(lastLine(), bottomOf(panels.winners)) << "eight winners";
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// Before the round's first bingo the tablet's quiet line reads within a point of the rows' names
// that will replace it, never shrunk, on two lines where the language needs them, and the panel
// grows to hold it.
TEST(ShotsWinnersPanel, TheQuietLineReadsAtTheRowsSizeInEveryLanguage) {
    Driver driver(FormFactor::Tablet);
    driver.start();
    Panels panels(driver);
    driver.advance(200);
    QQuickItem* quiet = panels.winners->part(QStringLiteral("winnersEmpty"));
    ASSERT_NE(quiet, nullptr);
    QList<QQuickItem*> found;
    collect(quiet, QStringLiteral("winnersEmptyLabel"), found);
    auto* line = found.isEmpty() ? nullptr : qobject_cast<PaintedLabel*>(found.front());
    ASSERT_NE(line, nullptr);
    const auto [background, lines] = winnerListParts(panels);
    ASSERT_TRUE(background && lines);

    // A row's name at its own size, as the first winner's row draws it.
    panels.bingo(person("1", "Mina"));
    driver.advance(200);
    QList<QQuickItem*> names;
    collect(panels.winners, QStringLiteral("playerNickNameLabel"), names);
    auto* name = names.isEmpty() ? nullptr : qobject_cast<PaintedLabel*>(names.front());
    ASSERT_NE(name, nullptr);
    const double rowSize = name->fontSize() * name->mapRectToScene(QRectF(0, 0, 1, 1)).height();
    panels.winners->onClear();
    driver.advance(200);
    ASSERT_TRUE(quiet->isVisible());

    for (const QString& locale : gameLocales()) {
        SCOPED_TRACE(locale.toStdString());
        driver.switchLanguage(locale, QStringLiteral("the quiet line"));
        driver.advance(200);
        const std::string said = '"' + line->shownText().toStdString() + '"';
        EXPECT_GE(shownPixelSize(line), rowSize - 1.01) << said;
        EXPECT_EQ(line->shownFontSize(), line->fontSize()) << said << " shrinks";
        const QRectF ink = inkOf(line);
        ASSERT_FALSE(ink.isEmpty()) << said;
        EXPECT_TRUE(onScreen(quiet).contains(ink)) << said << " runs out of its box";
        EXPECT_LE(bottomOf(quiet), bottomOf(background)) << said;
        EXPECT_GE(bottomOf(background), lastLineOf(lines)) << said;
        if (locale == QStringLiteral("fr_FR") || locale == QStringLiteral("ru_RU"))
            driver.shot(QStringLiteral("winners-none-") + locale);
    }
    driver.switchLanguage(QStringLiteral("en_US"), QStringLiteral("the quiet line"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
