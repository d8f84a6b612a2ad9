// The slot machine's controls on their own: the two buttons' states, the bet picker against the
// balance and the model, and the LED number box.

#include "SlotsFixture.h"

#include "features/slots/views/ClassicSlotsAssets.h"
#include "features/slots/views/ClassicSlotsButtons.h"
#include "features/slots/views/GpuBetSelector.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "ui/gpu/kit/GpuText.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The faces are looked up by name in this one shared sheet, for building the buttons as well as
// for checking them, so a face can be compared by its image.
const TextureAtlas& atlas() { return ButtonAssets::textureAtlas(); }

// The order is up, down and hover of the spin face, then the same three of the stop face. All six
// have one type, so a swapped pair still compiles and shows only as a wrong picture.
std::unique_ptr<ClassicSlotsSpinButton> spinButton() {
    return std::make_unique<ClassicSlotsSpinButton>(
        atlas().texture(ButtonAssets::spin_button_up), atlas().texture(ButtonAssets::spin_button_down),
        atlas().texture(ButtonAssets::spin_button_hover), atlas().texture(ButtonAssets::stop_button_up),
        atlas().texture(ButtonAssets::stop_button_down), atlas().texture(ButtonAssets::stop_button_hover));
}

// Same order as above: the three idle faces first, then the three faces of the running state.
std::unique_ptr<ClassicSlotsAutoSpinButton> autoSpinButton() {
    return std::make_unique<ClassicSlotsAutoSpinButton>(
        atlas().texture(ButtonAssets::auto_spin_button_up), atlas().texture(ButtonAssets::auto_spin_button_down),
        atlas().texture(ButtonAssets::auto_spin_button_hover), atlas().texture(ButtonAssets::auto_spin_button_stop_up),
        atlas().texture(ButtonAssets::auto_spin_button_stop_down),
        atlas().texture(ButtonAssets::auto_spin_button_stop_hover));
}

// Tells which state the button draws by comparing its up face alone with the named one. The images
// are compared, so it can tell two faces apart only if their pictures differ.
bool shows(const TextureButton& button, const QString& name) {
    return button.upTexture().image() == atlas().texture(name).image();
}

TEST(SlotsButtonAssets, EveryFaceIsInTheAtlas) {
    const QStringList buttons = {"spin_button",    "stop_button", "auto_spin_button", "auto_spin_button_stop",
                                 "max_bet_button", "pays_button", "plus_button",      "chat_button"};
    // Eight buttons with three faces each give 24 lookups, the key being name plus suffix, as in
    // "spin_button" + "_up".
    for (const QString& button : buttons)
        for (const char* face : {"_up", "_down", "_hover"}) {
            const GpuTexture texture = atlas().texture(button + face);
            // Fatal, because the size and scale of a null texture would tell nothing. The button
            // and suffix are printed, since the loop hides which lookup failed.
            ASSERT_FALSE(texture.isNull()) << button.toStdString() << face;
            EXPECT_GT(texture.width(), 40);
            EXPECT_DOUBLE_EQ(texture.scale(), ButtonAssets::TEXTURE_SCALE);
        }
    // Faces of one button differ, so a press shows.
    EXPECT_NE(atlas().texture("spin_button_up").image(), atlas().texture("spin_button_down").image());
}

TEST(SlotsBigWinAssets, TheCoinClipsFramesComeInNameOrder) {
    // This local atlas hides the helper function of the same name until the end of the test.
    const TextureAtlas atlas(GpuTexture::load(BigWinAssets::coins_explode_animations, 1),
                             BigWinAssets::coins_explode_animationsXml);
    const QStringList names = atlas.names(BigWinAssets::ANIM1_PREFIX);
    ASSERT_EQ(names.size(), 12);
    // The frame numbers are padded to two digits, so order by name is order of play: 00 to 11.
    // Without the zero, "coins_1_2" would sort after "coins_1_11".
    EXPECT_EQ(names.first(), "coins_1_00");
    EXPECT_EQ(names.last(), "coins_1_11");
    EXPECT_EQ(atlas.textures(BigWinAssets::ANIM2_PREFIX).size(), 12);
    EXPECT_EQ(atlas.texture("coins_1_03").width(), 120);
    // An unknown name and a file that is not there both give a null texture, so a caller can test
    // isNull().
    EXPECT_TRUE(atlas.texture("nothing").isNull());
    EXPECT_TRUE(GpuTexture::load(":/no/such.svg", 2).isNull());
}

TEST(SlotsSpinButton, WritesOfTheStateAndTapsWithAndWithoutAutoToggle) {
    auto button = spinButton();
    // The spy counts from here on, so it must exist before the first tap.
    QSignalSpy taps(button.get(), &TextureButton::triggered);
    EXPECT_EQ(button->currentState(), ClassicSlotsSpinButton::SPIN);
    EXPECT_TRUE(shows(*button, ButtonAssets::spin_button_up));

    button->setCurrentState("spin");      // the same state changes nothing
    button->setCurrentState("autospin");  // not a state of this button
    // Holds after both writes above: an unknown state is dropped and does not reset or flip the
    // button.
    EXPECT_EQ(button->currentState(), "spin");
    button->setCurrentState("stop");
    EXPECT_EQ(button->currentState(), "stop");
    EXPECT_TRUE(shows(*button, ButtonAssets::stop_button_up));
    button->setCurrentState("spin");
    EXPECT_TRUE(shows(*button, ButtonAssets::spin_button_up));

    // With autoToggle each tap flips it; without, a tap only raises the trigger.
    button->trigger();
    EXPECT_EQ(button->currentState(), "stop");
    button->trigger();
    EXPECT_EQ(button->currentState(), "spin");
    // From here the owner has to move the state itself: the tap is still counted below, but the
    // state stays "spin".
    button->autoToggle = false;
    button->trigger();
    EXPECT_EQ(button->currentState(), "spin");
    // Three calls of trigger(), three signals: the state writes before them raised none.
    EXPECT_EQ(taps.count(), 3);
    button->setCurrentState("stop");
    button->resetState();
    EXPECT_EQ(button->currentState(), "spin");
    // The reset may leave either spin face up, and both are accepted; a stop face would fail.
    EXPECT_TRUE(shows(*button, ButtonAssets::spin_button_down) || shows(*button, ButtonAssets::spin_button_up));
}

TEST(SlotsAutoSpinButton, EveryTapFlipsItAndOnlyKnownOtherStatesFlipIt) {
    auto button = autoSpinButton();
    QSignalSpy taps(button.get(), &TextureButton::triggered);
    EXPECT_EQ(button->currentState(), button->AUTO_SPIN);
    button->setCurrentState("autospin");
    button->setCurrentState("spin");
    // Neither write moves it: "autospin" is the state it already has, and "spin" belongs to the
    // other button.
    EXPECT_EQ(button->currentState(), "autospin");
    button->setCurrentState("stop");
    EXPECT_EQ(button->currentState(), "stop");
    EXPECT_TRUE(shows(*button, ButtonAssets::auto_spin_button_stop_up));
    button->trigger();  // the screen's simulated click
    EXPECT_EQ(button->currentState(), "autospin");
    EXPECT_TRUE(shows(*button, ButtonAssets::auto_spin_button_up));
    button->trigger();
    // The second trigger has put the button on "stop", so the reset has a state to undo.
    button->resetState();
    EXPECT_EQ(button->currentState(), "autospin");
    // Only the two triggers count; neither setCurrentState nor resetState raises the signal.
    EXPECT_EQ(taps.count(), 2);
}

// The application, with the machine's bets 100, 250 and 500 (20, 50 and 100 on five lines) and a
// default bet of 250; the picker stands in the window so that real taps reach it.
class BetSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        driver.advance(100);
        model = driver.app().context().injector().get<ISlotsGameModel>();
        // The bets are per line and out of order: 50, 20 and 100 over five lines become 250, 100
        // and 500, then are sorted.
        model->parseGameRoomVO(makeVO<GameRoomVO>(cityRecord({{"bets", {50, 20, 100}}, {"defaultBet", 50}})));
        // A fatal failure here leaves SetUp with the selector still null. The test body is then
        // skipped, but TearDown runs all the same, and deleting null does nothing.
        ASSERT_EQ(model->bets(), (std::vector<qint32>{100, 250, 500}));
        selector = new GpuBetSelector(driver.window()->contentItem());
        selector->setImageDescriptionTexture(GpuTexture::load(ClassicSlotsAssets::BET_text, 3));
        selector->setSlotsGameModel(model);
        selector->setPosition({300, 500});
        // Lifts the picker above the application's own items in the same window, which would
        // otherwise take the taps.
        selector->setZ(5000);
    }
    // Runs before the fixture's members are destroyed, so the picker goes while the driver's
    // window and the model still exist.
    void TearDown() override { delete selector; }

    // Writes the rows as short text in list order, with " off" after a row that cannot be picked,
    // so one comparison covers order, label and state.
    QStringList rows() const {
        QStringList list;
        for (const QVariant& item : selector->items()) {
            const QVariantMap row = item.toMap();
            list << row["label"].toString() + (row["enabled"].toBool() ? "" : " off");
        }
        return list;
    }
    // Taps the item's centre in scene coordinates, so the tap goes through the window and can be
    // caught by whatever lies on top. The clock then moves on so the picker can react.
    void tapItem(QQuickItem* item) {
        const QPointF at = item->mapToScene({item->width() / 2, item->height() / 2});
        driver.tapAt(at);
        driver.advance(50);
    }

    // Members are destroyed in reverse order, so the model pointer is released before the
    // application it came from. The selector is a plain pointer, freed in TearDown.
    Driver driver;
    std::shared_ptr<ISlotsGameModel> model;
    GpuBetSelector* selector = nullptr;
};

TEST_F(BetSelectorTest, RowsRunHighToLowAndTheBalanceGreysWhatItCannotCover) {
    // A balance of 300 covers 100 and 250 but not 500. With true as the second argument the
    // default bet is chosen; the calls without it start from the present bet.
    selector->updateBetAccessibility(300, true);
    EXPECT_EQ(rows(), (QStringList{"500 off", "250", "100"}));
    EXPECT_EQ(selector->labelField()->text(), "250");  // the default bet
    selector->selectMaxBet();
    // The maximum is the highest row the balance covers, 250 here, not the highest of the list.
    EXPECT_EQ(model->currentBetAmount(), 250u);

    selector->updateBetAccessibility(0);
    EXPECT_EQ(rows(), (QStringList{"500 off", "250 off", "100 off"}));
    // The bet does not drop to zero: the model keeps a real bet of the machine even with every row
    // greyed.
    EXPECT_EQ(model->currentBetAmount(), 100u);  // nothing is affordable: the lowest bet
    EXPECT_EQ(selector->labelField()->text(), "100");
}

TEST_F(BetSelectorTest, TheDefaultBetAndTheBalanceMoveTheSelection) {
    // The default is chosen even when more is affordable; one that is not a row gives the highest.
    selector->updateBetAccessibility(10000, true);
    EXPECT_EQ(model->currentBetAmount(), 250u);
    // Indexes count from the highest bet: 500 is row 0, 250 is row 1.
    EXPECT_EQ(selector->selectedIndex(), 1);
    // A default of 7 per line is 35 in total, which is none of 100, 250 and 500.
    model->parseGameRoomVO(makeVO<GameRoomVO>(cityRecord({{"bets", {50, 20, 100}}, {"defaultBet", 7}})));
    selector->updateBetAccessibility(10000, true);
    EXPECT_EQ(model->currentBetAmount(), 500u);

    // Falling below the bet moves to the highest affordable one; rising only opens rows.
    selector->updateBetAccessibility(260);
    EXPECT_EQ(model->currentBetAmount(), 250u);
    selector->updateBetAccessibility(5000);
    // 5000 would cover 500 too, but without the second argument a higher balance does not raise
    // the bet.
    EXPECT_EQ(model->currentBetAmount(), 250u);
    EXPECT_EQ(selector->labelField()->text(), "250");
    EXPECT_EQ(rows(), (QStringList{"500", "250", "100"}));
}

TEST_F(BetSelectorTest, ATapOpensTheListAndOnlyAnAffordableRowCanBeChosen) {
    selector->updateBetAccessibility(300, true);
    tapItem(selector);
    ASSERT_TRUE(selector->isListOpen());
    const auto shown = selector->rows();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0]->labelField()->text(), "500");
    EXPECT_EQ(shown[0]->size(), QSizeF(252, 40));
    // The greyed row is darker and takes no pick.
    EXPECT_LT(shown[0]->backgroundColor().lightness(), shown[2]->backgroundColor().lightness());
    tapItem(shown[0]);
    // The list stays open and the bet stays at 250, so the player can go on to a row that works.
    EXPECT_TRUE(selector->isListOpen());
    EXPECT_EQ(model->currentBetAmount(), 250u);

    // The rows are asked for again after the refused tap instead of reusing the earlier list.
    tapItem(selector->rows()[2]);
    EXPECT_FALSE(selector->isListOpen());
    EXPECT_EQ(model->currentBetAmount(), 100u);
    EXPECT_EQ(selector->labelField()->text(), "100");
}

TEST_F(BetSelectorTest, ALongListKeepsSixRowsInViewAndScrollsToTheRest) {
    model->parseGameRoomVO(
        makeVO<GameRoomVO>(cityRecord({{"bets", {1, 2, 5, 10, 20, 50, 100, 200, 500}}, {"defaultBet", 1}})));
    selector->updateBetAccessibility(100000, true);
    tapItem(selector);
    ASSERT_TRUE(selector->isListOpen());
    QQuickItem* popup = selector->findChild<QQuickItem*>("pickerListPopup");
    ASSERT_NE(popup, nullptr);
    // Six rows of 40, five gaps of 4 and 8 more for the edges: 240 + 20 + 8 = 268.
    EXPECT_EQ(popup->height(), 6 * 40 + 5 * 4 + 8);
    EXPECT_TRUE(popup->clip());
    // The default, the lowest bet, is the last row: the list opens scrolled to it, and it can be picked.
    const auto shown = selector->rows();
    // All nine rows exist as items, although only six fit; the rest are clipped, not left out.
    ASSERT_EQ(shown.size(), 9);
    // Measured in the popup's own coordinates, so the scroll offset counts: the row must lie
    // wholly between the top and bottom edges.
    const QRectF last = shown[8]->mapRectToItem(popup, shown[8]->boundingRect());
    EXPECT_GE(last.top(), 0);
    EXPECT_LE(last.bottom(), popup->height());
    tapItem(shown[7]);
    // Five lines make the totals 5 to 2500, shown high to low, so row 7 is the second lowest: 2 ×
    // 5 = 10.
    EXPECT_EQ(model->currentBetAmount(), 10u);
}

TEST_F(BetSelectorTest, LabelsGroupTheirDigitsAndRebuildingWritesNothing) {
    model->parseGameRoomVO(makeVO<GameRoomVO>(cityRecord({{"bets", {500, 200000}}, {"defaultBet", 500}})));
    selector->updateBetAccessibility(2000000, true);
    // The row data holds plain digits; the grouping is added by itemLabel() and by the label
    // field.
    EXPECT_EQ(rows(), (QStringList{"1000000", "2500"}));
    EXPECT_EQ(selector->itemLabel(selector->items()[0].toMap()), "1,000,000");
    EXPECT_EQ(selector->labelField()->text(), "2,500");
    // A change of language groups the bet shown as the new language does.
    driver.useLocale(QStringLiteral("fr_FR"));
    // The French separator is the no-break space U+00A0, written as an escape because it looks
    // like a plain space.
    EXPECT_EQ(selector->labelField()->text(), QStringLiteral("2\u00a0500"));
    driver.useLocale(QStringLiteral("en_US"));
    EXPECT_EQ(selector->labelField()->text(), "2,500");
    // 7 is not in the new list. Setting the bets must leave the model's bet alone, so no row
    // matches and the index is -1.
    model->setCurrentBetAmount(7);
    selector->setBets({1, 2, 3});
    EXPECT_EQ(model->currentBetAmount(), 7u);
    EXPECT_EQ(selector->selectedIndex(), -1);
}

TEST(SlotsValueDisplay, ShowsItsNumberGroupedByThrees) {
    GpuValueDisplay display(260, 40, "0", ClassicSlotsAssets::LED_FONT_NAME, 30, 0xE21017);
    EXPECT_EQ(display.shownText(), "0");
    display.setNumber(1234567);
    EXPECT_EQ(display.shownText(), "1,234,567");
    display.setText("2500");
    // Text is read as a number first, so it comes out grouped like one set with setNumber().
    EXPECT_EQ(display.number(), 2500u);
    EXPECT_EQ(display.shownText(), "2,500");
    display.setText("not a number");
    // Text that cannot be read shows as 0 and does not keep the 2,500 from before.
    EXPECT_EQ(display.shownText(), "0");
    display.setDisplayWidth(200);
    EXPECT_EQ(display.background()->width(), 200);
    // The text keeps 4 free on either side: 200 - 2 × 4 = 192, starting at x = 4.
    EXPECT_EQ(display.textField()->width(), 192);
    EXPECT_EQ(display.textField()->x(), 4);
    display.setImageDescriptionTexture(GpuTexture::load(ClassicSlotsAssets::PAYOUT_text, 3));
    ASSERT_NE(display.caption(), nullptr);
    EXPECT_EQ(display.caption()->position(), QPointF(4, 4));
    EXPECT_FALSE(display.caption()->texture().isNull());
    // The largest unsigned 32-bit value; a signed 32-bit step on the way would show it as -1.
    display.setNumber(4294967295u);
    EXPECT_EQ(display.shownText(), "4,294,967,295");
}

}  // namespace
