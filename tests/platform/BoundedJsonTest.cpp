// The one reader of outside JSON: what it takes, what it refuses and how it says why.

#include "platform/BoundedJson.h"

#include <gtest/gtest.h>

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

}  // namespace
