// The one reader of outside JSON: what it takes, what it refuses and how it says why.

#include "platform/BoundedJson.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <utility>

using namespace caldmere;

namespace {

QByteArray nested(int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); }

TEST(BoundedJson, TakesWhatIsWithinItsBoundsAndNamesTheBoundOfWhatIsNot) {
    const BoundedJson::Limits small{.maxBytes = 32, .maxDepth = 3, .maxValues = 4};
    struct Row {
        const char* what;
        QByteArray text;
        const char* refused;  // empty: read
    };
    const Row rows[] = {
        {"as deep as may be", nested(3), ""},
        {"a level deeper", nested(4), "nested too deep (over 3 levels)"},
        {"brackets inside a text do not nest", R"(["[[[[\"[[[["])", ""},
        {"as long as may be", "\"" + QByteArray(30, 'x') + "\"", ""},
        {"a byte longer", "\"" + QByteArray(31, 'x') + "\"", "33 bytes, over the bound of 32"},
        {"as many values as may be", R"({"a":[1,2]})", ""},
        {"a value more", "[1,2,3,4]", "too many values (over 4)"},
        {"separators inside a text are no values", R"(["a,b,c,{d,[e"])", ""},
        {"not JSON", "{\"secret\":", "not JSON"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QString why;
        const auto value = BoundedJson::parse(row.text, &why, small);
        EXPECT_EQ(value.has_value(), !*row.refused);
        EXPECT_EQ(why, QString::fromLatin1(row.refused));
        if (*row.refused) {
            EXPECT_THROW(BoundedJson::parseOrThrow(row.text, small), BoundedJson::Value::parse_error);
        }
    }
    // Qt's documents keep the same bounds.
    EXPECT_FALSE(BoundedJson::parseDocument(nested(3), nullptr, small).isNull());
    QString why;
    EXPECT_TRUE(BoundedJson::parseDocument(nested(4), &why, small).isNull());
    EXPECT_EQ(why, QStringLiteral("nested too deep (over 3 levels)"));
    // The reason of a text that is not JSON never quotes it.
    try {
        BoundedJson::parseOrThrow(R"({"password":"hunter2")");
        ADD_FAILURE();
    } catch (const BoundedJson::Value::parse_error& error) {
        EXPECT_EQ(std::string(error.what()).find("hunter2"), std::string::npos) << error.what();
    }
    // The default bounds: 64 levels and 16 MB; a body 20,000 levels deep is refused at once.
    EXPECT_TRUE(BoundedJson::parse(nested(BoundedJson::MaxDepth)));
    EXPECT_FALSE(BoundedJson::parse(nested(BoundedJson::MaxDepth + 1)));
    EXPECT_FALSE(BoundedJson::parse(nested(20000)));
    EXPECT_FALSE(BoundedJson::parse("\"" + QByteArray(BoundedJson::MaxBytes, 'x') + "\""));
    // Values are bounded only where a reader asks: by default a list of a million numbers is read.
    EXPECT_TRUE(BoundedJson::parse("[" + QByteArray("0,").repeated(999999) + "0]"));
}

// The ordered object finds a member by looking through those before it, so a reader that looked up
// each member as it came would spend the square of their number on one wide object: 100,000 short
// members in a reply of 1 MB held the client for minutes.
TEST(BoundedJson, AWideObjectIsReadInTheTimeOfAListOfAsManyValuesAndKeepsItsMembersAsWritten) {
    // An object of `members` members named by their places, and a list of as many one-member objects.
    const auto wideAndList = [](int members) {
        QByteArray wide = "{";
        QByteArray list = "[";
        for (int i = 0; i < members; ++i) {
            const QByteArray separator = i ? "," : "";
            wide += separator + '"' + QByteArray::number(i) + "\":0";
            list += separator + "{\"" + QByteArray::number(i) + "\":0}";
        }
        return std::pair{wide + "}", list + "]"};
    };
    const auto seconds = [](const QByteArray& text) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(BoundedJson::parse(text));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto [wide, list] = wideAndList(50000);
    const double listTime = seconds(list);
    EXPECT_LT(seconds(wide), 5 * listTime + 0.5) << "a list of as many members takes " << listTime << " s";

    // Members keep the order they were written in, and a repeated name keeps its first place and its
    // last value, as the parser's own reading does, in narrow objects and wide ones.
    const auto [some, someList] = wideAndList(100);
    for (const QByteArray& text : {QByteArray(R"({"b":1,"a":{"c":[1,{"d":2,"d":3}]},"b":4,"e":null})"),
                                   some.chopped(1) + R"(,"7":"again","x":1,"0":[true],"x":{}})", someList,
                                   QByteArray("[]"), QByteArray("7"), QByteArray(R"({"":1,"":2})")}) {
        const auto read = BoundedJson::parse(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, BoundedJson::Value::parse(text.begin(), text.end())) << text.left(80).toStdString();
    }
    const auto repeated = BoundedJson::parse(wide.chopped(1) + R"(,"7":"again"})");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->size(), std::size_t(50000));
    const auto seventh = std::next(repeated->begin(), 7);
    EXPECT_EQ(seventh.key(), "7");
    EXPECT_EQ(seventh.value(), "again");
    // Broken text stays refused wherever it breaks.
    for (const char* broken : {R"({"a":1,"a")", R"({"a":[1,2}})", R"([{"a":1},)", "{\"a\":1}x", "[1e999]"})
        EXPECT_FALSE(BoundedJson::parse(broken)) << broken;
}

}  // namespace
