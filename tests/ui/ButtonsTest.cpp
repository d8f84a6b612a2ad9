// The buttons: the press is what announces and sounds, inactive buttons stay still, joining the
// window or loading the symbol keeps each button's own resting look and enabled state, and a press
// whose release never reaches the button leaves it in its normal frame.

#include "core/util/SymbolRegistry.h"
#include "features/round/views/PowerupBarButton.h"
#include "support/Driver.h"
#include "support/Symbols.h"
#include "ui/Stage.h"
#include "ui/buttons/BTabButton.h"
#include "ui/buttons/ClosePopupButton.h"
#include "ui/buttons/LabelButton.h"
#include "ui/buttons/UIToggleButtonComponent.h"

#include <gtest/gtest.h>
#include <QPointingDevice>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
// Each test gets a freshly started driver, and the fixture records what its buttons do: `sounds`
// holds the effects asked for and `clicked` adds up the UI_CLICK events of the buttons that make()
// built. The counts run through a whole test, so later expectations include earlier presses.
class Buttons : public ::testing::Test {
protected:
    // TEST_F bodies run on the tablet layout through this default; LostRelease passes its own
    // layout instead.
    explicit Buttons(FormFactor layout = FormFactor::Tablet) : driver(layout) {}
    void SetUp() override {
        driver.start();
        // The injector hands out the interface, while defining symbols needs the implementation.
        // The static cast checks nothing, so it holds only as long as the application maps
        // SymbolRegistry to SymbolRegistryImpl.
        auto registry =
            std::static_pointer_cast<SymbolRegistryImpl>(driver.app().context().injector().get<SymbolRegistry>());
        defineCompiledSymbols(*registry, driver.app().engine());
        // The hook belongs to the UIButton class, not to one button, and this lambda captures the
        // fixture. It must be cleared in TearDown, or a later button would write into a destroyed
        // fixture.
        UIButton::playEffect = [this](const QString& sound) { sounds << sound; };
    }
    void TearDown() override { UIButton::playEffect = nullptr; }

    // Builds a button in the order the QML engine would: classBegin, properties, parent,
    // componentComplete. `before` runs ahead of the parent and the completion, so what it sets
    // must survive both; anything set on the returned button comes after them.
    template <class B>
    B* make(const QString& linkage, const std::function<void(B*)>& before = {}) {
        auto* button = new B();
        // QQuickItem keeps its parser-status functions protected, so they are called through the
        // interface, where they are public.
        auto* status = static_cast<QQmlParserStatus*>(button);
        status->classBegin();
        button->setLinkageName(linkage);
        if (before) before(button);
        button->setParentItem(driver.app().stage()->screens());
        // Above the application's navigation bar, which runs along the top of the screens.
        button->setZ(100);
        // Each button has a place of its own, so taps never fall through to another.
        button->setPosition({20.0 + 200 * (placed % 4), 60.0 + 120 * (placed / 4)});
        // The count drives a grid of four columns: buttons 0 to 3 sit at x 20, 220, 420 and 620
        // with y 60, and button 4 starts the next row at x 20, y 180, since placed / 4 is a
        // whole-number division.
        ++placed;
        status->componentComplete();
        driver.advance(0);
        // The subscription is stored because letting go of it ends the listening, as the
        // lost-release test does on purpose with `once = {}`.
        clicks.push_back(button->viewEvents().on(UIButton::UI_CLICK, [this](const EventPtr&) { ++clicked; }));
        return button;
    }
    // In these tests a plain button shows frame 1 at rest, 2 under the mouse, 3 pressed and 4
    // inactive. Toggles and tabs use the numbers differently. Nothing here is checked for null, so
    // the background's symbol must be loaded.
    int frameOf(UIButton* button) { return button->backgroundElement()->asset()->currentFrame(); }
    QPoint centre(QQuickItem* item) { return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint(); }
    // Losing the parent item takes the item off the window, and the new parent puts it back, which
    // runs the joining code a second time. The position is set again so that centre() still finds
    // the button in its own place.
    void rejoin(QQuickItem* item) {
        const QPointF at = item->position();
        item->setParentItem(nullptr);
        item->setParentItem(driver.app().stage()->screens());
        item->setPosition(at);
        driver.advance(0);
    }

    // Declared first and so destroyed last: the subscriptions below are gone before the
    // application they listened in.
    Driver driver;
    QStringList sounds;
    int clicked = 0;
    int placed = 0;
    std::vector<Subscription> clicks;
};
}  // namespace

TEST_F(Buttons, ThePressAnnouncesAndSoundsAndAnInactiveButtonDoesNothing) {
    auto* button = make<UIButton>(QStringLiteral("BButtonPrimary"));
    EXPECT_EQ(button->size(), QSizeF(100, 44));  // a button with no size takes its symbol's
    QTest::mousePress(driver.window(), Qt::LeftButton, {}, centre(button));
    EXPECT_EQ(clicked, 1);  // before any release
    EXPECT_EQ(sounds, QStringList{UIButton::DEFAULT_CLICK});
    EXPECT_EQ(frameOf(button), 3);
    QTest::mouseRelease(driver.window(), Qt::LeftButton, {}, centre(button));
    // The mouse still rests on the button after the release, so it shows the hover frame, except
    // on mobile, where it goes straight back to normal.
    EXPECT_EQ(frameOf(button), UIButton::MOBILE ? 1 : 2);

    button->setActive(false);
    EXPECT_EQ(frameOf(button), 4);
    driver.tapAt(centre(button));
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(sounds.size(), 1);
    EXPECT_EQ(frameOf(button), 4);
    button->setActive(true);
    // Becoming active again shows the normal frame, not the hover one, although the mouse was last
    // over the button.
    EXPECT_EQ(frameOf(button), 1);

    // With a single frame the press still announces itself, but the picture stays on frame 1.
    button->setSingleFrame(true);
    QTest::mousePress(driver.window(), Qt::LeftButton, {}, centre(button));
    EXPECT_EQ(frameOf(button), 1);
    EXPECT_EQ(clicked, 2);
    QTest::mouseRelease(driver.window(), Qt::LeftButton, {}, centre(button));
}

TEST_F(Buttons, JoiningTheWindowOrLoadingTheSymbolKeepsEachButtonsOwnLook) {
    auto* inactive = make<UIButton>(QStringLiteral("BButtonSecondary"), [](UIButton* b) { b->setActive(false); });
    EXPECT_EQ(frameOf(inactive), 4);
    // An unselected toggle rests on frame 2 and a selected one on frame 1, so a reset to frame 1
    // on joining would show it wrongly as on.
    auto* off = make<UIToggleButtonComponent>(QStringLiteral("BToggle"));
    EXPECT_EQ(frameOf(off), 2);
    auto* tab = make<BTabButton>(QStringLiteral("BTab"), [](BTabButton* t) { t->setSelected(true); });
    EXPECT_EQ(frameOf(tab), 3);
    // A selected tab is disabled, which is what keeps a tap from selecting it again.
    EXPECT_FALSE(tab->isEnabled());
    auto* disabled = make<UIButton>(QStringLiteral("BButtonPrimary"));
    // Disabled only after joining, unlike the inactive button above, so the rejoin below is what
    // puts this state to the test.
    disabled->setEnabled(false);

    for (QQuickItem* item : {static_cast<QQuickItem*>(inactive), static_cast<QQuickItem*>(off),
                             static_cast<QQuickItem*>(tab), static_cast<QQuickItem*>(disabled)})
        rejoin(item);
    EXPECT_EQ(frameOf(inactive), 4);
    EXPECT_EQ(frameOf(off), 2);
    EXPECT_EQ(frameOf(tab), 3);
    EXPECT_FALSE(tab->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    driver.tapAt(centre(disabled));
    driver.tapAt(centre(tab));
    EXPECT_EQ(clicked, 0);
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(Buttons, TogglesFlipOnEachPressAndTabsAskToBeSelected) {
    auto* toggle = make<UIToggleButtonComponent>(QStringLiteral("BToggle"));
    driver.tapAt(centre(toggle));
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(frameOf(toggle), 1);
    driver.tapAt(centre(toggle));
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(frameOf(toggle), 2);
    EXPECT_EQ(clicked, 2);
    // Both presses were announced as clicks, yet a toggle asks for no sound.
    EXPECT_TRUE(sounds.isEmpty());

    auto* tab = make<BTabButton>(QStringLiteral("BTab"));
    int asked = 0, changes = 0;
    auto ask = tab->viewEvents().on(BTabButton::USER_SELECT, [&](const EventPtr&) { ++asked; });
    auto change = tab->viewEvents().on(BTabButton::SELECTION_CHANGE, [&](const EventPtr&) { ++changes; });
    driver.tapAt(centre(tab));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(sounds, QStringList{BTabButton::TAB_CLICK});
    EXPECT_EQ(clicked, 2);  // a tab sends no click of its own
    // The tap only asked; selecting is left to whoever listens. The second call changes nothing
    // and so announces nothing.
    tab->setSelected(true);
    tab->setSelected(true);
    EXPECT_EQ(changes, 1);
    driver.tapAt(centre(tab));
    EXPECT_EQ(asked, 1);
}

TEST_F(Buttons, ALabelButtonIsNeverNarrowerThanItsLabelPlusFortyNorThanAHundred) {
    auto* wide = make<LabelButton>(QString(), [](LabelButton* b) {
        b->setButtonStyle(QStringLiteral("primary"));
        b->setLabel(QStringLiteral("Collect all the coins now"));
    });
    auto* narrow = make<LabelButton>(QString(), [](LabelButton* b) {
        b->setButtonStyle(QStringLiteral("tertiary"));
        b->setLabel(QStringLiteral("Go"));
    });
    driver.advance(0);
    ASSERT_NE(wide->backgroundElement()->assetItem(), nullptr);
    const double label = wide->shadowLabel()->width();
    // Guards the case itself: a label of 60 or less would give the minimum of 100, and the sums
    // below would not test the growth.
    EXPECT_GT(label, 60);
    EXPECT_EQ(wide->backgroundElement()->assetItem()->width(), label + 40);
    EXPECT_EQ(wide->width(), label + 40);
    EXPECT_EQ(narrow->backgroundElement()->assetItem()->width(), 100);
    // No linkage name was given, so this one comes from the button style.
    EXPECT_EQ(narrow->linkageName(), QStringLiteral("BButtonTertiary"));

    // Styles set before the label exists reach it when it does.
    auto* styled = make<LabelButton>(QString(), [](LabelButton* b) { b->setStyle(QStringLiteral("fontSize"), 26); });
    EXPECT_EQ(styled->shadowLabel()->fontSize(), 26);
}

TEST_F(Buttons, TheCloseButtonKeepsItsDrawnSizeInAScaledPopup) {
    auto* close = make<ClosePopupButton>(ClosePopupButton::LINKAGE_NAME);
    EXPECT_EQ(close->size(), QSizeF(40, 40));
    EXPECT_DOUBLE_EQ(close->symbolScale().x(), 40.0 / 26);
    // The button's scale is divided by the popup's, so the two multiplied stay at 40 / 26: about
    // 1.54 alone, and 0.77 inside a popup scaled by 2.
    close->setPopupScaling(2);
    EXPECT_DOUBLE_EQ(close->symbolScale().x(), 40.0 / 26 / 2);
    // A scaling that is not a number counts as none, rather than spreading into the symbol's
    // scale.
    close->setPopupScaling(qQNaN());
    EXPECT_DOUBLE_EQ(close->symbolScale().y(), 40.0 / 26);
    QTest::mousePress(driver.window(), Qt::LeftButton, {}, centre(close));
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(sounds, QStringList{ClosePopupButton::DEFAULT_SOUND});
    QTest::mouseRelease(driver.window(), Qt::LeftButton, {}, centre(close));
}

namespace {
enum class Pointer { Mouse, Touch };

// A press whose release goes elsewhere or never comes, done on both layouts with the mouse and a finger.
class LostRelease : public Buttons, public ::testing::WithParamInterface<std::tuple<FormFactor, Pointer>> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can already be
    // read here.
    LostRelease() : Buttons(std::get<0>(GetParam())) {}
    bool touch() const { return std::get<1>(GetParam()) == Pointer::Touch; }
    void press(QPoint at) {
        if (touch())
            QTest::touchEvent(driver.window(), finger()).press(0, at, driver.window());
        else
            QTest::mousePress(driver.window(), Qt::LeftButton, {}, at);
    }
    void release(QPoint at) {
        if (touch())
            QTest::touchEvent(driver.window(), finger()).release(0, at, driver.window());
        else
            QTest::mouseRelease(driver.window(), Qt::LeftButton, {}, at);
    }
    // One device serves the whole run, because a press, its release and a cancel must come from
    // the same device to belong together.
    static QPointingDevice* finger() {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }
};
}  // namespace

TEST_P(LostRelease, TheButtonShowsItsNormalFrameAgain) {
    // Each way is done on the press itself, from the button's announcement, as a mediator does it;
    // `back` undoes it (the popup closes, the screen shows again).
    struct Way {
        const char* name;
        // `onPress` runs inside the delivery of the press, while the button is still handling it.
        std::function<void(QQuickItem*screen, UIButton*button)> onPress, back;
        // Set where a TouchCancel takes the place of the release; such a way is skipped for the
        // mouse.
        bool cancelled = false;
    };
    QPointer<QQuickItem> cover;
    QQuickItem* stageScreens = driver.app().stage()->screens();
    const std::vector<Way> ways{
        {"an item laid over it takes the press",
         [&](QQuickItem* screen, UIButton* button) {
             cover = new QQuickItem(screen);
             cover->setZ(button->z() + 1);
             cover->setPosition(button->position());
             cover->setSize(button->size());
             cover->setAcceptedMouseButtons(Qt::LeftButton);
             cover->setAcceptTouchEvents(true);
             // Taking the grab sends the mouse's release to the cover instead of the button.
             cover->grabMouse();
         },
         [&](QQuickItem*, UIButton*) { delete cover; }},
        {"its screen hidden", [](QQuickItem* screen, UIButton*) { screen->setVisible(false); },
         [](QQuickItem* screen, UIButton*) { screen->setVisible(true); }},
        {"the button hidden", [](QQuickItem*, UIButton* button) { button->setVisible(false); },
         [](QQuickItem*, UIButton* button) { button->setVisible(true); }},
        {"the button disabled", [](QQuickItem*, UIButton* button) { button->setEnabled(false); },
         [](QQuickItem*, UIButton* button) { button->setEnabled(true); }},
        {"its screen changed", [](QQuickItem* screen, UIButton*) { screen->setParentItem(nullptr); },
         [&](QQuickItem* screen, UIButton*) { screen->setParentItem(stageScreens); }},
        {"the touch cancelled", [](QQuickItem*, UIButton*) {}, [](QQuickItem*, UIButton*) {}, true},
    };
    // A button of frames, and the power-up bar's, which sinks instead and keeps its frame.
    const auto makeLabelled = [this]() -> UIButton* {
        return make<LabelButton>(QString(), [](LabelButton* b) { b->setButtonStyle(QStringLiteral("primary")); });
    };
    const auto makeSinking = [this]() -> UIButton* {
        return make<PowerupBarButton>(QStringLiteral("BButtonPrimary"), [](PowerupBarButton* b) {
            b->setSize({100, 44});
        });
    };
    // The sinking button keeps frame 1 even when held, so its frame cannot tell and its own flag
    // is asked instead.
    const auto pressedLook = [this](UIButton* button) {
        if (auto* sinking = qobject_cast<PowerupBarButton*>(button)) return sinking->pressed();
        return frameOf(button) == 3;
    };
    for (const bool sinks : {false, true})
        for (const Way& way : ways) {
            if (way.cancelled && !touch()) continue;
            SCOPED_TRACE(std::string(way.name) + (sinks ? ", the power-up bar's button" : ""));
            auto* screen = new QQuickItem(stageScreens);
            screen->setSize(stageScreens->size());
            screen->setZ(100);
            UIButton* button = sinks ? makeSinking() : makeLabelled();
            button->setParentItem(screen);
            driver.advance(0);
            // Taken before the press, since the way may move or detach the screen and the release
            // must still go to the same spot.
            const QPoint at = centre(button);
            const int before = clicked;
            auto once =
                button->viewEvents().on(UIButton::UI_CLICK, [&](const EventPtr&) { way.onPress(screen, button); });
            press(at);
            EXPECT_EQ(clicked, before + 1);
            // Ends the way's listener, so that the second press below runs undisturbed.
            once = {};
            driver.advance(50);
            if (way.cancelled) {
                QTouchEvent cancel(QEvent::TouchCancel, finger());
                QCoreApplication::sendEvent(driver.window(), &cancel);
            } else
                release(at);
            driver.advance(50);
            // Undone before the look is checked: the button must be at rest when it can be seen
            // again, not merely while hidden.
            way.back(screen, button);
            driver.advance(50);
            EXPECT_FALSE(pressedLook(button));
            EXPECT_EQ(frameOf(button), 1);

            // The next press and release work as ever, and a press held keeps its look.
            press(at);
            EXPECT_TRUE(pressedLook(button));
            driver.advance(50);
            EXPECT_TRUE(pressedLook(button));
            release(at);
            driver.advance(50);
            EXPECT_FALSE(pressedLook(button));
            EXPECT_EQ(frameOf(button), 1);
            EXPECT_EQ(clicked, before + 2);
            delete screen;
            driver.advance(0);
        }
}

INSTANTIATE_TEST_SUITE_P(EachLayoutAndPointer, LostRelease,
                         ::testing::Combine(::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                                            ::testing::Values(Pointer::Mouse, Pointer::Touch)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, giving four such as phone_mouse and tablet_touch.
                             return std::string(std::get<0>(info.param) == FormFactor::Phone ? "phone" : "tablet") +
                                    (std::get<1>(info.param) == Pointer::Mouse ? "_mouse" : "_touch");
                         });
