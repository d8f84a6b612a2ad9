// The multipart form writer and the postcard upload. Every body is read back by the small parser
// below, written from the form-data rules alone and sharing nothing with the writer: split at the
// boundary lines, a header block, a blank line, the content.

#include "FriendsFixture.h"
#include "support/FakeHttp.h"

#include "core/events/PostPostcardImageEvent.h"
#include "features/friends/commands/PostPostcardImageCommand.h"
#include "features/friends/util/MultipartURLLoader.h"

#include <QImage>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// A field whose header is absent stays empty, so a plain variable has no fileName and no
// contentType.
struct Part {
    QByteArray name;      // the disposition's name
    QByteArray fileName;  // its filename, when it has one
    QByteArray contentType;
    QByteArray content;
};

// A body that can't be read gives the default value, closed false and no parts, so a test that
// checks either one notices the failure.
struct ParsedForm {
    bool closed = false;  // ends with the closing delimiter and nothing after it
    std::vector<Part> parts;
};

// The search takes the first match, and filename=" itself contains name=", so reading "name"
// relies on the disposition giving name before filename. A missing key gives an empty array.
QByteArray quoted(const QByteArray& line, const QByteArray& key) {
    const QByteArray marker = key + "=\"";
    const qsizetype at = line.indexOf(marker);
    if (at < 0) return {};
    const qsizetype start = at + marker.size();
    return line.mid(start, line.indexOf('"', start) - start);
}

// Walks the body from delimiter to delimiter, with `at` on the first dash of one at the start of
// each turn. With boundary "b" and the body --b, CRLF, H, CRLF CRLF, 1, CRLF, --b--, the header
// starts at 5 and ends at 6, the content starts at 10, the next delimiter's CRLF is at 11, and
// `at` moves to 13, where the closing delimiter ends the loop. A form with no parts is just that
// closing delimiter and comes back closed and empty.
ParsedForm parseForm(const QByteArray& body, const QByteArray& boundary) {
    ParsedForm form;
    const QByteArray delimiter = "--" + boundary;
    if (!body.startsWith(delimiter)) return form;
    form.closed = body.endsWith(delimiter + "--");
    // Each part sits between "delimiter CRLF" and "CRLF delimiter".
    qsizetype at = 0;
    while (true) {
        // The two bytes after the delimiter decide: dashes end the form, CRLF opens a part, and
        // anything else voids the whole result, including parts already read.
        if (body.mid(at, delimiter.size() + 2) == delimiter + "--") break;
        if (body.mid(at, delimiter.size() + 2) != delimiter + "\r\n") return {};
        const qsizetype headStart = at + delimiter.size() + 2;
        const qsizetype headEnd = body.indexOf("\r\n\r\n", headStart);
        if (headEnd < 0) return {};
        // The search starts after the blank line, so dashes or line ends inside the content don't
        // end the part unless the full CRLF and delimiter follow.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headEnd + 4);
        if (next < 0) return {};
        Part part;
        // Splitting at the line feed leaves a carriage return on the header lines, which trimmed()
        // takes off.
        for (const QByteArray& line : body.mid(headStart, headEnd - headStart).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.startsWith("Content-Disposition: form-data")) {
                part.name = quoted(trimmed, "name");
                part.fileName = quoted(trimmed, "filename");
            } else if (trimmed.startsWith("Content-Type: ")) {
                part.contentType = trimmed.mid(14);
            }
        }
        part.content = body.mid(headEnd + 4, next - headEnd - 4);
        form.parts.push_back(part);
        // Skips the CRLF only, so that the next turn starts on the delimiter itself.
        at = next + 2;
    }
    return form;
}

// An empty result means that the request was not sent as form data with the expected prefix.
QByteArray boundaryOf(const HttpRequest& request) {
    const QByteArray prefix = "multipart/form-data; boundary=";
    return request.contentType.startsWith(prefix) ? request.contentType.mid(prefix.size()) : QByteArray();
}

// A loader on a fake clock and a fake server that answers each request with 200. The members build
// on one another in order: http needs clock, and loader needs both. The listener holds this Rig's
// address, so a Rig has to stay where it was made.
struct Rig {
    std::shared_ptr<Clock> clock = Clock::fake();
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>(clock, [](const HttpRequest&) {
        return HttpReply{HttpReply::Error::None, 200, "{\"id\":\"1\"}", {}};
    });
    std::shared_ptr<MultipartURLLoader> loader = std::make_shared<MultipartURLLoader>(http, clock);
    std::vector<MultipartURLLoaderEvent> events;
    Rig() {
        loader->listeners.prepare = [this](const MultipartURLLoaderEvent& e) { events.push_back(e); };
    }
};

// The values step by 7 and wrap at 256: 3, 10, 17 and so on, with 255 at index 36 followed by 6.
// All byte values turn up in a long run, zero included, but a carriage return is followed by 20
// and never by a line feed, so the content can't look like a delimiter to the parser.
QByteArray bytesOf(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

TEST(MultipartUpload, TheBoundaryIsThirtyTwoLettersFromAToYForTheLoadersLife) {
    Rig rig;
    const QString boundary = rig.loader->getBoundary();
    ASSERT_EQ(boundary.size(), 32);
    for (QChar c : boundary) EXPECT_TRUE(c >= u'a' && c <= u'y') << boundary.toStdString();
    rig.loader->addVariable(QStringLiteral("a"), QStringLiteral("1"));
    // load() returns an empty string when it accepts the call and a refusal text otherwise.
    // Without the second argument it sends at once.
    ASSERT_TRUE(rig.loader->load(QStringLiteral("http://graph.test/one")).isEmpty());
    ASSERT_TRUE(rig.loader->load(QStringLiteral("http://graph.test/two")).isEmpty());
    ASSERT_EQ(rig.http->requests().size(), 2u);
    for (const HttpRequest& request : rig.http->requests()) {
        EXPECT_EQ(boundaryOf(request), boundary.toLatin1());
        EXPECT_EQ(request.method, "POST");
    }
}

TEST(MultipartUpload, OneVariableAndNoFiles) {
    Rig rig;
    rig.loader->addVariable(QStringLiteral("a"), QStringLiteral("1"));
    const QByteArray b = rig.loader->getBoundary().toLatin1();
    // Without files there is no submit field, so the variable is the only part.
    EXPECT_EQ(rig.loader->buildBody(),
              "--" + b + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n--" + b + "--");
    rig.loader->clearVariables();
    EXPECT_EQ(rig.loader->buildBody(), "--" + b + "--");
}

TEST(MultipartUpload, FilesAndVariablesAreReadBackWholeWithTheFormsExtras) {
    Rig rig;
    rig.loader->addVariable(QStringLiteral("message"), QStringLiteral("Grüße aus Paris"));
    rig.loader->addVariable(QStringLiteral("n"), QStringLiteral("7"));
    // A second value for a name keeps its place.
    rig.loader->addVariable(QStringLiteral("message"), QStringLiteral("Saudações"));
    // The length is given because the bytes include a zero, and the literal is split because the
    // hex escape would otherwise swallow "abcd". The content opens like a delimiter, CRLF and two
    // dashes, and must still come back whole.
    const QByteArray ten = QByteArray(
        "\r\n--\0\xff"
        "abcd",
        10);
    rig.loader->addFile(ten, QStringLiteral("ten.bin"));
    rig.loader->addFile(bytesOf(300), QStringLiteral("carte postale.jpg"), QStringLiteral("image"),
                        QStringLiteral("image/jpeg"));
    rig.loader->requestHeaders.append(qMakePair(QByteArray("X-Extra"), QByteArray("yes")));
    ASSERT_TRUE(rig.loader->load(QStringLiteral("http://graph.test/me/photos")).isEmpty());
    ASSERT_EQ(rig.http->requests().size(), 1u);
    const HttpRequest& request = rig.http->requests()[0];
    EXPECT_EQ(request.headers.value(0).first, "X-Extra");
    const ParsedForm form = parseForm(request.body, boundaryOf(request));
    ASSERT_TRUE(form.closed);
    // Two variables, two parts for each of the two files, and the submit field: 2 + 4 + 1 = 7.
    ASSERT_EQ(form.parts.size(), 7u);
    EXPECT_EQ(form.parts[0].name, "message");
    EXPECT_EQ(QString::fromUtf8(form.parts[0].content), QStringLiteral("Saudações"));
    EXPECT_EQ(form.parts[1].content, "7");
    // Each file: its name as a field, then the file itself.
    EXPECT_EQ(form.parts[2].name, "Filename");
    EXPECT_EQ(form.parts[2].content, "ten.bin");
    EXPECT_EQ(form.parts[3].name, "Filedata");
    EXPECT_EQ(form.parts[3].fileName, "ten.bin");
    EXPECT_EQ(form.parts[3].contentType, "application/octet-stream");
    EXPECT_EQ(form.parts[3].content, ten);
    EXPECT_EQ(form.parts[4].content, "carte postale.jpg");
    EXPECT_EQ(form.parts[5].name, "image");
    EXPECT_EQ(form.parts[5].contentType, "image/jpeg");
    EXPECT_EQ(form.parts[5].content, bytesOf(300));
    // The submit field closes the form.
    EXPECT_EQ(form.parts[6].name, "Upload");
    EXPECT_EQ(form.parts[6].content, "Submit Query");
}

// The file name is the key: the second call replaces the bytes, the field name and the type
// together, and the total falls from 50 to 20 rather than growing to 70.
TEST(MultipartUpload, AddingAFileTwiceKeepsOnePartWithTheSecondBytes) {
    Rig rig;
    rig.loader->addFile(bytesOf(50), QStringLiteral("a.jpg"));
    rig.loader->addFile(bytesOf(20), QStringLiteral("a.jpg"), QStringLiteral("image"), QStringLiteral("image/png"));
    EXPECT_EQ(rig.loader->totalFileSize(), 20u);
    const ParsedForm form = parseForm(rig.loader->buildBody(), rig.loader->getBoundary().toLatin1());
    ASSERT_EQ(form.parts.size(), 3u);
    EXPECT_EQ(form.parts[1].name, "image");
    EXPECT_EQ(form.parts[1].contentType, "image/png");
    EXPECT_EQ(form.parts[1].content, bytesOf(20));
    rig.loader->clearFiles();
    EXPECT_EQ(rig.loader->totalFileSize(), 0u);
}

// Progress comes once per block of 65536 bytes and once for a shorter rest. 200000 bytes give
// three full blocks, 196608 in all, then the last 3392; exactly 65536 give one event and no empty
// second one.
TEST(MultipartUpload, ThePreparationInBlocksBuildsTheSameBytesWithItsProgress) {
    struct Case {
        int size;
        std::vector<std::pair<quint32, quint32>> progress;
    };
    const std::vector<Case> cases = {
        {65536, {{65536, 65536}}},
        {200000, {{65536, 200000}, {131072, 200000}, {196608, 200000}, {200000, 200000}}},
        {10, {{10, 10}}},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.loader->addVariable(QStringLiteral("a"), QStringLiteral("1"));
        rig.loader->addFile(bytesOf(c.size), QStringLiteral("big.bin"));
        // Taken from the same loader, since the boundary belongs to the loader and another one's
        // body could not be compared byte for byte.
        const QByteArray oneStep = rig.loader->buildBody();
        ASSERT_TRUE(rig.loader->load(QStringLiteral("http://graph.test/up"), true).isEmpty());
        // The clock has not moved yet, so the preparation is unfinished: startLoad() refuses and
        // nothing is sent.
        EXPECT_EQ(rig.loader->startLoad(), MultipartURLLoader::NOT_PREPARED);
        EXPECT_TRUE(rig.http->requests().empty());
        rig.clock->advance(1000);
        ASSERT_TRUE(rig.loader->PREPARED()) << c.size;
        std::vector<std::pair<quint32, quint32>> progress;
        for (const auto& e : rig.events)
            if (e.type == MultipartURLLoaderEvent::DATA_PREPARE_PROGRESS)
                progress.emplace_back(e.bytesWritten, e.bytesTotal);
        EXPECT_EQ(progress, c.progress) << c.size;
        ASSERT_FALSE(rig.events.empty());
        EXPECT_EQ(rig.events.back().type, MultipartURLLoaderEvent::DATA_PREPARE_COMPLETE);
        EXPECT_EQ(rig.loader->body(), oneStep) << c.size;
        // An asynchronous load() only prepares; the request leaves with this call.
        EXPECT_TRUE(rig.loader->startLoad().isEmpty());
        ASSERT_EQ(rig.http->requests().size(), 1u);
        const ParsedForm form = parseForm(rig.http->requests()[0].body, boundaryOf(rig.http->requests()[0]));
        ASSERT_EQ(form.parts.size(), 4u);
        EXPECT_EQ(form.parts[2].content, bytesOf(c.size));
    }
}

// Refusals come back as texts, not exceptions. startLoad() belongs to the asynchronous path alone,
// so it is refused both before any load and after an ordinary one.
TEST(MultipartUpload, MisuseIsRefusedWithItsText) {
    Rig rig;
    EXPECT_EQ(rig.loader->load(QString()), MultipartURLLoader::NO_PATH);
    EXPECT_EQ(rig.loader->startLoad(), MultipartURLLoader::NOT_ASYNC);
    ASSERT_TRUE(rig.loader->load(QStringLiteral("http://graph.test/up")).isEmpty());
    EXPECT_EQ(rig.loader->startLoad(), MultipartURLLoader::NOT_ASYNC);
    EXPECT_EQ(rig.loader->setDataFormat(QStringLiteral("xml")), MultipartURLLoader::ILLEGAL_FORMAT);
    EXPECT_TRUE(rig.loader->setDataFormat(QStringLiteral("binary")).isEmpty());
}

// The postcard goes to the photos edge with the token only in the address, and at most twice.
TEST(MultipartUpload, APostcardGoesToThePlayersPhotosAndIsTriedTwiceAtMost) {
    FriendsJourney robin;
    QImage card(120, 80, QImage::Format_RGB32);
    card.fill(QColor("#3D8BF0"));
    robin.bus().dispatch(std::make_shared<PostPostcardImageEvent>(PostPostcardImageEvent::POST, card));
    robin.driver.advance(2000);
    ASSERT_EQ(robin.graphPaths.count(QStringLiteral("/graph/me/photos")), 1)
        << robin.graphPaths.join(u' ').toStdString();
    const auto photos = robin.driver.server().photos();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].facebookId, ROBIN_FB);
    // Only the size is compared, because JPEG is lossy and the pixels need not match the card's.
    const QImage received = QImage::fromData(photos[0].bytes, "JPG");
    EXPECT_EQ(received.size(), card.size());

    // From here the graph answers with an error, so the second postcard is tried again.
    robin.graphAnswer = HttpReply{HttpReply::Error::Status, 500, "{}", QStringLiteral("refused")};
    robin.bus().dispatch(std::make_shared<PostPostcardImageEvent>(PostPostcardImageEvent::POST, card));
    robin.driver.advance(5000);
    // The paths add up over the whole test: one for the accepted card and two for the refused one.
    EXPECT_EQ(robin.graphPaths.count(QStringLiteral("/graph/me/photos")), 3);
}

}  // namespace
