// Remote groups: items of a named group load through the shared group cache and are announced by
// address; only data packages are taken.

#include "assets/packages/DataPackage.h"
#include "assets/packages/RemoteSWFLoader.h"
#include "core/events/AbstractEvent.h"
#include "core/events/SWFLoadEvent.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

using namespace caldmere;

namespace {

// Every reply package holds the same 4x4 picture, and only its name differs, so a test can tell
// loads apart by address and never by content.
QByteArray packageBytes(const QString& name) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer must be open for writing before save() can put the PNG into the byte array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    DataPackage package;
    package.name = name;
    package.entries = {{QStringLiteral("BItem"), DataPackage::Kind::Picture, QStringLiteral("png"), png}};
    return package.serialize();
}

struct RemoteGroup : ::testing::Test {
    std::shared_ptr<Clock> clock = Clock::fake();
    // The checks run from top to bottom and the first match answers. For example c2/missing.pkg
    // gets a 404 although it looks like a package, and /c1/1.pkg matches none of the tests and
    // falls through to a package named after its path.
    std::shared_ptr<caldmere::testing::FakeHttp> http =
        std::make_shared<caldmere::testing::FakeHttp>(clock, [](const HttpRequest& request) {
            const QString path = request.url.path();
            if (path.contains(QLatin1String("missing")))
                return HttpReply{HttpReply::Error::Status, 404, {}, QStringLiteral("not found")};
            if (path.endsWith(QLatin1String(".png"))) {
                QImage image(2, 2, QImage::Format_ARGB32);
                image.fill(Qt::red);
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                image.save(&buffer, "PNG");
                return HttpReply{HttpReply::Error::None, 200, png, {}};
            }
            if (path.endsWith(QLatin1String(".bin"))) return HttpReply{HttpReply::Error::None, 200, "QML {}", {}};
            return HttpReply{HttpReply::Error::None, 200, packageBytes(path), {}};
        });

    // The cache is static and outlives each test, so leftovers are cleared before this test's
    // clock and HTTP fake are set as its sources. An entry kept from another test would be
    // announced without a request and upset the request counts.
    RemoteGroup() {
        RemoteSWFLoader::cache().clear();
        RemoteSWFLoader::cache().setSources(AssetSources{clock, http, nullptr, nullptr});
    }
    // The sources are taken back as well, so that the cache does not go on using this fixture's
    // clock and HTTP fake in the next test.
    ~RemoteGroup() override {
        RemoteSWFLoader::cache().clear();
        RemoteSWFLoader::cache().setSources({});
    }
    static QString at(const QString& name) { return QStringLiteral("https://cdn.example.test/") + name; }

    // The subscriptions are declared last and so are destroyed first, before the lists their
    // handlers write to.
    struct Heard {
        QStringList loaded;
        QList<std::pair<int, int>> progress;
        int completions = 0;
        QStringList ioErrors;
        std::vector<Subscription> subscriptions;
    };
    // The handlers hold a reference to heard, so it must stay where it is while its subscriptions
    // last. Each address is copied into its own handler, because the loop variable is gone by the
    // time an event arrives.
    void listen(RemoteSWFLoader& loader, Heard& heard, const QStringList& urls) {
        for (const QString& url : urls)
            heard.subscriptions.push_back(loader.events().on(url, [&heard, url](const EventPtr& event) {
                auto* load = dynamic_cast<const SWFLoadEvent*>(event.get());
                // Inside a handler a failed ASSERT leaves the handler alone, not the test: the
                // address is then not recorded, and the comparison in the test fails too.
                ASSERT_TRUE(load);
                EXPECT_TRUE(DataPackage::parse(load->loaderBytes)) << url.toStdString();
                heard.loaded << url;
            }));
        heard.subscriptions.push_back(loader.events().on(RemoteSWFLoader::PROGRESS, [&heard](const EventPtr& event) {
            const auto* p = static_cast<const AbstractEvent&>(*event).dataAs<RemoteSWFLoader::GroupProgress>();
            heard.progress << std::pair{p->loaded, p->total};
        }));
        heard.subscriptions.push_back(
            loader.events().on(RemoteSWFLoader::COMPLETE, [&heard](const EventPtr&) { ++heard.completions; }));
        heard.subscriptions.push_back(loader.events().on(RemoteSWFLoader::IO_ERROR, [&heard](const EventPtr& event) {
            heard.ioErrors << *static_cast<const AbstractEvent&>(*event).dataAs<QString>();
        }));
    }
};

}  // namespace

TEST_F(RemoteGroup, AGroupLoadsInOrderAndCompletesWhenEveryItemHasLoaded) {
    const QStringList urls{at("c1/1.pkg"), at("c1/2.pkg"), at("c1/3.pkg")};
    RemoteSWFLoader group(QStringLiteral("Collection1"), true, urls);
    Heard heard;
    listen(group, heard, urls);
    clock->advance(9);
    // The clock stands at 9 ms, one short of the automatic start.
    EXPECT_TRUE(http->requests().empty()) << "an automatic start waits 10 ms";
    // At 209 ms the start delay has passed and all three replies are in, one after another in list
    // order.
    clock->advance(200);
    EXPECT_EQ(heard.loaded, urls);
    EXPECT_EQ(heard.progress, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(heard.completions, 1);
    EXPECT_TRUE(group.isFullyLoaded());

    group.process();  // once active, the list is not requested again
    clock->advance(200);
    // Three requests for three addresses: the second process() added none.
    EXPECT_EQ(http->requests().size(), 3u);
    // Setting the list starts the count afresh, even when the addresses are the same as before.
    group.setGroupUrls(urls);
    EXPECT_FALSE(group.isFullyLoaded());
}

TEST_F(RemoteGroup, AFailedItemIsPassedOnAndTheGroupNeverCompletes) {
    const QStringList urls{at("c2/1.pkg"), at("c2/missing.pkg"), at("c2/3.pkg")};
    // With false the group does not start by itself and waits for a process call.
    RemoteSWFLoader group(QStringLiteral("Collection2"), false, urls);
    Heard heard;
    listen(group, heard, urls);
    // The first delay holds. Had the later call for 10 ms replaced it, requests would be there at
    // 4999 ms.
    group.processDeferred(5000);
    group.processDeferred(10);  // one deferred request at a time
    clock->advance(4999);
    EXPECT_TRUE(http->requests().empty());
    clock->advance(300);
    // The failed item stays in the total but does not count as loaded, so the count ends at 2 of 3
    // and completion is out of reach.
    EXPECT_EQ(heard.progress, (QList<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_EQ(heard.ioErrors.size(), 1);
    EXPECT_EQ(heard.completions, 0);
    EXPECT_FALSE(group.isFullyLoaded());
    // The failed address left no entry: asked again, it downloads again.
    group.requestItem(at("c2/missing.pkg"));
    clock->advance(100);
    EXPECT_EQ(heard.ioErrors.size(), 2);
    // Asking again for an address already in the list does not add it a second time.
    EXPECT_EQ(group.groupUrls().size(), 3);
}

TEST_F(RemoteGroup, ACachedItemIsAnnouncedAtOnceWithoutCounting) {
    RemoteSWFLoader first(QStringLiteral("Collection3"));
    first.requestItem(at("c3/1.pkg"));
    clock->advance(100);
    // This load came over HTTP and was counted; it also leaves the entry that the second group
    // finds.
    EXPECT_EQ(first.loadCount(), 1);

    RemoteSWFLoader second(QStringLiteral("Collection3b"));
    Heard heard;
    listen(second, heard, {at("c3/1.pkg")});
    // The clock is not moved after this call, so whatever is heard below was sent during the call
    // itself.
    second.requestItem(at("c3/1.pkg"));
    EXPECT_EQ(heard.loaded, QStringList{at("c3/1.pkg")}) << "announced before requestItem returns";
    EXPECT_EQ(second.loadCount(), 0);
    // The address joins the group's list although the load count stays at 0.
    EXPECT_EQ(second.groupUrls(), QStringList{at("c3/1.pkg")});
    // A null address is ignored and leaves the list as it was.
    second.requestItem(QString());
    EXPECT_EQ(second.groupUrls().size(), 1);
}

TEST_F(RemoteGroup, OnlyDataPackagesAreTaken) {
    RemoteSWFLoader group(QStringLiteral("Collection4"));
    Heard heard;
    listen(group, heard, {at("c4/a.png"), at("c4/b.bin")});
    group.requestItem(at("c4/a.png"));
    clock->advance(100);
    EXPECT_TRUE(heard.loaded.isEmpty()) << "a picture is dropped";
    EXPECT_EQ(group.loadCount(), 0);
    // The reply has status 200, so it is the content that is refused and not the request that
    // failed.
    group.requestItem(at("c4/b.bin"));
    clock->advance(100);  // anything else is an error, which goes to the uncaught-error handler
    EXPECT_TRUE(heard.loaded.isEmpty());
}

TEST_F(RemoteGroup, NamesAndTheRegistry) {
    // Braces are needed: with parentheses the statement would declare a function named QString and
    // construct nothing.
    EXPECT_THROW(RemoteSWFLoader{QString()}, std::invalid_argument);
    EXPECT_EQ(RemoteSWFLoader::getInstanceFor(QString()), nullptr);
    const QString name = RemoteSWFLoader::COLLECTIONS_PREFIX + QStringLiteral("7");
    RemoteSWFLoader* loader = RemoteSWFLoader::getInstanceFor(name);
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->groupName(), QStringLiteral("Collection7"));
    // The first lookup made the loader and the registry kept it, so the same name gives the same
    // object.
    EXPECT_EQ(RemoteSWFLoader::getInstanceFor(name), loader);
    // These limits belong to the one static cache and therefore hold for all groups together, not
    // for each group.
    EXPECT_EQ(RemoteSWFLoader::cache().maxCacheEntries, 400);
    EXPECT_EQ(RemoteSWFLoader::cache().maxActiveRequests, 2);
    EXPECT_TRUE(RemoteSWFLoader::cache().enableQueueing);
}
