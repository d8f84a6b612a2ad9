// Packages: the compiled-in symbol packages and the data-only package read from outside.

#include "assets/packages/DataPackage.h"
#include "assets/packages/EmbeddedPackage.h"
#include "assets/packages/PackageLoader.h"
#include "core/util/SymbolRegistry.h"
#include "platform/Storage.h"
#include "support/FakeHttp.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

using namespace caldmere;

namespace {

// Returns the bytes of an ARGB32 image of one flat colour, encoded as PNG. The encoding loses
// nothing, so a test can compare both the size and the exact pixel colour after a round trip.
QByteArray png(int width, int height, QColor color = Qt::red) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file suffix to take the format from, so it is named here. The buffer must
    // already be open for writing, and it writes straight into the byte array that is returned.
    image.save(&buffer, "PNG");
    return bytes;
}

// Its width and height attributes are what the later size check of 40 by 20 rests on.
const QByteArray svg = QByteArrayLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' height='20' fill='blue'/></svg>");

// Two pictures and a sound. The tests lean on this content: they expect three entries, the sound
// at index 2, and three definitions from a good package. Adding or reordering entries here means
// changing those numbers too.
DataPackage samplePackage() {
    DataPackage package;
    package.name = QStringLiteral("avatars");
    package.entries = {{QStringLiteral("BAvatarFrame"), DataPackage::Kind::Picture, QStringLiteral("png"), png(30, 10)},
                       {QStringLiteral("BBadge"), DataPackage::Kind::Picture, QStringLiteral("svg"), svg},
                       {QStringLiteral("Ding"), DataPackage::Kind::Sound, QStringLiteral("ogg"), "OggS-bytes"}};
    return package;
}

// A package made by hand from a manifest text and blobs, for the refusals.
QByteArray handMade(const QByteArray& manifest, const QByteArray& blobs = {}, std::optional<quint32> length = {}) {
    char prefix[4];
    // The length is big-endian whatever the host is: the five-byte manifest [1,2] gets the prefix
    // 00 00 00 05.
    qToBigEndian<quint32>(length.value_or(quint32(manifest.size())), prefix);
    return DataPackage::MAGIC + QByteArray(prefix, 4) + manifest + blobs;
}

// Holds how a load ended. With neither field set, nothing has been reported yet.
struct Loaded {
    std::optional<LoaderInfo> info;
    QString error;
    // Both callbacks keep a pointer to this object, so it must stay where it is for as long as the
    // loader may still report. Call it before starting the load, or an outcome could be missed.
    void watch(PackageLoader& loader) {
        loader.setOnComplete([this](const LoaderInfo& got) { info = got; });
        loader.setOnIoError([this](const QString& why) { error = why; });
    }
};

// The package at an address, through a loader over those sources, the clock run on until it is in.
Loaded loadOnce(const std::shared_ptr<Clock>& clock, AssetSources sources, const QString& url) {
    PackageLoader loader(std::move(sources));
    Loaded loaded;
    loaded.watch(loader);
    loader.load(url, nullptr);
    // The outcome arrives through the clock, so the load must be run on before the result is read.
    // The loader ends with this function, and only the recorded outcome goes back to the caller.
    clock->advance(100);
    return loaded;
}

}  // namespace

TEST(Packages, CompiledInPackageFillsItsLibraryAndAnswersASymbolRequest) {
    auto clock = Clock::fake();
    const auto package = EmbeddedPackage::symbols(QStringLiteral("ui"));
    EXPECT_TRUE(package->linkageNames().contains(QStringLiteral("BToggle")));

    // Only the clock is given: the symbols come from the package object, so neither HTTP nor a
    // folder is needed.
    PackageLoader loader(AssetSources{clock, nullptr, nullptr, nullptr});
    Loaded loaded;
    loaded.watch(loader);
    loader.loadEmbedded(package, std::make_shared<DefinitionSpace>());
    EXPECT_FALSE(loaded.info) << "completion comes later, never inside the call";

    SymbolRegistryImpl registry;
    auto library = std::make_shared<SymbolLibrary>(QStringLiteral("ui"));
    registry.addSymbolLibrary(library);
    QStringList heard;
    // The address of the list serves as the key of the request, and the list also collects the
    // names. An answer without a definition adds nothing, so only real finds are counted.
    registry.requestDefinition(QStringLiteral("BToggle"), &heard, [&heard](const std::shared_ptr<SymbolEvent>& answer) {
        if (answer->definition) heard << answer->definition->linkageName();
    });
    EXPECT_TRUE(heard.isEmpty()) << "nothing is answered before the package is in";

    // Runs the completion that the loader left waiting. Only after this is there a LoaderInfo to
    // hand to the library.
    clock->runDue();
    ASSERT_TRUE(loaded.info);
    library->setLoader(*loaded.info);
    EXPECT_TRUE(library->hasDefinition(QStringLiteral("BButtonPrimary")));
    registry.addSymbolLibrary(std::make_shared<SymbolLibrary>(QStringLiteral("again")));  // a later library
    registry.requestDefinition(QStringLiteral("BToggle"), &heard, [&heard](const std::shared_ptr<SymbolEvent>& answer) {
        if (answer->definition) heard << answer->definition->linkageName();
    });
    // Two requests were made under the same key, yet the name must be heard exactly once. The
    // clock is not run again, so the answer has to come during the calls above.
    EXPECT_EQ(heard, QStringList{QStringLiteral("BToggle")});
}

TEST(Packages, DownloadedDataPackageRoundTripsIntoALibrary) {
    auto clock = Clock::fake();
    const QByteArray bytes = samplePackage().serialize();
    // The reply reads the package bytes by reference, so they are declared first and outlive the
    // fake server.
    auto http = std::make_shared<caldmere::testing::FakeHttp>(clock, [&bytes](const HttpRequest& request) {
        EXPECT_EQ(request.method, "GET");
        return HttpReply{HttpReply::Error::None, 200, bytes, {}};
    });
    const Loaded loaded = loadOnce(clock, AssetSources{clock, http, nullptr, nullptr},
                                   QStringLiteral("https://cdn.example.test/packages/avatars.pkg"));
    ASSERT_TRUE(loaded.info) << loaded.error.toStdString();
    EXPECT_EQ(loaded.info->url, QStringLiteral("https://cdn.example.test/packages/avatars.pkg"));

    SymbolLibrary library(QStringLiteral("art"));
    library.setLoader(*loaded.info);
    // The library hands out a new object that the caller owns, hence the unique pointers around
    // each one made here.
    std::unique_ptr<QQuickItem> frame(library.getSprite(QStringLiteral("BAvatarFrame")));
    auto* picture = dynamic_cast<PictureAsset*>(frame.get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->image().size(), QSize(30, 10));
    // The sample picture is 30 by 10 and red throughout, so a pixel inside it shows that the
    // content was decoded and not just the size.
    EXPECT_EQ(picture->image().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(picture->implicitWidth(), 30);
    std::unique_ptr<QObject> badge(library.getInstance(QStringLiteral("BBadge")));
    ASSERT_TRUE(dynamic_cast<PictureAsset*>(badge.get()));
    EXPECT_EQ(static_cast<PictureAsset*>(badge.get())->image().size(), QSize(40, 20));
    std::unique_ptr<QObject> ding(library.getInstance(QStringLiteral("Ding")));
    ASSERT_TRUE(dynamic_cast<SoundBytesAsset*>(ding.get()));
    EXPECT_EQ(static_cast<SoundBytesAsset*>(ding.get())->bytes(), QByteArray("OggS-bytes"));

    // The same bytes read back give the same entries.
    const auto again = DataPackage::parse(bytes);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, QStringLiteral("avatars"));
    // Stops the test here if the count is wrong, since the next line indexes the third entry.
    ASSERT_EQ(again->entries.size(), 3);
    EXPECT_EQ(again->entries[2].bytes, QByteArray("OggS-bytes"));
}

TEST(Packages, APackageInTheAssetFolderLeavesItsSoundsOnDiskUntilPlayed) {
    auto clock = Clock::fake();
    QTemporaryDir dir;
    // The same storage is used to write the package and, as the folder source, to load it, so the
    // later rewrite changes the very file the loaded sound refers to.
    auto folder = std::make_shared<Storage>(dir.path());
    const QByteArray bytes = samplePackage().serialize();
    ASSERT_TRUE(folder->write(QStringLiteral("avatars.pkg"), bytes));
    const Loaded loaded = loadOnce(clock, AssetSources{clock, nullptr, folder, nullptr}, QStringLiteral("avatars.pkg"));
    ASSERT_TRUE(loaded.info) << loaded.error.toStdString();
    SymbolLibrary library(QStringLiteral("art"));
    library.setLoader(*loaded.info);
    // Makes a fresh instance on each call, so each call shows what is on disk at that moment. The
    // fallback text keeps a missing or wrongly typed object apart from a sound whose bytes are
    // empty.
    const auto ding = [&] {
        std::unique_ptr<QObject> made(library.getInstance(QStringLiteral("Ding")));
        auto* sound = dynamic_cast<SoundBytesAsset*>(made.get());
        return sound ? sound->bytes() : QByteArray("not a sound");
    };
    EXPECT_EQ(ding(), QByteArray("OggS-bytes"));
    // Read when made: a file cut short since gives no sound rather than part of one.
    ASSERT_TRUE(folder->write(QStringLiteral("avatars.pkg"), bytes.left(bytes.size() - 3)));
    EXPECT_EQ(ding(), QByteArray());
}

TEST(Packages, CorruptAndOversizedPackagesAreRefusedWhole) {
    // One entry claiming four bytes from offset 0. With the blob "abcd" it fits exactly, so only
    // the length prefix is at fault in those rows; with "abc" the entry runs one byte over.
    const QByteArray one = R"({"entries":[{"name":"A","kind":"picture","type":"png","offset":0,"length":4}]})";
    // Wraps the fields of a single entry in a complete manifest, so a row spells out only what it
    // is about.
    auto entry = [](const QByteArray& fields) { return R"({"entries":[{)" + fields + "}]}"; };
    // Rows on names, kinds and types carry a blob that fits, leaving the named fault as the reason
    // to refuse. The huge offset is 2^64 - 1: adding the length 1 in unsigned 64-bit arithmetic
    // wraps to 0, which a plain sum check would accept. The offset of 9 has length 0, so the
    // offset must be checked even when no bytes are asked for.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"another format", QByteArrayLiteral("PK\x03\x04 something else entirely")},
        {"header only", DataPackage::MAGIC},
        {"manifest length past the end", handMade(one, "abcd", 5000)},
        {"manifest length above the bound", handMade(one, "abcd", quint32(DataPackage::MaxManifestBytes + 1))},
        {"manifest not JSON", handMade("{\"entries\": [")},
        {"manifest not an object", handMade("[1,2]")},
        {"no entries", handMade(R"({"name":"x"})")},
        {"blob past the end", handMade(one, "abc")},
        {"offset past the end", handMade(entry(R"("name":"A","kind":"sound","type":"ogg","offset":9,"length":0)"))},
        {"huge offset",
         handMade(entry(R"("name":"A","kind":"sound","type":"ogg","offset":18446744073709551615,"length":1)"), "a")},
        {"negative length", handMade(entry(R"("name":"A","kind":"sound","type":"ogg","offset":0,"length":-1)"), "a")},
        {"fractional length",
         handMade(entry(R"("name":"A","kind":"sound","type":"ogg","offset":0,"length":0.5)"), "a")},
        {"no offset", handMade(entry(R"("name":"A","kind":"sound","type":"ogg","length":1)"), "a")},
        {"name climbing out",
         handMade(entry(R"("name":"../A","kind":"sound","type":"ogg","offset":0,"length":1)"), "a")},
        {"empty name", handMade(entry(R"("name":"","kind":"sound","type":"ogg","offset":0,"length":1)"), "a")},
        {"code inside", handMade(entry(R"("name":"A","kind":"qml","type":"qml","offset":0,"length":1)"), "a")},
        {"script type", handMade(entry(R"("name":"A","kind":"picture","type":"js","offset":0,"length":1)"), "a")},
        {"twice the same name",
         handMade(R"({"entries":[{"name":"A","kind":"sound","type":"ogg","offset":0,"length":1},)"
                  R"({"name":"A","kind":"sound","type":"ogg","offset":0,"length":1}]})",
                  "a")},
        {"larger than the bound", DataPackage::MAGIC + QByteArray(DataPackage::MaxPackageBytes, 'x')},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(DataPackage::parse(c.bytes, &error)) << c.what;
        // A refusal must also say why. The wording is left open here and pinned down only for the
        // loader case below.
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }

    // Through the loader the refusal is reported as a failed load; nothing is defined.
    auto clock = Clock::fake();
    PackageLoader loader(AssetSources{clock, nullptr, nullptr, nullptr});
    Loaded loaded;
    loaded.watch(loader);
    auto space = std::make_shared<DefinitionSpace>();
    // The manifest asks for four bytes and three are there. The bytes are handed over directly,
    // which is why the loader has no sources beyond the clock.
    loader.loadBytes(handMade(one, "abc"), space);
    clock->runDue();
    EXPECT_FALSE(loaded.info);
    EXPECT_EQ(loaded.error, QStringLiteral("entry A runs past the end"));
    EXPECT_FALSE(space->find(QStringLiteral("A")));
}

TEST(Packages, CorruptOrOversizedPictureIsReportedAndTheRestLoad) {
    // Three bad pictures join the three good entries. Forty bytes of a PNG cover the 8-byte
    // signature and the 25-byte header chunk but no complete image data, so the start looks right.
    // The huge one is a single pixel too wide and only one high, which tests the limit on a side
    // and not on the area.
    DataPackage package = samplePackage();
    package.entries << DataPackage::Entry{QStringLiteral("Broken"), DataPackage::Kind::Picture, QStringLiteral("png"),
                                          png(8, 8).left(40)}
                    << DataPackage::Entry{QStringLiteral("Huge"), DataPackage::Kind::Picture, QStringLiteral("png"),
                                          png(PictureAsset::MaxSide + 1, 1)}
                    << DataPackage::Entry{QStringLiteral("NotSvg"), DataPackage::Kind::Picture, QStringLiteral("svg"),
                                          "<html>"};
    // Must exist before the definitions are made, as it is what collects the lines they log.
    caldmere::testing::LogCapture capture;
    DefinitionSpace space;
    // The return value counts what was defined: six entries, three of them left out.
    EXPECT_EQ(package.define(space), 3);
    EXPECT_TRUE(space.find(QStringLiteral("BAvatarFrame")));
    for (const char* name : {"Broken", "Huge", "NotSvg"}) {
        EXPECT_FALSE(space.find(QString::fromLatin1(name))) << name;
        // Each bad entry is to be logged once under its own name, neither silently dropped nor
        // repeated.
        EXPECT_TRUE(capture.lines.filter(QString::fromLatin1(name)).size() == 1) << name;
    }
}

// A sound package carries its library's manifest; one that does not parse is left out.
TEST(Packages, ASoundLibrarysManifestTravelsInThePackage) {
    DataPackage package = samplePackage();
    package.entries << DataPackage::Entry{QStringLiteral("Music"), DataPackage::Kind::Manifest, QStringLiteral("xml"),
                                          R"(<manifest name="Music"><sound id="Ding" index="1"/></manifest>)"}
                    << DataPackage::Entry{QStringLiteral("Broken"), DataPackage::Kind::Manifest, QStringLiteral("xml"),
                                          "<manifest"};
    // Parsing accepts the broken XML, since it is only read when the entries are defined. One bad
    // manifest therefore does not cost the whole package.
    const auto read = DataPackage::parse(package.serialize());
    ASSERT_TRUE(read);
    caldmere::testing::LogCapture capture;
    DefinitionSpace space;
    // Three sample entries and the good manifest. That manifest is found under two names below but
    // counts once.
    EXPECT_EQ(read->define(space), 4);
    EXPECT_TRUE(space.find(QStringLiteral("MusicManifest")));
    EXPECT_TRUE(space.find(QStringLiteral("MusicManifest_XMLClass")));
    EXPECT_FALSE(space.find(QStringLiteral("BrokenManifest")));
    EXPECT_EQ(capture.lines.filter(QStringLiteral("Broken")).size(), 1);
    // The kind takes XML only.
    EXPECT_FALSE(DataPackage::parse(
        handMade(R"({"entries":[{"name":"A","kind":"manifest","type":"png","offset":0,"length":1}]})", "a")));
}

TEST(Packages, AddressesOpenOnlyOverHttpAndNamesStayInTheAssetFolder) {
    auto clock = Clock::fake();
    QTemporaryDir dir;
    // The asset folder lies one level below the temporary directory, so the file written beside it
    // really exists at ../secret. A refusal of that name then cannot be put down to a missing
    // file.
    auto folder = std::make_shared<Storage>(dir.path() + QStringLiteral("/assets"));
    ASSERT_TRUE(folder->write(QStringLiteral("en_US.audio"), "voice"));
    Storage(dir.path()).write(QStringLiteral("secret"), "do not read");
    // Answers any request alike, so the number of requests shows which addresses reached the
    // network.
    auto http = std::make_shared<caldmere::testing::FakeHttp>(clock, [](const HttpRequest&) {
        return HttpReply{HttpReply::Error::None, 200, "remote", {}};
    });
    AssetSources sources{clock, http, folder, nullptr};

    QStringList got;
    // Fetches one address and returns its text, or the error behind the word "refused". Taking the
    // last result empties the list again, so every fetch must have answered by the time the clock
    // has run on.
    auto fetch = [&](const QString& address, qint64 maxBytes = 100) {
        sources.fetch(
            address,
            [&got](std::optional<QByteArray> bytes, const QString& error) {
                got << (bytes ? QString::fromUtf8(*bytes) : QStringLiteral("refused: ") + error);
            },
            maxBytes);
        clock->advance(100);
        return got.takeLast();
    };
    EXPECT_EQ(fetch(QStringLiteral("en_US.audio")), QStringLiteral("voice"));
    EXPECT_EQ(fetch(QStringLiteral("https://cdn.example.test/a.pkg")), QStringLiteral("remote"));
    EXPECT_EQ(fetch(QStringLiteral("http://cdn.example.test/a.pkg")), QStringLiteral("remote"));
    // Two web addresses, two requests: the plain name was served from the folder without touching
    // HTTP.
    EXPECT_EQ(http->requests().size(), 2u);
    for (const char* refused : {"../secret", "file:///etc/passwd", "ftp://cdn.example.test/a.pkg", "qrc:/symbols/ui",
                                "javascript:alert(1)", "missing.audio"})
        EXPECT_TRUE(fetch(QString::fromLatin1(refused)).startsWith(QLatin1String("refused"))) << refused;
    // The limit holds for both sources: "voice" is five bytes and "remote" six, against three
    // allowed.
    EXPECT_TRUE(fetch(QStringLiteral("en_US.audio"), 3).startsWith(QLatin1String("refused")));
    EXPECT_TRUE(fetch(QStringLiteral("https://cdn.example.test/a.pkg"), 3).startsWith(QLatin1String("refused")));
    // Only the size-limited fetch added a request. The refused addresses never went out, whereas
    // the oversized reply was turned down after its request had been made.
    EXPECT_EQ(http->requests().size(), 3u);
}
