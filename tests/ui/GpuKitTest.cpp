// The GPU kit's clock-driven pieces on a fake clock of their own: the particle emitter and the
// frame clip; how long a window keeps the texture of a sprite's picture, pictures held ahead, and
// mirrored sprites.

#include "ui/gpu/kit/FrameClip.h"
#include "ui/gpu/kit/ParticleEmitter.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using namespace caldmere;

namespace {

TEST(GpuParticleEmitter, ParticlesAreBoundedAndDieOnceEmittingStops) {
    auto clock = Clock::fake();
    ParticleConfig config;
    config.maxParticles = 40;
    config.emissionRate = 200;
    config.lifespan = 0.5;
    config.lifespanVariance = 0.2;
    QImage dot(8, 8, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::white);
    ParticleEmitter emitter(config, GpuTexture(dot, 1));
    emitter.random().reseed(1);
    emitter.play(clock);
    emitter.advanceTime(1);
    EXPECT_EQ(emitter.particleCount(), 0);  // not emitting yet
    emitter.start();
    int most = 0;
    for (int i = 0; i < 60; ++i) {
        clock->advance(1000 / 30);
        most = std::max(most, emitter.particleCount());
    }
    EXPECT_EQ(most, 40);
    // Moving the source leaves the particles where they are.
    emitter.setEmitterX(500);
    emitter.stop();
    clock->advance(100);
    EXPECT_GT(emitter.particleCount(), 0);
    EXPECT_LT(emitter.x(), 400);
    clock->advance(700);  // the longest life is 0.7 s
    EXPECT_EQ(emitter.particleCount(), 0);
    EXPECT_EQ(emitter.width(), 0);
    // A halted rate emits nothing even while on.
    emitter.start();
    emitter.setEmissionRate(0);
    clock->advance(500);
    EXPECT_EQ(emitter.particleCount(), 0);
    emitter.pause();
    EXPECT_FALSE(clock->ticking());
}

// Each particle shows the texture at its place, size, turn and fade, as a painter drawing them one by
// one over the same ground would show them, also after frames in which particles only moved or came.
TEST(GpuParticleEmitter, DrawsEachParticleTurnedSizedAndFaded) {
    QImage arrow(16, 16, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::transparent);
    {
        QPainter p(&arrow);
        p.fillRect(0, 0, 16, 6, Qt::red);  // an upright picture, so that a wrong turn shows
        p.fillRect(0, 6, 6, 10, QColor(0, 0, 255, 160));
    }
    ParticleConfig config;
    config.emissionRate = 1;
    config.speed = 0;
    config.lifespan = 2;
    config.startSize = 20;
    config.finishSize = 44;
    config.rotationStart = 30;
    config.rotatePerSecond = 40;
    config.startColor = QColor(255, 255, 255, 255);
    config.finishColor = QColor(255, 255, 255, 0);
    QQuickWindow window;
    window.resize(120, 80);
    window.setColor(Qt::white);
    // In a show placed by its screen, as the big win's stars are: the particles stand in its units.
    auto* show = new QQuickItem(window.contentItem());
    show->setPosition({50, 30});
    QImage ground(120, 80, QImage::Format_RGB32);
    ground.fill(Qt::white);
    auto* under = new GpuImage(GpuTexture(ground, 1), show);  // an opaque picture beneath
    under->setPosition({-50, -30});
    // Put on the show later, above what it holds, as the big win does with its stars.
    auto* emitter = new ParticleEmitter(config, GpuTexture(arrow, 2));
    emitter->setParentItem(show);
    emitter->setZ(10);
    emitter->setEmitterX(-20);
    emitter->setEmitterY(10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Drawn frame by frame, as the window does, each frame repainting what changed.
    auto frame = [&window] {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    };
    frame();
    emitter->start();
    emitter->advanceTime(1);  // one particle out at (30, 40) in the window
    frame();
    emitter->setEmitterX(35);
    emitter->advanceTime(1);  // the first at mid-life, a second at (85, 40)
    frame();
    emitter->stop();
    for (int i = 0; i < 5; ++i) {
        emitter->advanceTime(0.1);
        frame();
    }
    ASSERT_EQ(emitter->particleCount(), 2);
    const QImage shown = window.grabWindow().convertToFormat(QImage::Format_RGB32);

    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(shown.width() / 120.0, shown.height() / 80.0);
    // (x, y, age): size, turn and opacity follow from the age.
    for (const auto& [x, y, age] : {std::tuple{30.0, 40.0, 1.5}, std::tuple{85.0, 40.0, 0.5}}) {
        const double size = 20 + 24 * age / 2, turn = 30 + 40 * age, alpha = 1 - age / 2;
        painter.save();
        painter.translate(x, y);
        painter.rotate(turn);
        painter.setOpacity(alpha);
        painter.drawImage(QRectF(-size / 2, -size / 2, size, size), arrow);
        painter.restore();
    }
    painter.end();
    int worst = 0;
    qint64 total = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            worst = std::max(worst, d);
            total += d;
        }
    // Edges may fall a pixel apart; the pictures themselves agree.
    EXPECT_LT(double(total) / (shown.width() * shown.height()), 2.0) << "the worst pixel is " << worst << " apart";
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) drawn += shown.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 500) << "the particles show";
    // Gone particles leave nothing behind.
    emitter->advanceTime(2);
    EXPECT_EQ(emitter->particleCount(), 0);
    const QImage after = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    QImage blank(after.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(after, blank);
    delete show;
}

// A clip moves on with the clock's frames, by the time between them: at 20 frames a second on a clock
// of 40, a new picture every other clock frame. Two clips started apart change in the same clock
// frames, so that the window draws all of a show's changes at once.
TEST(GpuFrameClip, ShowsEachFrameInTurnOnTheClocksFramesAndReportsEveryCycle) {
    auto clock = Clock::fake();
    clock->setFrameRate(40);
    QList<GpuTexture> frames;
    for (int i = 0; i < 4; ++i) {
        QImage image(4 + i, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        frames << GpuTexture(image, 1);
    }
    FrameClip clip(frames, 20), late(frames, 20);
    int cycles = 0;
    clip.onCycleComplete = [&](FrameClip*) { ++cycles; };
    clip.play(clock);
    QList<qint64> changes;  // when either clip showed another picture
    auto step = [&](qint64 ms) {
        for (qint64 t = 0; t < ms; ++t) {
            const int a = clip.currentFrame(), b = late.currentFrame();
            clock->advance(1);
            if (clip.currentFrame() != a || late.currentFrame() != b) changes << clock->elapsed();
        }
    };
    step(10);
    late.play(clock);
    step(40);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(late.currentFrame(), 0);
    step(25);
    EXPECT_EQ(late.currentFrame(), 1);  // its first picture's 50 ms were over at the frame of 75
    step(125);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(clip.currentFrame(), 0);
    step(400);
    EXPECT_EQ(cycles, 3);
    for (qint64 at : changes) EXPECT_EQ(at % 25, 0) << "a picture changed between the clock's frames, at " << at;
    clip.stop();
    step(1000);
    EXPECT_EQ(cycles, 3);
    EXPECT_TRUE(late.isPlaying());
}

// A picture loaded from a drawing stays loaded while a sprite shows it; once no sprite has shown it
// for a while (the window's frames go on), the window's texture and the loaded picture both go,
// and the next load renders the drawing again. A sprite switching between two pictures keeps both.
TEST(GpuImageTextures, APictureNoSpriteShowsGoesAfterAWhileAndOneInTurnStays) {
    QTemporaryDir dir;
    auto drawing = [&dir](const QString& name, const char* colour) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'><rect width='40' "
                              "height='30' fill='") +
                   colour + "'/></svg>");
        return path;
    };
    const QString red = drawing(QStringLiteral("red.svg"), "red");
    const QString blue = drawing(QStringLiteral("blue.svg"), "blue");
    QQuickWindow window;
    window.resize(100, 100);
    auto frames = [&window](int count) {
        for (int i = 0; i < count; ++i) window.grabWindow();
    };
    auto key = [](const QString& path) { return GpuTexture::load(path).image().cacheKey(); };

    auto* sprite = new GpuImage(GpuTexture::load(red), window.contentItem());
    const qint64 redKey = key(red);
    frames(1);
    // The frames of a clip: shown in turn, each idle a moment between its showings.
    auto* clip = new GpuImage(GpuTexture::load(blue), window.contentItem());
    const qint64 blueKey = key(blue);
    for (int i = 0; i < 60; ++i) {
        clip->setTexture(GpuTexture::load(i % 2 ? blue : red));
        frames(5);
    }
    EXPECT_EQ(key(red), redKey);
    EXPECT_EQ(key(blue), blueKey);

    delete clip;
    frames(200);
    EXPECT_EQ(key(red), redKey) << "the sprite still shows it";
    EXPECT_NE(key(blue), blueKey) << "no sprite showed it for 200 frames";

    sprite->setTexture(GpuTexture());
    frames(200);
    EXPECT_NE(key(red), redKey);
    delete sprite;
}

// A mirrored sprite shows its picture flipped, and the sprites that show one picture mirrored share
// one flipped copy of it, which goes once none shows it.
TEST(GpuImageTextures, MirroredSpritesShowOneSharedFlippedCopy) {
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));  // red at the left
    const GpuTexture texture(picture, 1);
    QQuickWindow window;
    window.resize(60, 20);
    window.setColor(Qt::white);
    auto* plain = new GpuImage(texture, window.contentItem());
    auto* flipped = new GpuImage(texture, window.contentItem());
    auto* another = new GpuImage(texture, window.contentItem());
    flipped->setX(20);
    flipped->setMirrored(true);
    another->setX(40);
    another->setMirrored(true);
    const QImage shown = window.grabWindow();
    const double ratio = shown.width() / 60.0;
    auto at = [&](int x, int y) { return QColor(shown.pixel(int(x * ratio), int(y * ratio))); };
    EXPECT_EQ(at(1, 5), QColor(Qt::red));
    EXPECT_EQ(at(18, 5), QColor(Qt::blue));
    EXPECT_EQ(at(21, 5), QColor(Qt::blue));
    EXPECT_EQ(at(38, 5), QColor(Qt::red));
    EXPECT_EQ(at(58, 5), QColor(Qt::red));
    EXPECT_EQ(texture.mirroredImage().cacheKey(), texture.mirroredImage().cacheKey());
    EXPECT_EQ(texture.mirroredImage(), picture.mirrored(true, false));

    // Shown again unflipped: the flipped copy is the window's to let go of, and then goes.
    const qint64 mirrorKey = texture.mirroredImage().cacheKey();
    flipped->setMirrored(false);
    another->setMirrored(false);
    for (int i = 0; i < 200; ++i) window.grabWindow();
    GpuTexture::dropUnused();
    EXPECT_NE(texture.mirroredImage().cacheKey(), mirrorKey);
    EXPECT_EQ(QColor(window.grabWindow().pixel(int(21 * ratio), int(5 * ratio))), QColor(Qt::red));
    delete plain;
    delete flipped;
    delete another;
}

// A sprite that meets the window's pixels one to one is laid on whole pixels as its picture is, not
// smoothed half a pixel over; scaled later by something above it that tells it nothing, it is drawn
// smoothed at its new size from the next frame on, not picked pixel by pixel from its old picture.
TEST(GpuImageTextures, ASpriteAtTheWindowsPixelsShowsItsPictureAsItIsAndFollowsAScaleFromAbove) {
    QImage stripes(20, 10, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) stripes.setPixel(x, y, x % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    QQuickWindow window;
    window.resize(80, 40);
    window.setColor(Qt::white);
    auto* holder = new QQuickItem(window.contentItem());
    holder->setTransformOrigin(QQuickItem::TopLeft);
    auto* sprite = new GpuImage(GpuTexture(stripes, 1), holder);
    sprite->setPosition({10.4, 5.3});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto frame = [&window] {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
        return window.grabWindow().convertToFormat(QImage::Format_RGB32);
    };
    frame();
    const QImage shown = frame();
    ASSERT_EQ(shown.width(), 80) << "a window of one pixel a point";
    EXPECT_EQ(shown.copy(10, 5, 20, 10), stripes.convertToFormat(QImage::Format_RGB32));

    holder->setScale(0.5);
    frame();
    const QImage smaller = frame();
    // The stripes, a pixel each, fall together into one colour at half their size.
    for (int x = 6; x < 14; ++x) {
        const QColor colour = smaller.pixelColor(x, 4);
        EXPECT_GT(colour.red(), 60) << "at " << x;
        EXPECT_GT(colour.blue(), 60) << "at " << x;
    }
    delete holder;
}

// A picture held for the scale a sprite will show it at stays, with its copy at that size, while no
// sprite shows it, until the hold lets it go and the window's frames go on; unheld, it goes at the
// first clearing, and a sprite showing it then has it made anew.
TEST(GpuImageTextures, AHeldPictureStaysWhileNoSpriteShowsItUntilTheHoldLetsItGo) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("red.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' "
        "fill='red'/></svg>");
    file.close();
    QQuickWindow window;
    window.resize(80, 40);
    auto frames = [&window](int count) {
        for (int i = 0; i < count; ++i) window.grabWindow();
    };
    auto key = [&path] { return GpuTexture::load(path).image().cacheKey(); };
    const qint64 unheld = key();
    GpuTexture::dropUnused();
    EXPECT_NE(key(), unheld) << "unheld, it went";

    PictureHold hold;
    EXPECT_FALSE(hold.holds(&window));
    hold.hold(&window, GpuTexture::load(path), {0.5, 0.5});
    EXPECT_TRUE(hold.holds(&window));
    const qint64 held = key();
    frames(200);
    GpuTexture::dropUnused();
    EXPECT_EQ(key(), held) << "held, it stays unshown";
    hold.release();
    EXPECT_FALSE(hold.holds(&window));
    frames(200);
    EXPECT_NE(key(), held) << "let go, it went";
}

}  // namespace
