// The reels on the fake clock: the strips, the landing after the least spin time, the stops left to
// right, held reels, early stops, leaving in the middle, and the machine's pictures behind them.

#include "SlotsFixture.h"

#include "assets/cache/ContentCache.h"
#include "core/records/SlotMachineDTO.h"
#include "features/slots/views/ClassicSlotsButtons.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "platform/Random.h"
#include "ui/gpu/reels/ReelEngine.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const char* kSymbolSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160"><circle cx="80" cy="80" r="60" fill="red"/></svg>)";

std::shared_ptr<SlotReelDTO> reelOf(const std::vector<std::string>& names) {
    Json symbols = Json::array();
    for (const auto& name : names)
        symbols.push_back({{"name", name}, {"imageUrl", "http://pictures/" + name + ".svg"}});
    return makeDTO<SlotReelDTO>(Json{{"name", "r"}, {"symbols", symbols}});
}

ClassicSlotsScreen::Strip stripOf(const std::vector<std::string>& names, quint64 seed = 7) {
    Random random(seed);
    return ClassicSlotsScreen::makeStrip(
        *reelOf(names), [](const QString&) { return GpuTexture(); }, GpuTexture(), random);
}

TEST(ReelStrip, HoldsEveryShuffleBetweenBlanksAndEveryNameTheServerCanLand) {
    // Three symbols: seven shuffles, each symbol seven times, blanks on every even place.
    const auto abc = stripOf({"A", "B", "C"});
    ASSERT_EQ(abc.textures.size(), 43);
    for (int p = 0; p < 43; p += 2) EXPECT_EQ(abc.names[p], "Blank") << p;
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_EQ(abc.names.count(name), 7) << name;
        EXPECT_EQ(abc.map.value(name), abc.names.indexOf(name)) << name;
    }
    EXPECT_EQ(abc.map.value("Blank"), 0);
    for (int shuffle = 0; shuffle < 7; ++shuffle) {
        QStringList three{abc.names[1 + 6 * shuffle], abc.names[3 + 6 * shuffle], abc.names[5 + 6 * shuffle]};
        three.sort();
        EXPECT_EQ(three, (QStringList{"A", "B", "C"})) << shuffle;
    }

    // Blanks in the list never take an odd place; 21 names stand once each.
    std::vector<std::string> many;
    for (int i = 0; i < 21; ++i) many.push_back("S" + std::to_string(i));
    auto withBlank = many;
    withBlank.insert(withBlank.begin() + 3, "Blank");
    const auto once = stripOf(withBlank);
    for (int p = 1; p < 43; p += 2) EXPECT_NE(once.names[p], "Blank");
    for (const auto& name : many) EXPECT_EQ(once.names.count(QString::fromStdString(name)), 1);

    // The dev server's strips list 22 symbols with repeats: every name still stands on the strip.
    const std::vector<std::string> server{
        "Cherry", "Cherry", "Cherry", "Cherry", "Cherry", "Lemon", "Lemon", "Lemon",  "Lemon",    "Bell",     "Bell",
        "Bell",   "Bar",    "Bar",    "Bar",    "Seven",  "Seven", "Wild",  "Double", "FreeSpin", "FreeSpin", "Hold"};
    for (quint64 seed = 1; seed <= 40; ++seed) {
        const auto strip = stripOf(server, seed);
        for (const char* name : {"Cherry", "Lemon", "Bell", "Bar", "Seven", "Wild", "Double", "FreeSpin", "Hold"})
            ASSERT_TRUE(strip.map.contains(name)) << name << " missing with seed " << seed;
        for (auto it = strip.map.begin(); it != strip.map.end(); ++it) EXPECT_EQ(strip.names[it.value()], it.key());
    }
}

// The screen on the running application, its machine's pictures served as drawings.
class Reels : public ::testing::Test {
protected:
    void SetUp() override {
        app.driver.http().setHandler([this](const HttpRequest& request) {
            if (request.method == "GET") {
                ++pictureRequests;
                if (failPictures) return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("down")};
                return HttpReply{HttpReply::Error::None, 200, QByteArray(kSymbolSvg), {}};
            }
            return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no server")};
        });
        SlotsAssetLoader::resetAll();
        app.openMachine();
        screen = std::make_unique<ClassicSlotsScreen>(860, 700, QStringLiteral("TABLET"));
        finished = screen->hostDispatcher().on(GpuUIEvent::REEL_SPIN_FINISHED, [this](const EventPtr&) {
            ++ends;
            endedAt = app.driver.clock().elapsed();
        });
        fullViewChanges =
            screen->hostDispatcher().on(GpuUIEvent::FULL_VIEW_CHANGE, [this](const EventPtr&) { ++viewChanges; });
        screen->setUp();
        screen->processSlotsGameModel(app.model());
        app.driver.advance(200);
    }
    void TearDown() override { screen.reset(); }

    qint64 now() { return app.driver.clock().elapsed(); }
    ReelRotationHandler* handler(int reel) { return screen->reelMatrix()->reel(reel)->rotationHandler(); }
    QString shownName(int reel, int row) {
        Reel* view = screen->reelMatrix()->reel(reel);
        return screen->strips()[std::size_t(reel)].names.value(view->rowPosition(row));
    }
    // Every reel shows a, b and c from the top.
    void setGrid(const char* a, const char* b, const char* c) {
        const Json column = Json::array({grid(a)[0][0], grid(b)[0][0], grid(c)[0][0]});
        const Json cells = Json::array({column, column, column});
        app.model()->setCurrentState(*makeDTO<SlotMachineDTO>(Json{{"currentState", cells}})->currentState);
    }

    SlotsApp app;
    std::unique_ptr<ClassicSlotsScreen> screen;
    Subscription finished, fullViewChanges;
    int ends = 0;
    int viewChanges = 0;
    qint64 endedAt = -1;
    int pictureRequests = 0;
    bool failPictures = false;
};

TEST_F(Reels, LandLeftToRightOnTheServersGridNoEarlierThanTheLeastTime) {
    ASSERT_TRUE(screen->hasFullView());
    ASSERT_TRUE(screen->reelMatrix());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(viewChanges, 1);
    // The machine's own grid on show.
    EXPECT_EQ(shownName(0, 0), "Cherry");
    EXPECT_EQ(shownName(1, 2), "Cherry");
    EXPECT_EQ(shownName(2, 1), "Cherry");

    const qint64 start = now();
    screen->doSpin();
    EXPECT_TRUE(screen->isSpinning());
    EXPECT_FALSE(screen->spinButton()->isEnabled());
    EXPECT_EQ(handler(1)->stopDuration(), 1.05);
    EXPECT_DOUBLE_EQ(handler(2)->stopAmount(), 70);
    EXPECT_EQ(handler(1)->waitsFor(), screen->reelMatrix()->reel(0));
    // The answer comes after 200 ms: the landing waits until 610 ms, the reels hear of it 450 ms
    // later and the spin button offers STOP 1 ms after that.
    app.driver.advance(200);
    setGrid("Bar", "Seven", "Blank");
    screen->processSpinResult();
    app.driver.advance(409);
    EXPECT_FALSE(handler(0)->hasTargets());
    app.driver.advance(1);
    EXPECT_TRUE(handler(0)->hasTargets());
    EXPECT_EQ(handler(0)->state(), ReelRotationHandler::State::Spinning);
    app.driver.advance(450);
    EXPECT_EQ(handler(0)->state(), ReelRotationHandler::State::Stopping);
    EXPECT_FALSE(screen->spinButton()->isEnabled());
    app.driver.advance(1);
    EXPECT_TRUE(screen->spinButton()->isEnabled());
    EXPECT_EQ(screen->spinButton()->currentState(), ClassicSlotsSpinButton::STOP);
    // Each reel stops over the least time plus 0.45 s per reel to its left.
    const qint64 answered = start + 200 + 410 + 450;
    std::vector<qint64> stops;
    auto stopped = QObject::connect(screen->reelMatrix(), &ReelMatrix::reelStopped, screen.get(),
                                    [&](int) { stops.push_back(now()); });
    app.driver.advance(3000);
    QObject::disconnect(stopped);
    EXPECT_EQ(stops, (std::vector<qint64>{answered + 600, answered + 1050, answered + 1500}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endedAt, answered + 1500);
    EXPECT_FALSE(screen->isSpinning());
    EXPECT_EQ(screen->spinButton()->currentState(), ClassicSlotsSpinButton::SPIN);
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(shownName(reel, 0), "Bar") << reel;
        EXPECT_EQ(shownName(reel, 1), "Seven") << reel;
        EXPECT_EQ(shownName(reel, 2), "Blank") << reel;
    }
}

TEST_F(Reels, AutoSpinIsShorterAndNeverOffersStop) {
    app.model()->setIsAutoSpinRunning(true);
    screen->doSpin();
    EXPECT_DOUBLE_EQ(handler(0)->stopDuration(), 0.5);
    EXPECT_DOUBLE_EQ(handler(1)->stopDuration(), 0.95);
    EXPECT_DOUBLE_EQ(handler(1)->stopAmount(), 53.2);
    EXPECT_DOUBLE_EQ(handler(2)->stopDuration(), 1.4);
    app.driver.advance(100);
    screen->processSpinResult();
    app.driver.advance(410 + 451);
    EXPECT_FALSE(screen->spinButton()->isEnabled());
    app.driver.advance(2000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(screen->spinButton()->currentState(), ClassicSlotsSpinButton::SPIN);
}

TEST_F(Reels, HeldReelsStayAndTheOthersWaitOnlyForMovingOnes) {
    struct Case {
        std::vector<qint32> held;
        std::vector<bool> moving;
        std::vector<int> waitsFor;  // -1 for none
    } cases[] = {{{1}, {true, false, true}, {-1, -1, 0}}, {{0, 1}, {false, false, true}, {-1, -1, -1}}};
    for (const Case& c : cases) {
        app.model()->setHeldReels(c.held);
        const QString before = shownName(1, 0);
        screen->doSpin();
        for (int reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(handler(reel)->isMoving(), c.moving[std::size_t(reel)]) << reel;
            if (!c.moving[std::size_t(reel)]) continue;
            Reel* expected =
                c.waitsFor[std::size_t(reel)] < 0 ? nullptr : screen->reelMatrix()->reel(c.waitsFor[std::size_t(reel)]);
            EXPECT_EQ(handler(reel)->waitsFor(), expected) << reel;
        }
        app.driver.advance(700);
        screen->processSpinResult();
        app.driver.advance(3000);
        EXPECT_EQ(shownName(1, 0), before);
        EXPECT_FALSE(screen->isSpinning());
    }
    EXPECT_EQ(ends, 2);

    // Every reel held: nothing moves and the spin ends once, a second after it began.
    app.model()->setHeldReels({0, 1, 2});
    const qint64 start = now();
    screen->doSpin();
    EXPECT_FALSE(handler(0)->isMoving() || handler(1)->isMoving() || handler(2)->isMoving());
    app.driver.advance(2000);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(endedAt, start + 1000);
}

TEST_F(Reels, AForcedStopEndsWithinHalfASecondAndLeavingDropsTheSpin) {
    screen->forceStop();  // not spinning: nothing
    screen->doSpin();
    // Before the targets are set no reel can be stopped early.
    app.driver.advance(300);
    screen->forceStop();
    EXPECT_FALSE(handler(0)->canForceStop());
    app.driver.advance(400);
    screen->processSpinResult();
    app.driver.advance(100);
    ASSERT_TRUE(handler(2)->canForceStop());
    const qint64 asked = now();
    screen->forceStop();
    EXPECT_EQ(handler(0)->stopEndsAt(), asked + 500);
    app.driver.advance(500);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endedAt, asked + 500);

    // Hiding in the middle of a spin cancels what was planned: no landing, no end, nothing moves.
    screen->doSpin();
    app.driver.advance(100);
    screen->processSpinResult();
    screen->cancelTimers();
    app.driver.advance(5000);
    EXPECT_EQ(ends, 1);
    for (int reel = 0; reel < 3; ++reel) EXPECT_FALSE(handler(reel)->isMoving());
    // And an all-held spin's second as well.
    screen->setIsSpinning(false);
    app.model()->setHeldReels({0, 1, 2});
    screen->doSpin();
    screen->cancelTimers();
    app.driver.advance(2000);
    EXPECT_EQ(ends, 1);
}

TEST_F(Reels, FullViewNoticesAndSounds) {
    screen->setHasFullView(true);
    EXPECT_EQ(viewChanges, 1);
    screen->setHasFullView(false);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(viewChanges, 2);
    int presses = 0;
    auto pressed =
        screen->hostDispatcher().on(GpuUIEvent::AUTO_SPIN_BUTTON_PRESSED, [&](const EventPtr&) { ++presses; });
    screen->configureSounds(QString(), QStringLiteral("ignored"));
    screen->simulateAutoSpinClick();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(screen->autoSpinButton()->currentState(), screen->autoSpinButton()->STOP);
    screen->reset();
    EXPECT_EQ(screen->autoSpinButton()->currentState(), screen->autoSpinButton()->AUTO_SPIN);
    screen->enableControls(false);
    EXPECT_FALSE(screen->paysButton()->isEnabled());
    EXPECT_DOUBLE_EQ(screen->maxBetButton()->opacity(), 0.8);
    EXPECT_TRUE(screen->spinButton()->isEnabled());
}

TEST_F(Reels, AMachineWhosePicturesFailedOpensAtTheNextVisit) {
    // A second machine whose pictures fail: the screen stays hidden and untouchable.
    failPictures = true;
    SlotsAssetLoader::cache().clear();
    app.openMachine({{"key", "gold-rush"}, {"name", "GoldRush"}});
    const int before = pictureRequests;
    screen->processSlotsGameModel(app.model());
    app.driver.advance(500);
    EXPECT_GT(pictureRequests, before);
    EXPECT_FALSE(screen->hasFullView());
    EXPECT_FALSE(screen->isEnabled());
    SlotsAssetLoader* loader = SlotsAssetLoader::getInstanceFor(app.model()->machine());
    EXPECT_FALSE(loader->isFullyLoaded());
    // The next visit asks again for what failed, and the machine opens.
    failPictures = false;
    screen->processSlotsGameModel(app.model());
    app.driver.advance(500);
    EXPECT_TRUE(loader->isFullyLoaded());
    EXPECT_TRUE(screen->hasFullView());
    EXPECT_TRUE(screen->isEnabled());
}

// One process, two applications one after the other (no reset between them): the second one's
// loader is its own, fetches through its own transport and comes up.
TEST(SlotsPictures, ALaterApplicationInTheSameProcessLoadsThroughItsOwnTransport) {
    int requests = 0;
    const auto pictures = [&requests](const HttpRequest& request) {
        if (request.method != "GET") return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no server")};
        ++requests;
        return HttpReply{HttpReply::Error::None, 200, QByteArray(kSymbolSvg), {}};
    };
    SlotsAssetLoader* earlier = nullptr;
    {
        SlotsApp first;
        first.driver.http().setHandler(pictures);
        first.openMachine();
        earlier = SlotsAssetLoader::getInstanceFor(first.model()->machine());
        earlier->process();
        first.driver.advance(500);
        ASSERT_TRUE(earlier->isFullyLoaded());
    }
    SlotsApp second;
    second.driver.http().setHandler(pictures);
    requests = 0;
    second.openMachine();
    ClassicSlotsScreen screen(860, 700, QStringLiteral("TABLET"));
    screen.setUp();
    screen.processSlotsGameModel(second.model());
    second.driver.advance(500);
    EXPECT_GT(requests, 0);
    EXPECT_TRUE(screen.hasFullView());
    ASSERT_NE(screen.assetLoader(), nullptr);
    EXPECT_TRUE(screen.assetLoader()->isFullyLoaded());
}

// The machine's background drawing keeps its own size under the cabinet's frame, and shows through
// the frame beside the reel window and, tinted, through the reel cells.
TEST(SlotsPictures, TheBackgroundShowsThroughTheFrameAtItsOwnSize) {
    SlotsAssetLoader::resetAll();
    SlotsApp app;
    app.driver.http().setHandler([](const HttpRequest& request) {
        if (request.method != "GET") return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no server")};
        if (request.url.toString().contains(QStringLiteral("backdrop")))
            return HttpReply{HttpReply::Error::None,
                             200,
                             R"(<svg xmlns="http://www.w3.org/2000/svg" width="810" height="460">)"
                             R"(<rect width="810" height="460" fill="#00FF00"/></svg>)",
                             {}};
        return HttpReply{HttpReply::Error::None, 200, QByteArray(kSymbolSvg), {}};
    });
    app.openMachine({{"backgroundImageUrl", "http://pictures/backdrop.svg"}});
    ClassicSlotsScreen screen(860, 700, QStringLiteral("TABLET"));
    screen.setUp();
    screen.processSlotsGameModel(app.model());
    app.driver.advance(500);
    ASSERT_TRUE(screen.hasFullView());
    const QImage composed = screen.background()->texture().image();
    ASSERT_EQ(composed.size(), QSize(860, 700));
    const auto green = [&composed](int x, int y) { return QColor(composed.pixel(x, y)).green(); };
    const auto red = [&composed](int x, int y) { return QColor(composed.pixel(x, y)).red(); };
    // In the ring between the cabinet's body and the reel frame, and near the picture's far corner:
    // the picture itself.
    EXPECT_EQ(composed.pixelColor(178, 300), QColor(0, 255, 0));
    EXPECT_EQ(composed.pixelColor(700, 535), QColor(0, 255, 0));
    // Inside a reel cell: the cabinet's cream over the picture, green showing through.
    EXPECT_GT(green(300, 300), red(300, 300));
    // The cabinet's rim and deck stay the frame's own, and the design's left column, outside the
    // cabinet, shows nothing of the picture.
    EXPECT_NE(composed.pixelColor(166, 300), QColor(0, 255, 0));
    EXPECT_EQ(composed.pixelColor(100, 300).alpha(), 0);
    EXPECT_NE(composed.pixelColor(400, 600), QColor(0, 255, 0));
}

TEST_F(Reels, TheLoaderCountsItsPicturesAndLaysOutItsAtlas) {
    auto machine = app.model()->machine();
    SlotsAssetLoader* loader = SlotsAssetLoader::getInstanceFor(machine);
    ASSERT_TRUE(loader->isFullyLoaded());
    // Three pictures and the blank; the blank counted without a request.
    EXPECT_EQ(loader->targetCount(), 4u);
    EXPECT_TRUE(loader->blankSymbol());
    EXPECT_EQ(SlotsAssetLoader::getInstanceFor(makeDTO<SlotMachineDTO>(Json{{"key", "lucky-sevens"}})), loader);
    const GpuTexture& atlas = loader->textureAtlas();
    // Four cells of 160 in two columns, a pixel apart: 512 x 512.
    EXPECT_EQ(atlas.image().size(), QSize(512, 512));
    ASSERT_EQ(loader->atlasEntries().size(), 4u);
    for (const auto& entry : loader->atlasEntries()) {
        EXPECT_EQ(entry.cell.size(), QSize(160, 160));
        EXPECT_TRUE(entry.cell.x() == 0 || entry.cell.x() == 161);
        EXPECT_TRUE(entry.cell.y() == 0 || entry.cell.y() == 161);
        if (entry.name == "LuckySevens::Blank") {
            EXPECT_EQ(entry.bounds, QSize(3, 3));
        }
    }
    EXPECT_EQ(loader->getTextureForSymbolName("Seven").width(), 160);
    EXPECT_TRUE(loader->getTextureForSymbolName("Nothing").isNull());

    // A machine not started gives nothing and builds nothing; a deferred start runs once.
    auto other = makeDTO<SlotMachineDTO>(machineRecord());
    other->key = "fruit-fiesta";
    other->name = "FruitFiesta";
    SlotsAssetLoader* idle = SlotsAssetLoader::getInstanceFor(other);
    EXPECT_TRUE(idle->textureAtlas().isNull());
    EXPECT_TRUE(idle->getTextureForSymbolName("Seven").isNull());
    idle->processDeferred(5000);
    idle->processDeferred(5000);
    EXPECT_TRUE(idle->isDeferred());
    app.driver.advance(4999);
    EXPECT_FALSE(idle->isActive());
    app.driver.advance(600);
    EXPECT_TRUE(idle->isFullyLoaded());
}

// The dev server's symbol drawings as the reels show them: every letter of a symbol stands on the
// face it is written on, clear of the rim and of the cell around it (with the system's own sans
// face, as in the real window).
TEST(SlotsPictures, EverySymbolsLettersStayOnItsFace) {
    const auto render = [](const QByteArray& svg) {
        QImage image(160, 160, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, 160, 160));
        return image;
    };
    const QDir symbols(QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data/pictures/slots/symbols"));
    int lettered = 0;
    for (const QString& name : symbols.entryList({QStringLiteral("*.svg")})) {
        QFile file(symbols.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        if (!svg.contains("<text")) continue;
        ++lettered;
        // The letters in a colour of their own, so that they show also over a rim of their colour.
        QString marked = QString::fromUtf8(svg);
        marked.replace(QRegularExpression(QStringLiteral("(<text[^>]*)fill=\"[^\"]*\"")),
                       QStringLiteral("\\1fill=\"#ff00ff\""));
        const QImage drawn = render(marked.toUtf8());
        const QImage bare = render(
            QString::fromUtf8(svg).remove(QRegularExpression(QStringLiteral("<text[^>]*>[^<]*</text>"))).toUtf8());
        // The face is the colour at the middle of the drawing without its letters.
        const QColor face = bare.pixelColor(80, 80);
        int strays = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x) {
                const QColor a = drawn.pixelColor(x, y), b = bare.pixelColor(x, y);
                const int change = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                                   std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
                if (change < 96) continue;  // not a letter, or only its faint edge
                const int off = std::abs(b.red() - face.red()) + std::abs(b.green() - face.green()) +
                                std::abs(b.blue() - face.blue()) + std::abs(b.alpha() - face.alpha());
                if (off > 24) ++strays;
            }
        EXPECT_EQ(strays, 0) << name.toStdString() << ": letters off the face";
    }
    EXPECT_GE(lettered, 2);  // BAR and 2x
}

// The pictures of the slot lobby's tiles, the reels and the pay tables say nothing in English: a
// player of any language reads them alike. Their letters are the machines' own names, numbers,
// multipliers and the BAR of every slot machine.
TEST(SlotsPictures, NoTileSymbolOrPayTableCarriesAnEnglishWord) {
    static const QRegularExpression words(QStringLiteral("\\b(WILD|SPIN|SPINS|FREE|HOLD|PLAY|WIN|BET|PAYS|JACKPOT)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    int pictures = 0;
    QDirIterator files(QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data/pictures/slots"), {QStringLiteral("*.svg")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++pictures;
        for (const auto& found : text.globalMatch(QString::fromUtf8(file.readAll())))
            EXPECT_FALSE(words.match(found.captured(1)).hasMatch())
                << path.toStdString() << ": " << found.captured(1).toStdString();
    }
    EXPECT_GE(pictures, 15);
}

}  // namespace
