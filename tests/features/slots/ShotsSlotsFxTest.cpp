// The slot machine's controls strip and its big win, standalone on the cabinet art, on both
// layouts: tablets show the 860 x 700 design at full size, phones scaled by 160/213.

#include "SlotsFixture.h"

#include "core/records/WinningLineDTO.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "features/slots/views/ClassicSlotsButtons.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/GpuBetSelector.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "features/slots/views/PayLines.h"
#include "features/slots/views/WinAnimation.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/gpu/kit/SymbolWinAnimation.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The reel window's place on the cabinet, as the screen lays it.
constexpr QPointF kReelWindow(ClassicSlotsScreen::OVERLAY_X, ClassicSlotsScreen::OVERLAY_Y);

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
        const double scale = GetParam() == FormFactor::Phone ? 160.0 / 213 : 1.0;
        machine->setScale(scale);
        // Phones lay the design where the screen does; tablets show it whole in the middle.
        machine->setPosition(GetParam() == FormFactor::Phone
                                 ? QPointF(ClassicSlotsScreen::PHONE_SHIFT, ClassicSlotsScreen::PHONE_SHIFT_Y)
                                 : QPointF((content->width() - 860) / 2, (content->height() - 700) / 2));
        // The machine's own background under the frame, only inside the cabinet, as the screen
        // composes them.
        auto* hole = new QQuickItem(machine);
        hole->setClip(true);
        hole->setPosition({174, 88});
        hole->setSize({672, 452});
        auto* backdrop = new GpuImage(
            GpuTexture::load(
                QStringLiteral(CALDMERE_SOURCE_DIR "/devserver/data/pictures/slots/backgrounds/lucky-sevens.svg")),
            hole);
        backdrop->setPosition({25 - hole->x(), 85 - hole->y()});
        new GpuImage(GpuTexture::load(ClassicSlotsAssets::FrameAssetPackage, 2), machine);
        reelWindow = new QQuickItem(machine);
        reelWindow->setPosition(kReelWindow);
        const GpuTexture overlay = GpuTexture::load(ClassicSlotsAssets::reelOverlay, 2);
        reelWindow->setSize({overlay.width(), overlay.height()});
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
        spin->setParentItem(machine);
        spin->setPosition({700, 562});
        spin->setSize({130, 92});
        autoSpin = new ClassicSlotsAutoSpinButton(
            texture("auto_spin_button_up"), texture("auto_spin_button_down"), texture("auto_spin_button_hover"),
            texture("auto_spin_button_stop_up"), texture("auto_spin_button_stop_down"),
            texture("auto_spin_button_stop_hover"));
        autoSpin->setCaptions(QStringLiteral("AUTO\nSPIN"), QStringLiteral("STOP\nAUTO"));
        autoSpin->setParentItem(machine);
        autoSpin->setPosition({574, 578});
        autoSpin->setSize({120, 60});
        auto* maxBet = new TextureButton(texture("max_bet_button_up"), texture("max_bet_button_down"),
                                         texture("max_bet_button_hover"), {}, machine);
        maxBet->setCaption(QStringLiteral("MAX\nBET"));
        maxBet->setPosition({192, 610});
        maxBet->setSize({106, 54});
        auto* pays = new TextureButton(texture("pays_button_up"), texture("pays_button_down"),
                                       texture("pays_button_hover"), {}, machine);
        pays->setCaption(QStringLiteral("PAYS"));
        pays->setPosition({192, 552});
        pays->setSize({106, 54});

        model = driver.app().context().injector().get<ISlotsGameModel>();
        model->parseGameRoomVO(makeVO<GameRoomVO>(cityRecord({{"bets", {10, 30, 50, 200, 500}}, {"defaultBet", 30}})));
        bets = new GpuBetSelector(machine);
        bets->setSlotsGameModel(model);
        bets->setPosition({306, 556});
        bets->updateBetAccessibility(1200, true);
        payout = new GpuValueDisplay(260, 40, "0", ClassicSlotsAssets::LED_FONT_NAME, 30, 0xE21017, false, machine);
        payout->setPosition({306, 606});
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
    // Free spins left, their counter between the marquee and the reels, caught mid-pulse.
    auto* counter = new FreeSpinAnimation(machine);
    counter->setPosition({kReelWindow.x() + 315, 84});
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
    bigWin->setPosition({kReelWindow.x() + 315, kReelWindow.y() + 198});
    bigWin->setZ(50);
    bigWin->random().reseed(3);
    bool ended = false;
    bigWin->play(125000, 5, [&] { ended = true; });
    driver.advance(1000);
    driver.shot("slotsfx-big-win-sweep");
    driver.advance(2600);
    EXPECT_EQ(bigWin->amountBox()->shownText(), "125,000");
    driver.shot("slotsfx-big-win");
    driver.advance(1500);
    EXPECT_TRUE(ended);
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsSlotsFx, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
