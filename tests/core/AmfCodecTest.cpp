// The codec against byte vectors worked out by hand from the AMF 3 format: each vector is
// written from its value and read back to it.

#include "core/amf/AmfDecoder.h"
#include "core/amf/AmfEncoder.h"
#include "core/amf/AmfFormat.h"
#include "core/amf/AmfJson.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace caldmere;

namespace {

// Characters that are not hex digits are skipped, so the vectors can be written with spaces
// between their bytes.
QByteArray bytes(const char* hex) { return QByteArray::fromHex(hex); }

AmfValue list(std::vector<AmfValue> dense, AmfMembers associative = {}) {
    return AmfValue(makeAmfArray(std::move(dense), std::move(associative)));
}

// No class name, no sealed names, and dynamic, so each member is written with its name and an
// empty name closes the list.
AmfValue anonymous(AmfMembers members) { return AmfValue(makeAmfObject(QString(), {}, true, std::move(members))); }

// Both members are sealed: their names are written once in the traits and the values follow in
// that order.
AmfValue typedC(AmfValue x, AmfValue y) { return AmfValue(makeAmfObject("C", {{"x", x}, {"y", y}})); }

struct Vector {
    const char* name;
    AmfValue value;
    const char* hex;
};

// Lengths and counts are shifted left with a low bit of 1 when the content follows, or 0 for a
// reference: hello has 5 bytes, so 5 * 2 + 1 gives 0B, and 02 refers to entry 1. For an object's
// traits the low bits 011 mean inline and sealed, and the count of sealed names starts four bits
// up: two names give 23. The dynamic bit turns 03 into 0B.
std::vector<Vector> vectors() {
    // Used twice in some of the lists below, where both elements must hold one and the same object
    // for the second to go out as a reference.
    const AmfValue shared = anonymous({{"a", 1}});
    auto byteArray = std::make_shared<AmfByteArray>(AmfByteArray{QByteArray("\x01\x02\x03", 3)});
    return {
        {"undefined", AmfValue(), "00"},
        {"null", AmfValue(nullptr), "01"},
        {"false", AmfValue(false), "02"},
        {"true", AmfValue(true), "03"},
        // U29: seven bits in each of the first three bytes, with the high bit for "more"; all
        // eight bits in a fourth.
        {"int 0", AmfValue(0), "04 00"},
        {"int 127", AmfValue(127), "04 7F"},
        {"int 128", AmfValue(128), "04 81 00"},
        {"int 16383", AmfValue(16383), "04 FF 7F"},
        {"int 16384", AmfValue(16384), "04 81 80 00"},
        {"int 2097151", AmfValue(2097151), "04 FF FF 7F"},
        {"int 2097152", AmfValue(2097152), "04 80 C0 80 00"},
        {"int max", AmfValue(268435455), "04 BF FF FF FF"},
        {"int -1", AmfValue(-1), "04 FF FF FF FF"},
        {"int min", AmfValue(-268435456), "04 C0 80 80 00"},
        {"double 0.5", AmfValue(0.5), "05 3F E0 00 00 00 00 00 00"},
        {"double -2.25", AmfValue(-2.25), "05 C0 02 00 00 00 00 00 00"},
        {"empty text", AmfValue(""), "06 01"},
        {"text", AmfValue("hello"), "06 0B 68 65 6C 6C 6F"},
        {"text length counts UTF-8 bytes", AmfValue(QStringLiteral("\u00e9")), "06 05 C3 A9"},
        // The second "a" is reference 0; the empty text never enters the table.
        {"text reference", list({"a", "a", "", ""}), "09 09 01 06 03 61 06 00 06 01 06 01"},
        {"date", AmfValue(AmfDate{1000}), "08 01 40 8F 40 00 00 00 00 00"},
        {"array with keys", list({true}, {{"k", 1}}), "09 03 03 6B 04 01 01 03"},
        {"anonymous object", anonymous({{"a", 1}}), "0A 0B 01 03 61 04 01 01"},
        {"sealed typed object", typedC(1, true), "0A 23 03 43 03 78 03 79 04 01 03"},
        // The class name "C" is text reference 0 when it turns up as a value.
        {"class name shares the text table", AmfValue(makeAmfObject("C", {{"x", "C"}})), "0A 13 03 43 03 78 06 00"},
        {"traits reference", list({typedC(1, true), typedC(2, false)}),
         "09 05 01 0A 23 03 43 03 78 03 79 04 01 03 0A 01 04 02 02"},
        {"anonymous traits and member name by reference", list({anonymous({{"a", 1}}), anonymous({{"a", 2}})}),
         "09 05 01 0A 0B 01 03 61 04 01 01 0A 01 00 04 02 01"},
        {"object reference", list({shared, shared}), "09 05 01 0A 0B 01 03 61 04 01 01 0A 02"},
        // The list is object 0, the date object 1 though it is written inline, the object 2.
        {"a date takes an object slot", list({AmfValue(AmfDate{0}), shared, shared}),
         "09 07 01 08 01 00 00 00 00 00 00 00 00 0A 0B 01 03 61 04 01 01 0A 04"},
        {"byte array", AmfValue(byteArray), "0C 07 01 02 03"},
        {"vector of doubles", AmfValue(makeAmfVector(AmfVector::Kind::Double, {1.0})),
         "0F 03 00 3F F0 00 00 00 00 00 00"},
        {"vector of texts", AmfValue(makeAmfVector(AmfVector::Kind::Object, {"a"}, "String")),
         "10 03 00 0D 53 74 72 69 6E 67 06 03 61"},
        {"vector of ints", AmfValue(makeAmfVector(AmfVector::Kind::Int, {-1, 2})), "0D 05 00 FF FF FF FF 00 00 00 02"},
        {"vector of uints", AmfValue(makeAmfVector(AmfVector::Kind::Uint, {4294967295.0})), "0E 03 00 FF FF FF FF"},
    };
}

// Without a registry any class alias is accepted; passing one, even an empty one, restricts the
// input to the aliases in it.
std::optional<AmfValue> decode(const QByteArray& input, const AmfAliasRegistry* registry = nullptr,
                               QString* error = nullptr) {
    AmfDecoder::Options options;
    options.registeredOnly = registry;
    return AmfDecoder::decode(input, options, error);
}

// Each triple opens a list of one element (03 is 1 * 2 + 1) with no keys, and that element is
// whatever comes next. A depth of 2 gives 09 03 01 09 03 01 01, where the final 01 is null.
QByteArray nestedLists(int depth) {
    QByteArray out;
    for (int i = 0; i < depth; ++i) out += bytes("09 03 01");
    return out + bytes("01");
}

}  // namespace

TEST(AmfCodec, WritesAndReadsTheHandWorkedVectors) {
    for (const Vector& vector : vectors()) {
        QString error;
        const auto written = AmfEncoder::encode(vector.value, &error);
        ASSERT_TRUE(written) << vector.name << ": " << error.toStdString();
        EXPECT_EQ(written->toHex(' ').toUpper(), bytes(vector.hex).toHex(' ').toUpper()) << vector.name;
        // Reads the hand-written bytes and not the encoder's output, so a mistake made alike in
        // both directions cannot cancel out.
        const auto read = decode(bytes(vector.hex), nullptr, &error);
        ASSERT_TRUE(read) << vector.name << ": " << error.toStdString();
        EXPECT_TRUE(*read == vector.value) << vector.name;
    }
}

// 268435456 is 2 to the power 28, one more than the largest integer the format holds, and
// -268435457 is one less than the smallest.
TEST(AmfCodec, IntegersOutsideTwentyNineBitsGoOutAsDoubles) {
    EXPECT_EQ(AmfEncoder::encode(AmfValue(268435456)), bytes("05 41 B0 00 00 00 00 00 00"));
    EXPECT_EQ(AmfEncoder::encode(AmfValue(-268435457))->at(0), char(amf::Double));
}

TEST(AmfCodec, ReferencesComeBackAsTheSameObject) {
    const auto read = decode(bytes("09 05 01 0A 0B 01 03 61 04 01 01 0A 02"));
    ASSERT_TRUE(read);
    // Compares pointers, not contents: two equal copies would fail here.
    EXPECT_EQ(read->array()->dense[0].object(), read->array()->dense[1].object());
}

TEST(AmfCodec, RefusesMalformedInputWithAnError) {
    // An index is the U29 without its low bits: after a single text, 06 02 asks for entry 1 where
    // only entry 0 exists. BF FF FF FF announces 134217727 elements with one byte left, so the
    // count has to be checked against the input. In the last two cases, reference 0 is the value
    // still being read, and such cycles are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"", "no input"},
        {"04", "truncated U29"},
        {"04 81 80", "truncated four-byte U29"},
        {"05 3F E0 00", "truncated double"},
        {"06 0B 68 65", "text longer than the input"},
        {"06 00", "text reference into an empty table"},
        {"09 05 01 06 03 61 06 02", "text reference past the table"},
        {"0A 01", "traits reference into an empty table"},
        {"0A 02", "object reference past the table"},
        {"09 00", "array reference into an empty table"},
        {"09 03 01", "array missing its element"},
        {"09 BF FF FF FF 01", "array count beyond the input"},
        {"0C 09 01", "byte array longer than the input"},
        {"0F 05 00 3F F0 00 00 00 00 00 00", "vector of doubles missing an item"},
        {"0D 03 00 FF FF", "vector of ints missing bytes"},
        {"0A 33 01 03 61", "sealed names missing"},
        {"0A 07 03 43", "externalizable object"},
        {"07 01", "XML document"},
        {"11 01 00", "dictionary"},
        {"12", "unknown marker"},
        {"01 01", "stray bytes after the value"},
        {"09 03 01 09 00", "array holding itself"},
        {"0A 0B 01 03 61 0A 00 01", "object holding itself"},
    };
    for (const auto& [hex, what] : cases) {
        // Declared anew for each case, so a message left by an earlier one cannot satisfy the
        // check.
        QString error;
        EXPECT_FALSE(decode(bytes(hex), nullptr, &error)) << what;
        EXPECT_FALSE(error.isEmpty()) << what;
    }
}

TEST(AmfCodec, BoundsNestingAndInputSize) {
    // The bound itself is allowed and one more is not; the null in the innermost list does not
    // count as a level.
    EXPECT_TRUE(decode(nestedLists(amf::kMaxDepth)));
    QString error;
    EXPECT_FALSE(decode(nestedLists(amf::kMaxDepth + 1), nullptr, &error));
    EXPECT_EQ(error, "values nested deeper than the bound");
    // A deep chain of objects fails the same way, without exhausting the stack.
    QByteArray objects;
    // Every five bytes open an anonymous object whose member a is the next object, and none of
    // them is ever closed.
    for (int i = 0; i < 100000; ++i) objects += bytes("0A 0B 01 03 61");
    EXPECT_FALSE(decode(objects));

    AmfDecoder::Options options;
    // One byte over the limit. The size must be reported and not the stray bytes after the first
    // null, so it is checked before anything is read.
    EXPECT_FALSE(AmfDecoder::decode(QByteArray(options.maxInputBytes + 1, char(amf::Null)), options, &error));
    EXPECT_EQ(error, "the input is larger than the bound");

    // Starts with one empty list and wraps it kMaxDepth times, which makes one level more than
    // allowed.
    AmfValue deep = list({});
    for (int i = 0; i < amf::kMaxDepth; ++i) deep = list({deep});
    EXPECT_FALSE(AmfEncoder::encode(deep, &error));
    EXPECT_EQ(error, "values nested deeper than the bound");
}

TEST(AmfCodec, RegisteredClassesOnlyWhenTheCallerDemandsThem) {
    const QByteArray typed = bytes("0A 13 03 43 03 78 04 01");
    const QByteArray texts = bytes("10 03 00 0D 53 74 72 69 6E 67 06 03 61");
    const QByteArray anyVector = bytes("10 03 00 03 2A 06 03 61");
    // Empty but still a registry, so it refuses every alias instead of lifting the demand.
    const AmfAliasRegistry none;
    const AmfAliasRegistry known{"C", "String"};
    QString error;
    EXPECT_FALSE(decode(typed, &none, &error));
    EXPECT_EQ(error, "an unregistered class alias: C");
    EXPECT_FALSE(decode(texts, &none));
    EXPECT_TRUE(decode(typed, &known));
    EXPECT_TRUE(decode(texts, &known));
    EXPECT_TRUE(decode(typed));
    // The item type here is an asterisk, meaning any type, and needs no registration, whereas
    // String above does.
    EXPECT_TRUE(decode(anyVector, &none));
    EXPECT_TRUE(decode(bytes("0A 0B 01 01"), &none));  // anonymous
}

TEST(AmfCodec, EveryCutOfAValidStreamIsRefused) {
    // Mixes texts, a date, traits, both kinds of vector and a keyed member, so that the cuts fall
    // inside many different parts of the format.
    const AmfValue value = list({typedC("some text", AmfValue(AmfDate{5})),
                                 AmfValue(makeAmfVector(AmfVector::Kind::Object, {"a", "b"}, "String")),
                                 AmfValue(makeAmfVector(AmfVector::Kind::Double, {1.5, 2.5})), anonymous({{"k", 7}})},
                                {{"key", 123456}});
    const QByteArray whole = *AmfEncoder::encode(value);
    // Begins with no bytes at all and ends one byte short of the whole.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(decode(whole.left(length))) << "cut at " << length;
    EXPECT_TRUE(decode(whole));
}

TEST(AmfCodec, FlippedBytesNeverCrash) {
    // The repeated abc and the second object of class C go out as references, so the flips below
    // damage table indexes as well as plain content.
    const QByteArray whole = *AmfEncoder::encode(
        list({typedC("abc", 3), typedC(4.5, AmfValue(AmfDate{1})), anonymous({{"n", "abc"}})}, {{"q", "abc"}}));
    for (qsizetype at = 0; at < whole.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = whole;
            damaged[at] = char(damaged[at] ^ (1 << bit));
            QString error;
            // Some flips still leave a valid stream, such as one that changes a letter of a text,
            // so success is accepted and only a refusal has to carry a message.
            if (!decode(damaged, nullptr, &error)) {
                EXPECT_FALSE(error.isEmpty());
            }
        }
}

TEST(AmfCodec, RefusesValuesTheFormatCannotCarry) {
    // An empty name marks the end of an object's dynamic members in the stream, so no member can
    // bear it. The second object declares no sealed names and is not dynamic, which leaves its
    // member a with nowhere to go.
    const std::pair<AmfValue, const char*> cases[] = {
        {anonymous({{"", 1}}), "an empty member name"},
        {AmfValue(makeAmfObject("C", {}, false, {{"a", 1}})), "dynamic members on a sealed object"},
        {AmfValue(makeAmfVector(AmfVector::Kind::Double, {"x"})), "a non-number in a numeric vector"},
    };
    for (const auto& [value, expected] : cases) {
        QString error;
        EXPECT_FALSE(AmfEncoder::encode(value, &error)) << expected;
        EXPECT_EQ(error, expected);
    }
}

TEST(AmfJson, ConvertsBothWays) {
    const Json source = Json::parse(R"({"coin": 5, "big": 4294967296, "half": 0.5, "name": "x", "none": null,
                                        "list": [1, "two", {"three": true}]})");
    const auto value = amfFromJson(source);
    ASSERT_TRUE(value);
    const AmfObject* object = value->object();
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->className.isEmpty());
    EXPECT_TRUE(object->member("coin")->as<qint32>());
    // 4294967296 does not fit in 32 bits, so it is held as a double.
    EXPECT_TRUE(object->member("big")->as<double>());
    // Has to compare equal although big travelled as a double.
    EXPECT_EQ(*amfToJson(*value), source);

    // Typed objects keep their members, dates give their milliseconds, vectors a list.
    const AmfValue typed = AmfValue(makeAmfObject(
        "P", {{"when", AmfValue(AmfDate{42})}, {"rows", AmfValue(makeAmfVector(AmfVector::Kind::Int, {1, 2}))}}));
    // The class name P is lost on the way: JSON has no place for it.
    EXPECT_EQ(*amfToJson(typed), Json::parse(R"({"when": 42.0, "rows": [1, 2]})"));
    // A list that also has keys becomes an object, with the position of each dense element as its
    // key.
    EXPECT_EQ(*amfToJson(list({1}, {{"k", 2}})), Json::parse(R"({"0": 1, "k": 2})"));
    EXPECT_FALSE(amfToJson(AmfValue(std::make_shared<AmfByteArray>())));

    // The loop leaves 101 arrays inside one another, and the conversion from JSON has to refuse
    // that depth.
    Json deep = Json::array();
    for (int i = 0; i < 100; ++i) deep = Json::array({deep});
    EXPECT_FALSE(amfFromJson(deep));
}

TEST(AmfJson, SharedValuesCannotUnfoldWithoutBound) {
    // Each list holds the one before it twice: thirty of them unfold into a billion values.
    AmfValue value = list({});
    // The two elements are the same list, so each round stores one new list and a reference, while
    // a reader that follows both doubles its work.
    for (int i = 0; i < 30; ++i) value = list({value, value});
    const QByteArray written = *AmfEncoder::encode(value);
    // A round adds five bytes, three to open the list and two for the reference, so thirty rounds
    // and the three bytes of the empty list come to 153.
    EXPECT_LT(written.size(), 200);
    const auto read = AmfDecoder::decode(written);
    ASSERT_TRUE(read);
    // Decoding succeeded because the lists stay shared in memory. JSON cannot share values, so the
    // conversion would have to write out each copy and must give up instead.
    EXPECT_FALSE(amfToJson(*read));
}
