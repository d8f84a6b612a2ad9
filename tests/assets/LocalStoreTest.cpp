// The local store: typed round trips through the disk, removal, the first-run mark, batch mode,
// and a store that is damaged or cannot be opened.

#include "assets/LSObject.h"
#include "platform/BoundedJson.h"
#include "platform/Storage.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QTemporaryDir>
#include <chrono>

using namespace caldmere;
using caldmere::testing::LogCapture;

namespace {

// Gives each test a temporary directory of its own with one Storage over it, so no test sees
// another's files. Tests write through an LSObject and then check either that same store, which
// shows what it holds in memory, or onDisk, which shows what was written out. For damaged or
// hand-made content they plant raw bytes with writeFile before making the store, since the file is
// read when the store opens. A few tests use the process-wide instance instead and have to install
// it and detach it themselves.
class LocalStore : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir because its initialiser reads dir.path(); members are built in order of
    // declaration.
    std::shared_ptr<Storage> storage = std::make_shared<Storage>(dir.path());
    // A store opened afresh on the same directory reads only what reached the disk.
    QVariant onDisk(const QString& key) const { return LSObject(storage).getObject(key); }
    // A failed ASSERT here leaves this helper and not the calling test, which goes on with
    // whatever file was there before.
    void writeFile(const QByteArray& bytes) const { ASSERT_TRUE(storage->write(LSObject::FILE_NAME, bytes)); }
};

// The accented name makes a round trip fail if text loses its encoding on the way.
QVariantMap guest() {
    return {{QStringLiteral("userName"), QStringLiteral("Ana Lúcia")}, {QStringLiteral("avatarId"), 7}};
}

}  // namespace

TEST_F(LocalStore, EveryValueComesBackFromDiskWithItsType) {
    // The value ends in 123 ms, so a format that keeps whole seconds would fail the comparison.
    const QDateTime accepted = QDateTime::fromMSecsSinceEpoch(1798416000123, Qt::UTC);
    // The length is passed because the data starts with a zero byte; without it QByteArray would
    // stop there and be empty.
    const QByteArray journal("\x00\x01\xff\x0aAMF\x00", 8);
    const QVariantList ratings{QVariantMap{{QStringLiteral("version"), 2013000},
                                           {QStringLiteral("hasRated"), false},
                                           {QStringLiteral("ratingRefused"), true}},
                               QVariantMap{{QStringLiteral("version"), 2012000}, {QStringLiteral("hasRated"), true}}};
    // Puts a date, bytes and a list holding an invalid QVariant inside a map, so types must be
    // recorded below the top level too.
    const QVariantMap nested{{QStringLiteral("when"), accepted},
                             {QStringLiteral("bytes"), journal},
                             {QStringLiteral("list"), QVariantList{1, QStringLiteral("two"), QVariant(), 3.5}}};
    // Several values sit where a careless format would lose them: 4000000000 is above the int
    // maximum of 2147483647, the 64-bit id is above 2^53 and would be rounded if it passed through
    // a double, and 0.1 + 0.2 needs 17 significant digits to come back equal. The empty text must
    // stay a text and not turn into a missing value.
    const std::vector<std::pair<const char*, QVariant>> values{
        {"boolean", true},
        {"false", false},
        {"int", -42},
        {"uint", 4000000000u},
        {"64-bit id", QVariant(qint64(1234567890123456789))},
        {"number", 0.1 + 0.2},
        {"text", QStringLiteral("pt_BR")},
        {"empty text", QStringLiteral("")},
        {"date", accepted},
        {"byte array", journal},
        {"transactions_google play", journal},
        {"texts", QStringList{QStringLiteral("1001"), QStringLiteral("1002")}},
        {"array of objects", ratings},
        {"object", guest()},
        {"nested", nested},
    };
    {
        LSObject store(storage);
        for (const auto& [name, value] : values) store.add(QString::fromLatin1(name), value);
    }
    for (const auto& [name, value] : values) {
        const QVariant read = onDisk(QString::fromLatin1(name));
        // Compared apart from the value because QVariant equality converts between number types:
        // an int -42 equals a 64-bit -42, so the next check alone would miss a changed type.
        EXPECT_EQ(read.typeId(), value.typeId()) << name;
        EXPECT_EQ(read, value) << name;
    }
    // The type check in the loop sees just the outer map, so the members' types are looked at
    // here.
    const QVariantMap readNested = onDisk(QStringLiteral("nested")).toMap();
    EXPECT_EQ(readNested.value(QStringLiteral("when")).typeId(), QMetaType::QDateTime);
    EXPECT_EQ(readNested.value(QStringLiteral("bytes")).typeId(), QMetaType::QByteArray);
}

TEST_F(LocalStore, NullRemovesAndAnUnwrittenKeyReadsAsNothing) {
    LSObject store(storage);
    EXPECT_FALSE(store.getObject(LSObject::GUEST_USER).isValid());
    // Indexing works both ways: assigning to it stores the value, and converting it to QVariant
    // reads it back.
    store[LSObject::GUEST_USER] = guest();
    EXPECT_EQ(QVariant(store[LSObject::GUEST_USER]).toMap(), guest());
    store.add(LSObject::GUEST_USER, QVariant());
    EXPECT_FALSE(onDisk(LSObject::GUEST_USER).isValid());
    store.add(LSObject::LOCALE, QStringLiteral("fr_FR"));
    // This variant is valid but holds a null pointer, unlike the invalid one above; both count as
    // null and remove the key.
    store.add(LSObject::LOCALE, QVariant::fromValue(nullptr));
    EXPECT_FALSE(onDisk(LSObject::LOCALE).isValid());
}

// A caller that changes a list it has read must add it again for the store to hold the change.
TEST_F(LocalStore, AReadIsACopy) {
    LSObject store(storage);
    store.add(LSObject::RETURNING_USERS, QStringList{QStringLiteral("1001")});
    QStringList users = store.getObject(LSObject::RETURNING_USERS).toStringList();
    users << QStringLiteral("1002");
    EXPECT_EQ(store.getObject(LSObject::RETURNING_USERS).toStringList(), QStringList{QStringLiteral("1001")});
}

TEST_F(LocalStore, FirstRunAnswersTrueOncePerInstallation) {
    LSObject::install(storage);
    EXPECT_TRUE(LSObject::firstRun());
    EXPECT_FALSE(LSObject::firstRun());
    // The mark is a stored false, already on disk after the first answer, so a later run finds it;
    // a missing mark is what makes firstRun answer true.
    EXPECT_EQ(onDisk(LSObject::FIRST_RUN), QVariant(false));
    LSObject::install(storage);  // the next run
    EXPECT_FALSE(LSObject::firstRun());
    // Clearing the store removes the mark as well, so the installation counts as new again.
    LSObject::instance().clear();
    EXPECT_TRUE(LSObject::firstRun());
    EXPECT_FALSE(LSObject::firstRun());
    // The instance is shared by the whole process, so it must let go of this test's storage before
    // the directory is deleted.
    LSObject::install(nullptr);
}

TEST_F(LocalStore, BatchModeHoldsWritesBackUntilTheNextWriteOut) {
    LSObject store(storage);
    store.batchMode = true;
    store.add(LSObject::DEVICE_ID_CHECKED, true);
    store.add(LSObject::GUEST_USER_HAS_HISTORY, true);
    // The pending value is readable from the store that took it although the file does not have it
    // yet.
    EXPECT_EQ(store.getObject(LSObject::DEVICE_ID_CHECKED), QVariant(true));
    EXPECT_FALSE(onDisk(LSObject::DEVICE_ID_CHECKED).isValid());
    store.explictFlush();
    EXPECT_EQ(onDisk(LSObject::DEVICE_ID_CHECKED), QVariant(true));

    // Writing out does not end batch mode: the next add is held back again.
    store.add(LSObject::REGISTERED_KOCHAVA, true);
    EXPECT_FALSE(onDisk(LSObject::REGISTERED_KOCHAVA).isValid());
    store.remove(LSObject::GUEST_USER_HAS_HISTORY);  // writes out in batch mode too
    // The removal writes the whole store, so the add that was pending goes out along with it.
    EXPECT_EQ(onDisk(LSObject::REGISTERED_KOCHAVA), QVariant(true));
    EXPECT_FALSE(onDisk(LSObject::GUEST_USER_HAS_HISTORY).isValid());
}

TEST_F(LocalStore, ListsItsKeys) {
    LSObject store(storage);
    EXPECT_EQ(store.toString(), "LSO Properties:");
    store.add(LSObject::LOCALE, QStringLiteral("en_US"));
    store.add(LSObject::FIRST_RUN, false);
    // Keys come in the order they were added, each followed by a newline; the heading has none, so
    // the first key directly follows its colon.
    EXPECT_EQ(store.toString(), "LSO Properties:locale\nfirstRun\n");
    EXPECT_EQ(store.sharedObject()->size(), 2u);
    // With no storage there is no object to list, and the result lacks even the heading that an
    // open, empty store gives.
    EXPECT_EQ(LSObject().toString(), "");
}

TEST_F(LocalStore, AValueOfAnotherKindIsRefusedAndLeavesTheKey) {
    LSObject store(storage);
    store.add(LSObject::LOCALE, QStringLiteral("en_US"));
    LogCapture capture;
    store.add(LSObject::LOCALE, QPoint(1, 2));
    // One unsupported member is enough to refuse the whole map; no part of it is stored.
    store.add(LSObject::GUEST_USER, QVariantMap{{QStringLiteral("where"), QPoint(1, 2)}});
    // One report for each refused add, the nested case included.
    EXPECT_EQ(capture.lines.size(), 2);
    EXPECT_EQ(onDisk(LSObject::LOCALE), QVariant(QStringLiteral("en_US")));
    EXPECT_FALSE(onDisk(LSObject::GUEST_USER).isValid());
}

TEST_F(LocalStore, AValueThatDoesNotFitItsRecordedTypeComesBackAsStored) {
    writeFile(R"({"store":"LSO","version":1,"data":{
        "a":{"type":"Date","source":"not a date"},
        "b":{"type":"SomeOtherClass","source":{"x":1}},
        "c":{"type":"ByteArray","source":"***"},
        "d":{"type":"int","source":9999999999}}})");
    LSObject store(storage);
    EXPECT_EQ(store.getObject(QStringLiteral("a")), QVariant(QStringLiteral("not a date")));
    EXPECT_EQ(store.getObject(QStringLiteral("b")).toMap().value(QStringLiteral("x")).toInt(), 1);
    EXPECT_EQ(store.getObject(QStringLiteral("c")), QVariant(QStringLiteral("***")));
    // 9999999999 does not fit an int, whose maximum is 2147483647, so it must come back as the
    // wider number and not cut down to 32 bits.
    EXPECT_EQ(store.getObject(QStringLiteral("d")).toLongLong(), 9999999999);
}

TEST_F(LocalStore, ADamagedStoreIsReportedKeptAsideAndStartsEmpty) {
    // Well-formed, but deeper than any value the store writes.
    const QByteArray deep =
        R"({"store":"LSO","version":1,"data":{"k":)" + QByteArray(200, '[') + QByteArray(200, ']') + "}}";
    const std::vector<std::pair<const char*, QByteArray>> damaged{
        {"not JSON", "\x89PNG\r\n\x1a\n"},
        {"cut short", R"({"store":"LSO","version":1,"data":{"locale":{"type":"String","sou)"},
        {"another file", R"({"store":"settings","data":{}})"},
        {"no data", R"({"store":"LSO","version":1})"},
        {"nested too deep", deep},
        {"empty", ""},
    };
    // The cases share one directory, so from the second on a valid store and an earlier set-aside
    // copy are already there; each case must replace both.
    for (const auto& [name, bytes] : damaged) {
        writeFile(bytes);
        // Started before the store is made, since the warning comes from opening it, and made anew
        // for each case so that the count of one belongs to this case alone.
        LogCapture capture;
        LSObject store(storage);
        EXPECT_TRUE(store.isOpen()) << name;
        // Fatal on purpose: the checks below take the first entry, which an empty list does not
        // have.
        ASSERT_EQ(capture.lines.size(), 1) << name;
        EXPECT_EQ(capture.levels.first(), QtWarningMsg) << name;
        EXPECT_TRUE(capture.lines.first().contains(LSObject::CORRUPT_FILE_NAME)) << name;
        if (bytes == deep) {
            EXPECT_TRUE(capture.lines.first().contains(QStringLiteral("too deep")));
        }
        // The "?" stands for a missing copy, so the case of an empty file cannot pass merely
        // because nothing was kept.
        EXPECT_EQ(storage->read(LSObject::CORRUPT_FILE_NAME).value_or("?"), bytes) << name;
        EXPECT_FALSE(store.getObject(LSObject::LOCALE).isValid()) << name;
        // The store must be usable straight after the damage: a new value reaches the disk under
        // the ordinary file name.
        store.add(LSObject::LOCALE, QStringLiteral("ru_RU"));
        EXPECT_EQ(onDisk(LSObject::LOCALE), QVariant(QStringLiteral("ru_RU"))) << name;
    }
}

TEST_F(LocalStore, AnOversizedStoreIsNotReadAtAll) {
    {
        // The inner block closes the file before the store opens it.
        QFile file(storage->pathOf(LSObject::FILE_NAME));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(LSObject::MAX_FILE_BYTES + 1));  // sparse: nothing to read in it
    }
    LogCapture capture;
    LSObject store(storage);
    EXPECT_TRUE(store.isOpen());
    ASSERT_EQ(capture.lines.size(), 1);
    EXPECT_TRUE(capture.lines.first().contains(QStringLiteral("larger than")));
    EXPECT_FALSE(storage->exists(LSObject::FILE_NAME));
    // The full size shows that the file was set aside whole and not cut to the limit.
    EXPECT_EQ(QFileInfo(storage->pathOf(LSObject::CORRUPT_FILE_NAME)).size(), LSObject::MAX_FILE_BYTES + 1);
}

TEST_F(LocalStore, AnUnreadableEntryIsDroppedAndTheRestKept) {
    writeFile(R"({"store":"LSO","version":1,"data":{"locale":{"type":"String","source":"es_ES"},"bad":42}})");
    LogCapture capture;
    LSObject store(storage);
    // The entry 42 has neither a type nor a source; it costs one warning and leaves its neighbour
    // readable.
    EXPECT_EQ(capture.lines.size(), 1);
    EXPECT_EQ(store.getObject(LSObject::LOCALE), QVariant(QStringLiteral("es_ES")));
    EXPECT_FALSE(store.getObject(QStringLiteral("bad")).isValid());
}

// The ordered object finds a key by looking through those before it: a store that looked up each
// entry of its file as it took it would open a file of many entries in the square of their number
// (20,000 entries held the game 14 s before its login screen, 80,000 over two minutes).
TEST_F(LocalStore, AStoreOfManyEntriesOpensInTheTimeOfReadingItsFile) {
    QByteArray file = R"({"store":"LSO","version":1,"data":{"locale":{"type":"String","source":"es_ES"})";
    for (int i = 0; i < 50000; ++i)
        file += ",\"k" + QByteArray::number(i) + R"(":{"type":"int","source":)" + QByteArray::number(i) + "}";
    // The file ends with an unreadable entry and a second k7, so the checks below also cover
    // dropping and repeating among many entries.
    file += R"(,"bad":42,"k7":{"type":"int","source":-7}}})";
    writeFile(file);
    const auto start = std::chrono::steady_clock::now();
    // Parsing alone is timed first, as the yardstick for this machine; it also proves that the
    // file is valid and within the size limit.
    EXPECT_TRUE(BoundedJson::parse(file, nullptr, {.maxBytes = LSObject::MAX_FILE_BYTES}));
    const double parse = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    LogCapture capture;
    LSObject store(storage);
    // The clock still runs from before the parse, so the parse time is taken off to leave the
    // opening.
    const double open = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - parse;
    // The bound grows with the machine's own parse time: if parsing takes 0.1 s, opening may take
    // 1.0 s. The fixed half second keeps a very short parse from making the limit too tight.
    EXPECT_LT(open, 5 * parse + 0.5) << "parsing the file alone takes " << parse << " s";
    // What it keeps is what it kept before: the readable entries, a repeated key's last value in its
    // first place, and none that cannot be read.
    EXPECT_EQ(store.getObject(LSObject::LOCALE), QVariant(QStringLiteral("es_ES")));
    EXPECT_EQ(store.getObject(QStringLiteral("k49999")), QVariant(49999));
    EXPECT_EQ(store.getObject(QStringLiteral("k7")), QVariant(-7));
    EXPECT_FALSE(store.getObject(QStringLiteral("bad")).isValid());
    // The one warning is for the unreadable entry; the repeated key causes none.
    EXPECT_EQ(capture.lines.size(), 1);
}

TEST_F(LocalStore, AStoreThatCannotBeOpenedIgnoresWritesAndIsTriedAgain) {
    // A folder where the file should be cannot be read.
    ASSERT_TRUE(storage->makeFolder(LSObject::FILE_NAME));
    LSObject store(storage);
    EXPECT_FALSE(store.isOpen());
    store.add(LSObject::LOCALE, QStringLiteral("fr_FR"));
    EXPECT_FALSE(store.getObject(LSObject::LOCALE).isValid());
    // An unopened store gives an empty text, where an open one without keys would give the
    // heading.
    EXPECT_EQ(store.toString(), "");
    EXPECT_EQ(store.sharedObject(), nullptr);

    ASSERT_TRUE(storage->remove(LSObject::FILE_NAME));
    // With the folder gone, this add on the same store object opens the file and keeps the value;
    // no new store has to be made.
    store.add(LSObject::LOCALE, QStringLiteral("fr_FR"));
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(onDisk(LSObject::LOCALE), QVariant(QStringLiteral("fr_FR")));
}
