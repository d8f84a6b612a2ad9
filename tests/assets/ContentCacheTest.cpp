// The content caches: answers from the cache, the download limit, eviction, failures.

#include "assets/cache/ContentCache.h"
#include "platform/Clock.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

// One cache works on scripted HTTP and a fake clock, limited to 300 entries and two downloads at a
// time. load() returns a request at once, and its callbacks fire when the clock moves, so tests
// can attach them after the call. How often an address was really fetched is read from the
// recorded requests, not from the cache's own figures.
struct ContentCaching : ::testing::Test {
    std::shared_ptr<Clock> clock = Clock::fake();
    // A successful reply has the path itself as its body, so each address yields bytes that can be
    // told from the others', such as "/a.png".
    std::shared_ptr<caldmere::testing::FakeHttp> http =
        std::make_shared<caldmere::testing::FakeHttp>(clock, [](const HttpRequest& request) {
            if (request.url.path().contains(QLatin1String("missing")))
                return HttpReply{HttpReply::Error::Status, 404, {}, QStringLiteral("not found")};
            return HttpReply{HttpReply::Error::None, 200, request.url.path().toUtf8(), {}};
        });
    ContentCache cache{AssetSources{clock, http, nullptr, nullptr}};

    ContentCaching() {
        cache.maxCacheEntries = 300;
        cache.enableQueueing = true;
        cache.maxActiveRequests = 2;
    }
    static QString at(const QString& name) { return QStringLiteral("https://cdn.example.test/") + name; }
    // The comparison gives 0 or 1, so the sum counts the requests for exactly this address.
    int fetches(const QString& name) const {
        int count = 0;
        for (const HttpRequest& request : http->requests()) count += request.url.toString() == at(name);
        return count;
    }
};

}  // namespace

TEST_F(ContentCaching, ALoadedAddressIsAnsweredFromTheCache) {
    auto first = cache.load(at("a.png"));
    // The second load joins the download already under way: it is marked as shared but not yet
    // complete, and no request of its own is sent.
    auto early = cache.load(at("a.png"));
    EXPECT_TRUE(early->shared);
    EXPECT_FALSE(early->complete) << "the first download has not finished";
    int completions = 0;
    first->onComplete = [&] { ++completions; };
    early->onComplete = [&] { ++completions; };
    clock->advance(100);
    EXPECT_EQ(completions, 2) << "the shared answer completes with the download";
    EXPECT_EQ(early->content->bytes, QByteArray("/a.png"));

    // Once the download is done, a load comes back already complete and holds the same content
    // object. There is nothing to wait for, so callers have to look at complete and not just rely
    // on onComplete.
    auto late = cache.load(at("a.png"));
    EXPECT_TRUE(late->shared);
    EXPECT_TRUE(late->complete);
    EXPECT_EQ(late->content, first->content);
    EXPECT_EQ(fetches("a.png"), 1);
}

TEST_F(ContentCaching, AtMostTwoDownloadsRunAtOnce) {
    http->setLatency(50);
    cache.load(at("1.png"), QStringLiteral("g1"));
    cache.load(at("2.png"), QStringLiteral("g1"));
    cache.load(at("3.png"), QStringLiteral("g2"));
    // This runs what is due now without moving the time, so the 50 ms of both downloads are still
    // ahead.
    clock->runDue();
    EXPECT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(cache.activeRequests(), 2);
    // Only groups with waiting requests are listed. Both requests of g1 have started, which leaves
    // g2.
    EXPECT_EQ(cache.queuedGroups(), QStringList{"g2"});
    clock->advance(49);
    EXPECT_EQ(http->requests().size(), 2u) << "the third waits for one of the first two";
    // 49 + 1 = 50 ms: the first two downloads finish, and the third starts within the same step.
    clock->advance(1);
    EXPECT_EQ(http->requests().size(), 3u);
    EXPECT_EQ(cache.queuedRequests(), 0);
    clock->advance(100);
    EXPECT_EQ(cache.activeRequests(), 0);
}

TEST_F(ContentCaching, AFailedDownloadFreesItsPlaceInTheQueue) {
    http->setLatency(50);
    // The 404 takes the same 50 ms as a good reply, and until then the limit of two holds back
    // 3.png.
    cache.load(at("missing-1.png"));
    cache.load(at("2.png"));
    cache.load(at("3.png"));
    clock->advance(50);
    EXPECT_EQ(http->requests().size(), 3u);
}

TEST_F(ContentCaching, TheLeastRecentlyUsedEntryLeavesAt301) {
    // This fills the cache exactly to its limit. Two at a time the downloads need many rounds,
    // hence the long advance.
    for (int i = 0; i < 300; ++i) cache.load(at(QStringLiteral("%1.png").arg(i)));
    clock->advance(100000);
    // A hit refreshes the entry's place in the order, so 1.png is now the oldest although 0.png
    // was loaded first.
    cache.load(at("0.png"));  // used again: now the most recent
    EXPECT_EQ(cache.entryCount(), 300);
    // The 301st entry is added and the oldest evicted inside this call, before any download has
    // finished: the checks below run without moving the clock.
    cache.load(at("300.png"));
    EXPECT_EQ(cache.entryCount(), 300);
    EXPECT_EQ(cache.getCacheEntry(at("1.png")), nullptr) << "the least recently used";
    EXPECT_NE(cache.getCacheEntry(at("0.png")), nullptr);
    EXPECT_NE(cache.getCacheEntry(at("300.png")), nullptr);
    cache.load(at("1.png"));
    clock->advance(1000);
    EXPECT_EQ(fetches("1.png"), 2) << "an evicted address downloads again";
}

TEST_F(ContentCaching, AFailedDownloadIsReportedAndNotCached) {
    auto request = cache.load(at("missing.png"));
    // A load that joined a download shares its failure too. Each request hears the error, the
    // first one before the one that joined, and onComplete does not fire.
    auto shared = cache.load(at("missing.png"));
    QStringList heard;
    request->onIoError = [&](const QString& error) { heard << error; };
    shared->onIoError = [&](const QString& error) { heard << "shared " + error; };
    request->onComplete = [&] { heard << "complete"; };
    clock->advance(100);
    EXPECT_EQ(heard, (QStringList{"not found", "shared not found"}));
    EXPECT_FALSE(request->complete);
    EXPECT_EQ(cache.getCacheEntry(at("missing.png")), nullptr);
    EXPECT_EQ(cache.entryCount(), 0);
    // The failed entry is gone, so this load starts afresh instead of repeating the old error, and
    // the server sees a second request.
    auto again = cache.load(at("missing.png"));
    EXPECT_FALSE(again->shared);
    clock->advance(100);
    EXPECT_EQ(fetches("missing.png"), 2);
}

TEST_F(ContentCaching, OnlyHttpAddressesAreFetched) {
    QString refused;
    auto request = cache.load(QStringLiteral("file:///etc/passwd"));
    // The handler is attached after load() has returned and still hears the refusal, so the
    // refusal must not be reported inside the call.
    request->onSecurityError = [&](const QString& error) { refused = error; };
    clock->advance(100);
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_TRUE(http->requests().empty());
    EXPECT_EQ(cache.entryCount(), 0);
}

TEST_F(ContentCaching, WithCachingOffEveryLoadDownloads) {
    cache.enableCaching = false;
    cache.load(at("a.png"));
    // The first download is finished before the second load, so a cached copy would be found here
    // if one were kept.
    clock->advance(100);
    cache.load(at("a.png"));
    clock->advance(100);
    EXPECT_EQ(fetches("a.png"), 2);
    EXPECT_EQ(cache.entryCount(), 0);
}

// The instance is shared by the whole process, and the size given to the first getInstance()
// stays; the later 100 changes nothing. The test therefore needs to be the first in its process to
// ask for the instance.
TEST(ImageCaching, TheFirstSizeHolds) {
    EXPECT_EQ(ImageCache::getInstance(150).cache().maxCacheEntries, 150);
    EXPECT_EQ(ImageCache::getInstance(100).cache().maxCacheEntries, 150);
    EXPECT_FALSE(ImageCache::getInstance().cache().enableQueueing);
}
