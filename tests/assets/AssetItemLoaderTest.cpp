// The asset loader's passes: one package after another, progress, cancelled and failed items.

#include "assets/packages/AssetItemLoader.h"
#include "assets/packages/DataPackage.h"
#include "framework/Bus.h"
#include "platform/Clock.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

// Each test queues items on one loader, starts a pass and then moves the fake clock, so the
// scripted replies arrive only when the test lets them. The percentages the loader reports collect
// in progress, and the items' own callbacks show which of them finished and with what data.
struct AssetLoading : ::testing::Test {
    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    // The reply depends on how the path ends. A path with "missing" in it fails the audio test and
    // falls through to the 404, and so does music.pkg, because it does not end in art.pkg.
    std::shared_ptr<caldmere::testing::FakeHttp> http =
        std::make_shared<caldmere::testing::FakeHttp>(clock, [](const HttpRequest& request) {
            const QString path = request.url.path();
            if (path.endsWith(QLatin1String(".audio")) && !path.contains(QLatin1String("missing")))
                return HttpReply{HttpReply::Error::None, 200, "voice-bytes", {}};
            if (path.endsWith(QLatin1String("art.pkg"))) return HttpReply{HttpReply::Error::None, 200, art(), {}};
            return HttpReply{HttpReply::Error::Status, 404, {}, QStringLiteral("not found")};
        });
    // Members are initialised in the order of their declaration, so the loader has to stay below
    // the bus, clock and http it is built from.
    AssetItemLoader loader{
        bus, AssetSources{clock, http, nullptr, nullptr}, {[](const ISoundPlayer*) { return true; }, {}}};
    QList<quint32> progress;

    AssetLoading() {
        loader.setProgressCallback([this](quint32 percent) { progress << percent; });
    }
    static QByteArray art() {
        // One sound entry is enough: a library that has the definition "Ding" after the pass can
        // only have got it from this package.
        DataPackage package;
        package.entries = {{QStringLiteral("Ding"), DataPackage::Kind::Sound, QStringLiteral("ogg"), "x"}};
        return package.serialize();
    }
};

}  // namespace

TEST_F(AssetLoading, AnEmptyQueueCompletesAtOnce) {
    QStringList heard;
    // The handler asks the loader for its state instead of reading the event, so the loader must
    // have changed its state before it announces the change.
    auto a = bus->on<Event>(AssetItemLoader::STATE_CHANGE,
                            [&](const std::shared_ptr<Event>&) { heard << loader.currentState(); });
    loader.beginAssetLoading();
    // The clock is not moved here: both states are passed inside beginAssetLoading(), and progress
    // reads 100 although no item was counted.
    EXPECT_EQ(heard, (QStringList{"Loading Assets", "Complete"}));
    EXPECT_EQ(loader.progress(), 100u);
}

TEST_F(AssetLoading, TwoItemsLoadOneAfterAnother) {
    auto library = std::make_shared<SymbolLibrary>(QStringLiteral("art"));
    auto art = loader.addVisualAssetFromUrl(QStringLiteral("https://cdn.example.test/art.pkg"), {}, {}, library, true);
    auto voice =
        loader.addAudioAssetFromUrl(QStringLiteral("https://cdn.example.test/en_US.audio"), {}, {}, nullptr, true);
    QStringList done;
    art->onComplete = [&] { done << "art"; };
    voice->onComplete = [&] { done << QString::fromUtf8(voice->data.value_or("none")); };
    loader.beginAssetLoading();
    // Both items are queued by now, but no time has passed, so the second request must still be
    // waiting for the first reply.
    EXPECT_EQ(http->requests().size(), 1u) << "strictly one after another";
    clock->advance(100);
    // With two items the first one done gives 1/2 = 50 percent and the second 2/2 = 100.
    EXPECT_EQ(progress, (QList<quint32>{50, 100}));
    EXPECT_EQ(done, (QStringList{"art", "voice-bytes"}));
    EXPECT_TRUE(library->hasDefinition(QStringLiteral("Ding")));
    EXPECT_EQ(loader.currentState(), AssetItemLoader::COMPLETE);
}

TEST_F(AssetLoading, AFinishedPassHoldsNoneOfItsItemsNorTheirBytes) {
    // Whoever asked for an item keeps it as long as they need it; the loader, once done, keeps none
    // (a voice pack's downloaded bytes stayed with the last item of the pass for the whole run).
    auto library = std::make_shared<SymbolLibrary>(QStringLiteral("art"));
    // The returned pointer is kept only weakly, so after this statement it is the loader's own
    // reference that keeps the item alive.
    std::weak_ptr<AssetItem> art =
        loader.addVisualAssetFromUrl(QStringLiteral("https://cdn.example.test/art.pkg"), {}, {}, library, true);
    std::weak_ptr<AssetItem> voice =
        loader.addAudioAssetFromUrl(QStringLiteral("https://cdn.example.test/en_US.audio"), {}, {}, nullptr, true);
    QByteArray heard;
    // The callback reaches the item through the weak pointer. Capturing a shared one would make
    // the item own itself through its callback, and it would never expire.
    voice.lock()->onComplete = [&] { heard = voice.lock()->data.value_or("none"); };
    loader.beginAssetLoading();
    clock->advance(100);
    ASSERT_EQ(loader.currentState(), AssetItemLoader::COMPLETE);
    EXPECT_EQ(heard, "voice-bytes") << "its bytes reach its completion";
    EXPECT_TRUE(art.expired());
    EXPECT_TRUE(voice.expired());
}

TEST_F(AssetLoading, FailedAndCancelledItemsDoNotStopTheQueue) {
    // A failed visual item and a failed audio item differ: music gets a 404 and its onComplete
    // stays silent, while missing gets the same 404 and still completes, with no data. That leaves
    // "no data" as the single entry in done.
    auto music = loader.addVisualAssetFromUrl(QStringLiteral("https://cdn.example.test/music.pkg"));
    auto cancelled = loader.addAudioAssetFromUrl(QStringLiteral("https://cdn.example.test/de_DE.audio"));
    auto missing = loader.addAudioAssetFromUrl(QStringLiteral("https://cdn.example.test/missing.audio"));
    QStringList done;
    music->onComplete = [&] { done << "music"; };
    cancelled->onComplete = [&] { done << "cancelled"; };
    missing->onComplete = [&] { done << (missing->data ? "data" : "no data"); };
    // The item is cancelled after it was queued and before the pass begins; the pass must step
    // over it without completing it or giving it data.
    cancelled->canceled = true;
    loader.beginAssetLoading();
    clock->advance(200);
    EXPECT_EQ(done, QStringList{"no data"});
    EXPECT_FALSE(cancelled->data);
    EXPECT_EQ(loader.currentState(), AssetItemLoader::COMPLETE);
}
