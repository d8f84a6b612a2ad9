// The slot machine's controls strip and its big win, standalone on the cabinet art, on both
// layouts, laid as the screen lays them: the phone's own cabinet where the phone's screen draws
// it, the tablet's alone on the ink in the window's middle.

#include "SlotsFixture.h"

#include "core/records/WinningLineDTO.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "features/slots/views/ClassicSlotsButtons.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/GpuBetSelector.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "features/slots/views/PayLines.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "features/slots/views/WinAnimation.h"
#include "support/Finger.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/gpu/kit/SymbolWinAnimation.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The reels' cells, each showing the dev server's drawing of its symbol whole, as the reels do, and
// playing the real symbol win animation.
struct CellReels : IReelCells {
    std::vector<std::unique_ptr<QQuickItem>> items;
    std::vector<std::unique_ptr<SymbolWinAnimation>> wins;
    explicit CellReels(QQuickItem* window) {
        static const char* const grid[3][3] = {
            {"Cherry", "Seven", "Bell"}, {"Lemon", "Seven", "Bar"}, {"Wild", "Seven", "FreeSpin"}};
        for (int reel = 0; reel < 3; ++reel)
            for (int row = 0; row < 3; ++row) {
                auto item = std::make_unique<QQuickItem>();
                item->setParentItem(window);
                item->setPosition({reel * 214.0, row * 132.0});
                item->setSize({202, 132});
                auto* symbol = new GpuImage(
                    GpuTexture::load(QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data/pictures/slots/symbols/") +
                                         QString::fromLatin1(grid[reel][row]) + QStringLiteral(".svg"),
                                     2),
                    item.get());
                symbol->setSize({110, 110});
                symbol->setPosition({46, 11});
                wins.push_back(std::make_unique<SymbolWinAnimation>(item.get()));
                items.push_back(std::move(item));
            }
    }
    IReelSymbolView* symbolView(int reel, int row) override { return wins[size_t(reel * 3 + row)].get(); }
};

class ShotsSlotsFx : public ::testing::TestWithParam<FormFactor> {
protected:
    void SetUp() override {
        driver.start();
        driver.advance(200);
        ClassicSlotsAssets::registerFonts();
        QQuickItem* content = driver.window()->contentItem();
        machine = new QQuickItem(content);
        machine->setZ(4000);
        // The GPU layer's ink shows around the cabinet, as beneath the real screen.
        auto* ink = new GpuQuad(QColor(0x00194C), machine);
        ink->setPosition({-600, -400});
        ink->setSize({2060, 1500});
        machine->setSize({860, 700});
        machine->setTransformOrigin(QQuickItem::TopLeft);
        const bool phone = GetParam() == FormFactor::Phone;
        using Screen = ClassicSlotsScreen;
        machine->setScale(phone ? Screen::PHONE_SCALE : Screen::TABLET_SCALE);
        // Phones lay the design where the screen does; tablets show the cabinet, which the screen
        // stands right of its left column, in the middle.
        machine->setPosition(phone ? QPointF(Screen::PHONE_SHIFT, Screen::PHONE_SHIFT_Y)
                                   : QPointF(content->width() / 2 - Screen::CABINET_MIDDLE_X * Screen::TABLET_SCALE,
                                             Screen::TABLET_SHIFT_Y));
        const QString cabinet =
            phone ? ClassicSlotsAssets::FramePhoneAssetPackage : ClassicSlotsAssets::FrameAssetPackage;
        // The machine's own background under the frame, only inside the cabinet, as the screen
        // composes them.
        const QRectF inside = SlotsFrameLoader(cabinet).backgroundWindow(
            QSize(SlotsAssetLoader::BACKGROUND_WIDTH, SlotsAssetLoader::BACKGROUND_HEIGHT));
        auto* hole = new QQuickItem(machine);
        hole->setClip(true);
        hole->setPosition(inside.topLeft());
        hole->setSize(inside.size());
        auto* backdrop = new GpuImage(
            GpuTexture::load(
                QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data/pictures/slots/backgrounds/lucky-sevens.svg")),
            hole);
        backdrop->setPosition({25 - hole->x(), 85 - hole->y()});
        new GpuImage(GpuTexture::load(cabinet, 2), machine);
        // The reel window, the phone's smaller, below its lower marquee.
        const GpuTexture overlay = GpuTexture::load(ClassicSlotsAssets::reelOverlay, 2);
        const double k = phone ? Screen::PHONE_WINDOW_SCALE : 1;
        const QPointF window(phone ? Screen::OVERLAY_X + overlay.width() * (1 - k) / 2 : Screen::OVERLAY_X,
                             phone ? Screen::PHONE_OVERLAY_Y : Screen::OVERLAY_Y);
        reelWindow = new QQuickItem(machine);
        reelWindow->setTransformOrigin(QQuickItem::TopLeft);
        reelWindow->setScale(k);
        reelWindow->setPosition(window);
        reelWindow->setSize({overlay.width(), overlay.height()});
        reelMiddle = window + QPointF(overlay.width() * k / 2, overlay.height() * k / 2);
        marqueeMiddle = {reelMiddle.x(), phone ? Screen::PHONE_MARQUEE_TOP + Screen::PHONE_MARQUEE_HEIGHT / 2
                                               : Screen::MARQUEE_TOP + Screen::MARQUEE_HEIGHT / 2};
        reels = std::make_unique<CellReels>(reelWindow);
        auto* frame = new GpuImage(overlay, reelWindow);
        frame->setZ(5);
        auto* lines = new PayLines(int(overlay.width()), int(overlay.height()), reelWindow);
        lines->setPosition({-10, 10});
        lines->setZ(6);
        lines->setLines(5);

        const TextureAtlas& atlas = ButtonAssets::textureAtlas();
        auto texture = [&](const QString& name) { return atlas.texture(name); };
        spin = new ClassicSlotsSpinButton(texture("spin_button_up"), texture("spin_button_down"),
                                          texture("spin_button_hover"), texture("stop_button_up"),
                                          texture("stop_button_down"), texture("stop_button_hover"));
        spin->setCaptions(QStringLiteral("SPIN"), QStringLiteral("STOP"));
        // The deck, its row raised on the phone's own cabinet.
        const double row = 560 - (phone ? Screen::PHONE_DECK_RISE : 0);
        spin->setParentItem(machine);
        spin->setPosition({700, row + 2});
        spin->setSize({130, 92});
        autoSpin = new ClassicSlotsAutoSpinButton(
            texture("auto_spin_button_up"), texture("auto_spin_button_down"), texture("auto_spin_button_hover"),
            texture("auto_spin_button_stop_up"), texture("auto_spin_button_stop_down"),
            texture("auto_spin_button_stop_hover"));
        autoSpin->setCaptions(QStringLiteral("AUTO\nSPIN"), QStringLiteral("STOP\nAUTO"));
        autoSpin->setParentItem(machine);
        autoSpin->setPosition({574, row + 18});
        autoSpin->setSize({120, 60});
        auto* maxBet = new TextureButton(texture("max_bet_button_up"), texture("max_bet_button_down"),
                                         texture("max_bet_button_hover"), {}, machine);
        maxBet->setCaption(QStringLiteral("MAX\nBET"));
        maxBet->setPosition({192, row + 50});
        maxBet->setSize({106, 54});
        auto* pays = new TextureButton(texture("pays_button_up"), texture("pays_button_down"),
                                       texture("pays_button_hover"), {}, machine);
        pays->setCaption(QStringLiteral("PAYS"));
        pays->setPosition({192, row - 8});
        pays->setSize({106, 54});

        model = driver.app().context().injector().get<ISlotsGameModel>();
        model->parseGameRoomVO(makeVO<GameRoomVO>(cityRecord({{"bets", {10, 30, 50, 200, 500}}, {"defaultBet", 30}})));
        bets = new GpuBetSelector(machine);
        bets->setSlotsGameModel(model);
        bets->setPosition({306, row - 4});
        bets->updateBetAccessibility(1200, true);
        payout = new GpuValueDisplay(260, 40, "0", ClassicSlotsAssets::LED_FONT_NAME, 30, 0xE21017, false, machine);
        payout->setPosition({306, row + 46});
        payout->setNumber(12500);
        // The boxes' captions, as the screen lays them over the boxes.
        for (const auto& [box, text] : {std::pair<QQuickItem*, const char*>{bets, "BET"}, {payout, "PAYOUT"}}) {
            auto* caption = new GpuText(120, 16, QString::fromLatin1(text), ClassicSlotsAssets::DEFAULT_FONT_NAME, 13,
                                        QColor(0xFFC629), box);
            caption->setOutline(QColor(0x00194C), 3);
            caption->setPosition({8, 3});
        }
        driver.advance(100);
    }
    void TearDown() override {
        reels.reset();  // its cells before the window that holds them
        delete machine;
    }

    Driver driver{GetParam()};
    QQuickItem* machine = nullptr;
    QQuickItem* reelWindow = nullptr;
    QPointF reelMiddle, marqueeMiddle;  // in the design's units
    std::unique_ptr<CellReels> reels;
    ClassicSlotsSpinButton* spin = nullptr;
    ClassicSlotsAutoSpinButton* autoSpin = nullptr;
    GpuBetSelector* bets = nullptr;
    GpuValueDisplay* payout = nullptr;
    std::shared_ptr<ISlotsGameModel> model;
};

TEST_P(ShotsSlotsFx, TheControlsStrip) {
    driver.shot("slotsfx-controls");
    // Auto spin running, the reels stoppable, the bet list open over the cabinet.
    spin->autoToggle = false;
    spin->setCurrentState(ClassicSlotsSpinButton::STOP);
    autoSpin->trigger();
    driver.tapAt(bets->mapToScene({bets->width() / 2, bets->height() / 2}));
    // Free spins left, their counter in the middle of the marquee, caught mid-pulse.
    auto* counter = new FreeSpinAnimation(machine);
    counter->setPosition(marqueeMiddle);
    counter->setZ(40);
    counter->setSpinsAmount(7);
    driver.advance(100);
    ASSERT_TRUE(bets->isListOpen());
    EXPECT_EQ(bets->rows().size(), 5);
    driver.shot("slotsfx-controls-open");
}

TEST_P(ShotsSlotsFx, TheBigWin) {
    WinAnimation win(396, reelWindow);
    win.setZ(7);
    win.play({makeDTO<WinningLineDTO>(Json{{"payLine", {{"positions", {1, 1, 1}}}}}),
              makeDTO<WinningLineDTO>(Json{{"payLine", {{"positions", {0, 1, 2}}}}})},
             *reels);
    auto* bigWin = new BigWinAnimation(machine);
    bigWin->setPosition(reelMiddle);
    bigWin->setZ(50);
    bigWin->random().reseed(3);
    bool ended = false;
    bigWin->play(125000, 5, [&] { ended = true; });
    driver.advance(1000);
    driver.shot("slotsfx-big-win-sweep");
    driver.advance(2600);
    EXPECT_EQ(bigWin->amountBox()->shownText(), "125,000");
    // The amount stands whole in its box, its last digit not cut at the box's edge.
    GpuText* amount = bigWin->amountBox()->textField();
    EXPECT_LE(amount->textSize().width() * amount->shownFontSize() / amount->fontSize(), amount->width() + 0.5)
        << amount->text().toStdString() << " runs past its box";
    driver.shot("slotsfx-big-win");
    driver.advance(1500);
    EXPECT_TRUE(ended);
}

// The cabinet stands as the screen lays it: on the phone its own cabinet, every control of its deck
// whole inside the window; on the tablet, alone on the ink, in the window's middle.
TEST_P(ShotsSlotsFx, TheCabinetStandsWholeAsTheScreenLaysIt) {
    const QRectF window(QPointF(0, 0), driver.window()->contentItem()->size());
    for (QQuickItem* control : machine->childItems()) {
        if (!qobject_cast<TextureButton*>(control) && control != bets && control != payout) continue;
        EXPECT_TRUE(window.contains(onScreen(control)))
            << control->metaObject()->className() << " at " << onScreen(control).y() << ".."
            << onScreen(control).bottom() << " leaves the window";
    }
    if (GetParam() == FormFactor::Tablet) {
        const double middle = machine->mapToScene({ClassicSlotsScreen::CABINET_MIDDLE_X, 0}).x();
        EXPECT_NEAR(middle, window.center().x(), 1) << "the cabinet stands off the window's middle";
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsSlotsFx, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
