// The bitmap cache: rendering once, the PNG files of the running version, retrieval from memory
// and from the file, and every request answered.

#include "assets/cache/BitmapCacher.h"
#include "platform/Clock.h"
#include "platform/Storage.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace caldmere;

namespace {

// The number itself names the folder below cache/ that holds this version's files, as the paths in
// the tests show.
constexpr quint32 Version = 2013000;  // "2.13.0"

// The cacher, its store and the storage work on a real temporary folder, while delays run on the
// fake clock. A save writes a PNG below cache/<version>/ and makes the name known to the store; a
// request answers later through its callback, which collect() records in answers. Tests can
// therefore check the files, the store's knowledge and the moment of each answer separately.
struct BitmapCache : ::testing::Test {
    QTemporaryDir dir;
    std::shared_ptr<Storage> storage = std::make_shared<Storage>(dir.path());
    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<CachingManifest> store = std::make_shared<CachingManifest>(storage, clock, Version);
    BitmapCacher cacher{{store, clock, false, false}};
    std::vector<CachingRequestPtr> answers;

    // The stage is as large as the test pictures, 64 x 48, so their sizes can be compared
    // directly.
    BitmapCache() { cacher.setStageSize(QSize(64, 48)); }
    CachingRequest::Callback collect() {
        return [this](const CachingRequestPtr& request) { answers.push_back(request); };
    }
    static std::shared_ptr<ImageSource> picture(QColor color) {
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(color);
        return std::make_shared<ImageSource>(image);
    }
    QString file(const QString& name) const { return dir.filePath(QStringLiteral("cache/") + name); }
};

}  // namespace

TEST_F(BitmapCache, SaveWritesTheVersionFolderPurgesOthersAndRetrievesAsynchronously) {
    // Another version's folder and a loose file are put in place first, so that the save has both
    // kinds of leftovers to remove.
    QDir(dir.path()).mkpath(QStringLiteral("cache/2012000/fullscreen"));
    storage->write(QStringLiteral("cache/stray.txt"), "x");

    auto saved =
        cacher.saveFullScreenAsset(QStringLiteral("BLobbyBackground"), picture(Qt::green), true, collect(), 50);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("2013000/fullscreen/BLobbyBackground.png"))));
    // At 49 of the 50 ms the name is still unknown; the next millisecond brings both the file and
    // the entry.
    clock->advance(49);
    EXPECT_FALSE(cacher.hasCachedFullScreenAsset(QStringLiteral("BLobbyBackground")));
    clock->advance(1);
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("2013000/fullscreen/BLobbyBackground.png"))));
    // The complete listing is compared, so one leftover file or folder beside 2013000 would fail
    // here.
    EXPECT_EQ(QDir(file(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"2013000"});
    EXPECT_TRUE(answers.empty()) << "the save's callback follows 1 ms after the save";
    clock->advance(1);
    ASSERT_EQ(answers.size(), 1u);
    // The callback receives the very request that the save returned, by now filled with the
    // rendered bitmap.
    EXPECT_EQ(answers[0], saved);
    EXPECT_EQ(saved->bitmapData.size(), QSize(64, 48));

    answers.clear();
    EXPECT_TRUE(cacher.hasCachedFullScreenAsset(QStringLiteral("BLobbyBackground")));
    auto first = cacher.requestFullScreenAsset(QStringLiteral("BLobbyBackground"), collect());
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    clock->advance(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(first->bitmapData.pixelColor(10, 10), QColor(Qt::green));
    // Asked again, the decoded bitmap is handed back 1 ms later without decoding.
    auto second = cacher.requestFullScreenAsset(QStringLiteral("BLobbyBackground"), collect());
    clock->advance(1);
    ASSERT_EQ(answers.size(), 2u);
    // QImage's cacheKey() identifies the image's data, and a second decoding would yield a new
    // key. Equal keys therefore show that both answers share one bitmap, which equal pixels would
    // not.
    EXPECT_EQ(second->bitmapData.cacheKey(), first->bitmapData.cacheKey());
}

TEST_F(BitmapCache, TheFileOnDiskRoundTripsAndANewRunStartsEmpty) {
    // With a delay of 0 the file is written inside the call: the test opens it without moving the
    // clock. The empty callback is allowed for a save.
    cacher.saveFullScreenAsset(QStringLiteral("BRoom"), picture(Qt::blue), false, {}, 0);
    QFile written(file(QStringLiteral("2013000/fullscreen/BRoom.png")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QImage onDisk;
    ASSERT_TRUE(onDisk.loadFromData(written.readAll(), "PNG"));
    EXPECT_EQ(onDisk.size(), QSize(64, 48));
    EXPECT_EQ(onDisk.pixelColor(3, 3), QColor(Qt::blue));

    // The next run's store finds nothing although the file is there.
    auto next = std::make_shared<CachingManifest>(storage, clock, Version);
    // The list of known names lives in the store object and is not rebuilt from the folder, so a
    // file alone does not count as cached.
    EXPECT_FALSE(next->hasCachedAssetFor(QStringLiteral("BRoom")));
    EXPECT_TRUE(QFile::exists(written.fileName()));
    // A build of another version deletes the folder on its first save.
    CachingManifest later(storage, clock, 2014000);
    // Making the store for 2014000 deletes nothing by itself; it is this first write that clears
    // the 2013000 folder. These assets go to mcve/ instead of fullscreen/.
    later.addStaticMCVEAsset(QStringLiteral("BIcon"), onDisk);
    EXPECT_FALSE(QFile::exists(written.fileName()));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("2014000/mcve/BIcon.png"))));
    EXPECT_TRUE(later.hasCachedAssetFor(QStringLiteral("BIcon")));
}

TEST_F(BitmapCache, FailedRequestsAreAnsweredWithoutABitmap) {
    // An unknown name is answered like a known one, 1 ms later, and the null bitmap is how the
    // caller recognises the failure.
    cacher.requestFullScreenAsset(QStringLiteral("NeverSaved"), collect());
    clock->advance(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0]->bitmapData.isNull());

    // With no callback there is no way to deliver the answer, and the request throws at once.
    EXPECT_THROW(cacher.requestFullScreenAsset(QStringLiteral("NeverSaved"), {}), CachingManifest::Error);

    // Saved without a stage, the bitmap is none and its PNG bytes do not decode: the caller still hears.
    cacher.setStageSize(std::nullopt);
    cacher.saveFullScreenAsset(QStringLiteral("NoStage"), picture(Qt::red), true, {}, 0);
    // The name is registered even though nothing usable was stored, so a true result here does not
    // promise a bitmap. Callers still have to check the answer for null.
    ASSERT_TRUE(cacher.hasCachedFullScreenAsset(QStringLiteral("NoStage")));
    answers.clear();
    cacher.requestFullScreenAsset(QStringLiteral("NoStage"), collect());
    clock->advance(5);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0]->bitmapData.isNull());
}

TEST_F(BitmapCache, ACacheNameTakenByAFileIsRefused) {
    // A plain file now occupies the path where the cache folder belongs, so the folder cannot be
    // made. The store must throw and must not remember the name, or later requests would look for
    // a file that was never written.
    storage->write(QStringLiteral("cache"), "not a folder");
    EXPECT_THROW(store->addStaticFullscreenAsset(QStringLiteral("X"), QImage(4, 4, QImage::Format_ARGB32)),
                 CachingManifest::Error);
    EXPECT_FALSE(store->hasCachedAssetFor(QStringLiteral("X")));
}

TEST(BitmapCacheBrowser, TheStageIsZoomedToTheStandardHeightWithTheSourcesOffset) {
    // A 10 x 10 square placed 200 down on a stage twice the standard height of 700.
    struct Square : IBitmapSource {
        QRectF bounds() const override { return {0, 0, 10, 10}; }
        std::optional<QTransform> stageTransform() const override { return QTransform::fromTranslate(30, 200); }
        void draw(QPainter& painter) const override { painter.fillRect(bounds(), Qt::red); }
    };
    auto clock = Clock::fake();
    // No store is passed: rendering a display object to an image works without one.
    BitmapCacher cacher{{nullptr, clock, false, true}};
    cacher.setStageSize(QSize(1400, 1400));
    const QImage image = cacher.createFullscreenImageFromDisplayObject(Square());
    // The zoom is 700 / 1400 = 0.5. The height is the standard 700, but the width is 2000 and not
    // the zoomed stage width of 1400 * 0.5 = 700.
    ASSERT_EQ(image.size(), QSize(2000, 700));
    // Half size, 100 down; the left edge of the bounds becomes the horizontal offset.
    EXPECT_EQ(image.pixelColor(2, 102), QColor(Qt::red));
    // Zoomed, the square is 5 pixels wide and starts at 200 * 0.5 = 100, so it covers x 0 to 4 and
    // y 100 to 104. The pixel at y 202 would be red if the offset were left unzoomed, and x 7
    // would be red if the size were. The 30 of the transform does not move it sideways.
    EXPECT_EQ(image.pixelColor(2, 202), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(7, 102), QColor(Qt::white));
}
