// The smoothed icon item: it loads from the game's QML module and draws its icon smoothed.

#include "ui/QmlTypes.h"

#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using namespace caldmere;

TEST(SmoothIconItemRenderer, DrawsItsIconSmoothedWithItsLabelBelow) {
    // Must come before the component is loaded, since its import of Caldmere needs the registered
    // types.
    registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import Caldmere
        SmoothIconItemRenderer { width: 50; label: "Ana" })",
                      QUrl());
    // Stays null if the QML fails to load, and the next line then prints the component's error.
    // Declared after the engine, so the item is destroyed first.
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(item) << component.errorString().toStdString();
    QQuickItem* icon = item->findChild<QQuickItem*>(QStringLiteral("icon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->property("smooth").toBool());
    EXPECT_TRUE(icon->property("mipmap").toBool());
    EXPECT_EQ(icon->size(), QSizeF(50, 50));
    QQuickItem* label = item->findChild<QQuickItem*>(QStringLiteral("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    // The icon takes 50 of the height, so anything above that is room for the label.
    EXPECT_GT(item->implicitHeight(), 50);
}
