// The two popup skin bases: the close button they make, the group that keeps the content's size,
// and the close button's scale following the skin's.

#include "support/Driver.h"
#include "ui/Stage.h"
#include "ui/buttons/ClosePopupButton.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"
#include "ui/popups/ModalCoverSprite.h"
#include "ui/popups/PopupLayer.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

TEST(PopupSkinBases, TheResizableSkinKeepsItsContentAndItsCloseButtonCloses) {
    Driver driver;
    driver.start();
    // Made without a parent, so the test owns the popup and deletes it at the end, after closing
    // has taken it off the layer.
    auto* popup = makeComponent<AbstractSkinnablePopupComponent>(nullptr, QStringLiteral("ResizableFixturePopupSkin"));
    popup->open();
    driver.advance(50);
    ASSERT_NE(popup->skin(), nullptr);
    auto* group = popup->skin()->property("sizeRetainerGroup").value<QQuickItem*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->size(), QSizeF(300, 200));
    auto* body = popup->skin()->findChild<QQuickItem*>(QStringLiteral("body"));
    ASSERT_NE(body, nullptr);
    // The skin's content has been moved into the group, so the group's size speaks for the
    // content.
    EXPECT_EQ(body->parentItem(), group);
    auto* close = popup->skin()->findChild<ClosePopupButton*>(QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(popup->skin()->property("closeButton").value<QQuickItem*>(), close);
    // Its centre on the right edge, at the y the skin gives.
    EXPECT_EQ(close->mapToItem(group, QPointF(close->width() / 2, close->height() / 2)), QPointF(300, 10));

    // The scale reaches the button as its own popupScaling, while the group stays 300 by 200:
    // scaling the skin must not lay its content out anew.
    popup->setSkinScale(0.5);
    EXPECT_EQ(close->popupScaling(), 0.5);
    EXPECT_EQ(group->size(), QSizeF(300, 200));

    int pressed = 0;
    QObject::connect(close, &UIButton::uiClick, [&] { ++pressed; });
    // A tap through the window, not a direct call, so one press must both raise the click signal
    // once and take the popup off the layer.
    driver.tap(QStringLiteral("closeButton"));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(PopupLayer::contains(popup));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
    delete popup;
}

TEST(PopupSkinBases, NoCloseButtonWhenTheSkinTurnsItOff) {
    Driver driver;
    driver.start();
    auto* popup = makeComponent<AbstractSkinnablePopupComponent>(nullptr, QStringLiteral("FixedFixturePopupSkin"));
    popup->open();
    driver.advance(50);
    ASSERT_NE(popup->skin(), nullptr);
    // Looked up by object name under the skin, the same name the resizable skin's button is found
    // by.
    EXPECT_EQ(popup->skin()->findChild<QQuickItem*>(QStringLiteral("closeButton")), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
    delete popup;
}

TEST(PopupSkinBases, TheApplicationsCoverSpansAnyScreen) {
    Driver driver;
    driver.start();
    // Declared after the driver, so it is destroyed before the driver and its window.
    ModalCoverSprite cover;
    EXPECT_EQ(cover.size(), QSizeF(0, 0));
    cover.setParentItem(driver.app().stage()->screens());
    // The cover takes its size on entering a window: 2000 wide and 400 taller than the window, so
    // a 700 high window gives 1100. Before it has a parent, window() would be null here.
    EXPECT_EQ(cover.size(), QSizeF(2000, cover.window()->height() + 400));
}
