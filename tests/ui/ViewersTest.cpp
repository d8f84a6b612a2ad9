// The progress bar keeps what it is given before its symbol and across a new width; the remote
// picture fetches only http(s), shows only the latest address and sizes itself from the picture.

#include "core/util/SymbolRegistry.h"
#include "support/Driver.h"
#include "support/Symbols.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/Stage.h"
#include "ui/UIProgressBar.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QPainter>
#include <QQmlComponent>
#include <memory>

using namespace caldmere;
using namespace caldmere::testing;

namespace {
QByteArray png(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class Viewers : public ::testing::Test {
protected:
    void SetUp() override { driver.start(); }
    SymbolRegistryImpl& registry() {
        return *std::static_pointer_cast<SymbolRegistryImpl>(driver.app().context().injector().get<SymbolRegistry>());
    }
    template <class T>
    T* make() {
        auto* item = new T();
        auto* status = static_cast<QQmlParserStatus*>(item);
        status->classBegin();
        item->setParentItem(driver.app().stage()->screens());
        status->componentComplete();
        return item;
    }
    Driver driver;
};
}  // namespace

TEST_F(Viewers, ProgressGivenBeforeTheSymbolOrANewWidthIsKept) {
    // The interface symbols load with the start; a bar outside the window has no symbol yet.
    auto* bar = new UIProgressBar();
    auto* status = static_cast<QQmlParserStatus*>(bar);
    status->classBegin();
    status->componentComplete();
    bar->setSize({200, 20});
    bar->setProgress(50);  // before the symbol is there
    EXPECT_EQ(bar->meter(), nullptr);
    defineCompiledSymbols(registry(), driver.app().engine());
    bar->setParentItem(driver.app().stage()->screens());
    driver.advance(0);
    ASSERT_NE(bar->meter(), nullptr);
    EXPECT_EQ(bar->background()->width(), 200);
    EXPECT_EQ(bar->meter()->width(), 100);
    EXPECT_EQ(bar->meter()->height(), 17);
    bar->setWidth(300);
    EXPECT_EQ(bar->meter()->width(), 150);
    bar->setProgress(0);
    EXPECT_EQ(bar->meter()->width(), 0);
    delete bar;

    auto* native = make<UIProgressBar>();
    native->setUseNativeOffsets(true);
    native->setSize({200, 20});
    ASSERT_NE(native->meter(), nullptr);
    native->setProgress(100);
    EXPECT_EQ(native->meter()->width(), 200);  // the symbol's own margins are none
    delete native;
}

TEST_F(Viewers, OnlyHttpAddressesAreFetchedAndTheLatestAddressWins) {
    driver.http().setHandler([](const HttpRequest& request) {
        const bool wide = request.url.path().contains(QStringLiteral("wide"));
        return HttpReply{HttpReply::Error::None, 200, png(wide ? QSize(120, 80) : QSize(30, 30), Qt::red), {}};
    });
    auto* picture = make<BitmapLoaderVisualElement>();
    int drawn = 0;
    QObject::connect(picture, &BitmapLoaderVisualElement::bitmapLoaded, [&] { ++drawn; });

    for (const char* refused : {"file:///etc/passwd", "qrc:/ui/theme/Theme.qml", "ftp://example.test/a.png", "x"})
        picture->setUrl(QString::fromLatin1(refused));
    // Only the connectivity checks of the call address went out.
    for (const HttpRequest& request : driver.http().requests()) EXPECT_EQ(request.url.path(), "/call");

    // The slow first answer arrives after the second and is dropped.
    driver.http().setLatency(200);
    picture->setUrl(QStringLiteral("https://pictures.test/square.png"));
    driver.http().setLatency(10);
    picture->setUrl(QStringLiteral("https://pictures.test/wide.png"));
    driver.advance(300);
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(picture->currentBitmap().size(), QSize(120, 80));
    EXPECT_EQ(picture->size(), QSizeF(120, 80));  // neither side given: its own size

    // Cleared while a load is under way: it stays blank.
    picture->setUrl(QStringLiteral("https://pictures.test/other.png"));
    picture->setUrl(QString());
    driver.advance(300);
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(picture->drawnRect().isEmpty());

    picture->setWidth(60);
    picture->setUrl(QStringLiteral("https://pictures.test/wide.png"));
    driver.advance(50);
    EXPECT_EQ(picture->drawnRect().size(), QSizeF(60, 40));
    picture->setHeight(10);
    picture->redraw();
    EXPECT_EQ(picture->drawnRect().size(), QSizeF(60, 10));  // both sides stretch it
    delete picture;
}

// An avatar comes at 128 pixels and shows in a 14-unit row: it is kept at the size it shows at, not
// whole, and looks as the whole picture did there; shown larger afterwards, it is decoded again from
// its bytes, as sharp as a picture that came at that size, and never kept larger than its own.
TEST_F(Viewers, APictureIsKeptAtTheSizeItShowsAt) {
    QImage face(128, 128, QImage::Format_ARGB32);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            face.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    face.save(&buffer, "PNG");
    driver.http().setHandler([&](const HttpRequest&) { return HttpReply{HttpReply::Error::None, 200, bytes, {}}; });
    const QString address = QStringLiteral("https://pictures.test/avatar.png");
    auto* row = make<BitmapLoaderVisualElement>();
    row->setZ(1000);
    row->setPosition(QPointF(20, 40));
    row->setSize(QSizeF(14, 14));
    row->setUrl(address);
    driver.advance(100);
    EXPECT_EQ(row->ownSize(), QSize(128, 128));
    EXPECT_EQ(row->currentBitmap().size(), QSize(14, 14));
    EXPECT_EQ(row->drawnRect(), QRectF(0, 0, 14, 14));
    // It looks as the whole picture drawn at that size did.
    QImage whole(14, 14, QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, 14, 14), face);
    painter.end();
    const QImage shot = driver.shot(QStringLiteral("viewers-avatar-kept"));
    EXPECT_EQ(shot.copy(QRect(20, 40, 14, 14)).convertToFormat(QImage::Format_RGB32),
              whole.convertToFormat(QImage::Format_RGB32));

    row->setSize(QSizeF(60, 60));
    EXPECT_EQ(row->currentBitmap().size(), QSize(60, 60));
    auto* large = make<BitmapLoaderVisualElement>();
    large->setSize(QSizeF(60, 60));
    large->setUrl(address);
    EXPECT_EQ(row->currentBitmap(), large->currentBitmap()) << "decoded again, not blown up from the small one";

    row->setSize(QSizeF(33.12, 33.12));
    EXPECT_EQ(row->currentBitmap().size(), QSize(128, 128)) << "over a part of a pixel, kept whole";
    row->setSize(QSizeF(200, 200));
    EXPECT_EQ(row->currentBitmap().size(), QSize(128, 128));
    EXPECT_EQ(row->currentBitmap().convertToFormat(QImage::Format_ARGB32), face) << "whole, at its own size";
    delete row;
    delete large;
}

TEST_F(Viewers, PicturesComeFromTheSharedCache) {
    driver.http().setHandler([](const HttpRequest&) {
        return HttpReply{HttpReply::Error::None, 200, png(QSize(30, 30), Qt::red), {}};
    });
    auto count = [&](const char* address) {
        int n = 0;
        for (const HttpRequest& request : driver.http().requests()) n += request.url.toString() == address;
        return n;
    };
    auto* first = make<BitmapLoaderVisualElement>();
    auto* second = make<BitmapLoaderVisualElement>();
    first->setUrl(QStringLiteral("https://pictures.test/cached.png"));
    driver.advance(100);
    second->setUrl(QStringLiteral("https://pictures.test/cached.png"));
    EXPECT_EQ(second->currentBitmap().size(), QSize(30, 30)) << "a cached picture shows at once";
    EXPECT_EQ(count("https://pictures.test/cached.png"), 1);
    // Bound before the layout sized it, as a list row's avatar is: the picture follows the size
    // given afterwards and is not left at its own, cut to the row's circle.
    second->setSize(QSizeF(12, 12));
    EXPECT_EQ(second->drawnRect(), QRectF(0, 0, 12, 12));

    second->useCache = false;
    second->setUrl(QStringLiteral("https://pictures.test/uncached.png"));
    driver.advance(100);
    first->setUrl(QStringLiteral("https://pictures.test/uncached.png"));
    driver.advance(100);
    EXPECT_EQ(count("https://pictures.test/uncached.png"), 2);

    first->removeFromCacheAfterUse = true;
    first->setUrl(QStringLiteral("https://pictures.test/once.png"));
    driver.advance(100);
    EXPECT_FALSE(first->currentBitmap().isNull());
    second->useCache = true;
    second->setUrl(QStringLiteral("https://pictures.test/once.png"));
    driver.advance(100);
    EXPECT_EQ(count("https://pictures.test/once.png"), 2);
    delete first;
    delete second;
}

TEST_F(Viewers, PreloadedPicturesShowAtOnce) {
    driver.http().setHandler([](const HttpRequest&) {
        return HttpReply{HttpReply::Error::None, 200, png(QSize(20, 10), Qt::green), {}};
    });
    const QString soon = QStringLiteral("https://pictures.test/soon.png");
    const QString later = QStringLiteral("https://pictures.test/later.png");
    BitmapLoaderVisualElement::preloadToCache(soon);
    BitmapLoaderVisualElement::preloadToCache(later, {}, 500);
    BitmapLoaderVisualElement::preloadToCache(QStringLiteral("file:///etc/passwd"));
    auto pictures = [&] {
        QStringList asked;
        for (const HttpRequest& request : driver.http().requests())
            if (request.url.host() == QLatin1String("pictures.test")) asked << request.url.toString();
        return asked;
    };
    driver.advance(100);
    EXPECT_EQ(pictures(), QStringList{soon});
    driver.advance(500);
    EXPECT_EQ(pictures(), (QStringList{soon, later}));

    auto* element = make<BitmapLoaderVisualElement>();
    element->setUrl(later);
    EXPECT_EQ(element->currentBitmap().size(), QSize(20, 10));
    EXPECT_EQ(pictures().size(), 2);
    delete element;

    // In a skin, sized by anchors (which do not count as setting the width) and bound to a picture
    // already in the cache: the picture fills the element instead of showing at its own size.
    QQmlComponent skin(driver.app().engine());
    skin.setData(QStringLiteral("import QtQuick\nimport Caldmere\nItem { width: 26; height: 26\n"
                                "BitmapLoaderVisualElement { anchors.fill: parent; url: \"%1\" } }")
                     .arg(later)
                     .toUtf8(),
                 QUrl());
    std::unique_ptr<QQuickItem> holder(qobject_cast<QQuickItem*>(skin.create()));
    ASSERT_TRUE(holder) << skin.errorString().toStdString();
    auto* avatar = holder->findChild<BitmapLoaderVisualElement*>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->drawnRect().size(), QSizeF(26, 26));
    holder->setSize({40, 40});
    EXPECT_EQ(avatar->drawnRect().size(), QSizeF(40, 40));
}

TEST_F(Viewers, PicturesBeyondTheBoundOrNotPicturesAreNotDrawn) {
    EXPECT_TRUE(BitmapLoaderVisualElement::decode(png({5000, 2}, Qt::blue)).isNull());
    EXPECT_TRUE(BitmapLoaderVisualElement::decode(QByteArrayLiteral("<html>not a picture</html>")).isNull());
    EXPECT_EQ(BitmapLoaderVisualElement::decode(png({8, 6}, Qt::blue)).size(), QSize(8, 6));
}

TEST(GameControlElement, DrawsItsHighlightOnlyWhenTallAndWideEnough) {
    struct Row {
        int radius;
        QSizeF size;
        bool highlight;
    } rows[] = {{17, {34, 30}, false}, {17, {60, 30}, true}, {17, {60, 14}, false}, {5, {60, 30}, false}};
    for (const Row& row : rows) {
        MobileBackgroundGameControlElement element;
        element.setRadius(row.radius);
        element.setSize(row.size);
        EXPECT_EQ(element.drawsHighlight(), row.highlight) << row.radius << " " << row.size.width();
    }
    MobileBackgroundGameControlElement grows;
    grows.setRadius(30);
    EXPECT_EQ(grows.size(), QSizeF(30, 30));
}
