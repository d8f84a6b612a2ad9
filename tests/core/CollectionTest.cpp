/*
 * Tests a collection that wraps a shared vector, mostly with loose JSON values and once with
 * record pointers. Some calls put a new vector in place of the old one and others change the held
 * vector, so tests keep an earlier items() pointer to tell the two apart. Lookups by key use loose
 * equality, whereas indexOf is strict. Negative positions count from the end in many calls, but
 * what happens outside the list differs from method to method. The cursor ties in with this: it
 * stays on the vector it was made over.
 */
#include "core/models/Collection.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
using Loose = Collection<>;

// Copies the current list into one JSON array, so that a test can compare the whole content and
// its order with a parsed text.
Json listOf(const Loose& collection) { return Json(*collection.items()); }

// A minimal record with a single text member, used to check lookup, identity and the text form of
// records.
struct PrizeDTO : AbstractDTO {
    QString id;
    CALDMERE_FIELDS(PrizeDTO, AbstractDTO, CALDMERE_FIELD(PrizeDTO, id))
};
}  // namespace

TEST(Collection, AddItemReplacesTheListWhilePushChangesItInPlace) {
    Loose collection(Loose::List{"x"});
    // Holding the old pointer keeps that vector alive and shows whether a call changed it or
    // replaced it.
    const Loose::ListPtr before = collection.items();

    EXPECT_EQ(collection.addItem(Json::array({1, 2})), Json::array({1, 2}));
    EXPECT_EQ(collection.length(), 2);  // the list stays one element
    EXPECT_EQ(listOf(collection), Json::parse(R"(["x", [1, 2]])"));
    EXPECT_EQ(before->size(), 1u);  // the earlier list does not see it

    const Loose::ListPtr current = collection.items();
    // Answers the new length: two elements plus the two pushed.
    EXPECT_EQ(collection.push("y", 3), 4u);
    EXPECT_EQ(current->size(), 4u);  // push works on the list itself
    EXPECT_EQ(current, collection.items());
}

TEST(Collection, StartsWithTheGivenListItselfAndStoresNoneAsEmpty) {
    // The collection takes over the pointer without copying the vector, so the push below is
    // visible through this variable.
    auto list = std::make_shared<Loose::List>(Loose::List{1, 2});
    Loose collection(list);
    collection.push(3);
    EXPECT_EQ(list->size(), 3u);

    // A null list is stored as an empty one, so items() can still be dereferenced afterwards.
    collection.setItems(nullptr);
    ASSERT_NE(collection.items(), nullptr);
    EXPECT_EQ(collection.length(), 0);
}

TEST(Collection, ConcatAppendsEachValueAsOneElementOnANewList) {
    Loose collection(Loose::List{"a"});
    const auto before = collection.items();
    // The array is not spread out: two arguments add two elements, giving three in all. The answer
    // is the new list the collection now holds.
    const auto answered = collection.concat(Json::array({1, 2}), "b");
    EXPECT_EQ(answered, collection.items());
    EXPECT_EQ(listOf(collection), Json::parse(R"(["a", [1, 2], "b"])"));
    EXPECT_EQ(before->size(), 1u);
}

TEST(Collection, RemovesByItemAndByIndex) {
    Loose collection(Loose::List{"a", "b", "c", "b"});
    // No match, so nothing changes and nothing is reported.
    collection.removeItem("z");
    EXPECT_EQ(collection.length(), 4);
    // Only the first "b" goes; the one at the end stays.
    collection.removeItem("b");
    EXPECT_EQ(listOf(collection), Json::parse(R"(["a", "c", "b"])"));

    EXPECT_EQ(collection.removeItemAt(-1), "b");
    EXPECT_EQ(collection.removeItemAt(5), nullptr);
    // Two elements are left, so index 2 is just past the end. Too high an index removes nothing,
    // whereas too low a one is raised to 0.
    EXPECT_EQ(collection.removeItemAt(2), nullptr);
    EXPECT_EQ(collection.removeItemAt(-10), "a");  // below minus the length: the first item
    EXPECT_EQ(listOf(collection), Json::parse(R"(["c"])"));

    collection.removeAll();
    EXPECT_EQ(collection.length(), 0);
    EXPECT_EQ(collection.removeItemAt(-1), nullptr);
}

TEST(Collection, ReadsByIndexOnlyWholeIndexesInsideTheList) {
    Loose collection(Loose::List{"a", "b"});
    EXPECT_EQ(collection.getItemAt(1), "b");
    // The index is a double, and a fraction is refused rather than cut down to 0.
    EXPECT_EQ(collection.getItemAt(0.5), nullptr);
    EXPECT_EQ(collection.getItemAt(2), nullptr);
    // Unlike removeItemAt, reading does not count a negative index from the end.
    EXPECT_EQ(collection.getItemAt(-1), nullptr);
    EXPECT_EQ(collection.getItemAt(std::nan("")), nullptr);
}

TEST(Collection, InsertsBeforeAnIndexCountedFromEitherEnd) {
    // A negative index is added to the length: -1 becomes 2, so "n" goes before "z". Results
    // outside the list are brought to the nearest end, as with -9 and 99, and a fraction is
    // dropped, so 1.7 acts as 1.
    const std::tuple<double, const char*> cases[] = {
        {0, R"(["n", "x", "y", "z"])"},   {1, R"(["x", "n", "y", "z"])"}, {-1, R"(["x", "y", "n", "z"])"},
        {-9, R"(["n", "x", "y", "z"])"},  {3, R"(["x", "y", "z", "n"])"}, {99, R"(["x", "y", "z", "n"])"},
        {1.7, R"(["x", "n", "y", "z"])"},
    };
    for (const auto& [index, expected] : cases) {
        Loose collection(Loose::List{"x", "y", "z"});
        EXPECT_EQ(collection.addItemAt("n", index), "n");
        EXPECT_EQ(listOf(collection), Json::parse(expected)) << "index " << index;
    }
}

TEST(Collection, SetItemIndexCountsInTheShortenedList) {
    Loose collection(Loose::List{"a", "b", "c", "d"});
    // The item is taken out before the index is applied: without "a" the list is b, c, d, and
    // index 2 there lies before "d".
    EXPECT_TRUE(collection.setItemIndex("a", 2));
    EXPECT_EQ(listOf(collection), Json::parse(R"(["b", "c", "a", "d"])"));
    EXPECT_TRUE(collection.setItemIndex("d", 0));
    EXPECT_EQ(listOf(collection), Json::parse(R"(["d", "b", "c", "a"])"));
    // An absent item also answers true and is not added, so the result does not tell whether
    // anything moved.
    EXPECT_TRUE(collection.setItemIndex("zz", 0));
    EXPECT_EQ(collection.length(), 4);
}

TEST(Collection, GetItemByKeyComparesLooselyAndStopsAtAnItemWithoutTheMember) {
    Loose collection(Loose::List{Json{{"id", "11"}}, Json{{"id", "12"}, {"name", "b"}}, Json{{"id", 13}}});
    EXPECT_EQ(collection.getItemByKey("id", 12), (Json{{"id", "12"}, {"name", "b"}}));
    EXPECT_EQ(collection.getItemByKey("id", "13"), (Json{{"id", 13}}));
    EXPECT_EQ(collection.getItemByKey("id", 14), nullptr);
    // The search ends at the first item lacking the member, although the second item would match.
    // Callers need the key on each item ahead of the one they want.
    EXPECT_EQ(collection.getItemByKey("name", "b"), nullptr);  // the first item has no name

    // A null element ends the search in the same way.
    Loose withNone(Loose::List{nullptr, Json{{"id", 1}}});
    EXPECT_EQ(withNone.getItemByKey("id", 1), nullptr);
}

TEST(Collection, LooseEquality) {
    // Texts are trimmed and read as numbers when compared with a number or a boolean, so an empty
    // text equals 0. "true" is no number, hence not equal to true. Null equals only null here. An
    // array meets a text in its joined form, "1,2", but two separate arrays differ even with equal
    // content, and NaN does not equal itself.
    const std::tuple<Json, Json, bool> cases[] = {
        {12, "12", true},
        {"12", 12.0, true},
        {" 12 ", 12, true},
        {"12a", 12, false},
        {true, 1, true},
        {false, "0", true},
        {true, "true", false},
        {nullptr, nullptr, true},
        {nullptr, 0, false},
        {"", 0, true},
        {Json::array({1, 2}), "1,2", true},
        {Json::array({1, 2}), Json::array({1, 2}), false},
        {std::nan(""), std::nan(""), false},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(looseEquals(a, b), equal) << a.dump() << " == " << b.dump();
        // Repeats the row with its sides swapped, since the order of the operands must not matter.
        EXPECT_EQ(looseEquals(b, a), equal) << b.dump() << " == " << a.dump();
    }
}

TEST(Collection, RecordsAreFoundByTheMembersTheyWereBuiltFromAndComparedByIdentity) {
    using Records = Collection<std::shared_ptr<PrizeDTO>>;
    auto first = makeDTO<PrizeDTO>(Json{{"id", 7}});
    auto twin = makeDTO<PrizeDTO>(Json{{"id", 7}});
    Records records;
    records.addItem(first);
    EXPECT_EQ(records.getItemByKey("id", "7"), first);
    // The twin has the same content but is another object, and records are compared by pointer.
    EXPECT_EQ(records.indexOf(twin), -1);
    EXPECT_EQ(records.indexOf(first), 0);
    // A record joins as its class name, not its content.
    EXPECT_EQ(records.join(), "[object PrizeDTO]");
    EXPECT_EQ(records.getItemAt(3), nullptr);
}

TEST(Collection, IndexOfIsStrictAndCountsNegativeStartsFromTheEnd) {
    Loose collection(Loose::List{1, "1", 2, 1, 1.0});
    EXPECT_EQ(collection.indexOf("1"), 1);
    EXPECT_EQ(collection.indexOf(1), 0);
    EXPECT_EQ(collection.indexOf(1, 1), 3);
    // The start -1 becomes index 4. The element there is 1.0, which counts as equal to 1:
    // strictness separates text from number, not whole from floating-point numbers.
    EXPECT_EQ(collection.indexOf(1, -1), 4);
    EXPECT_EQ(collection.indexOf(3), -1);
    EXPECT_EQ(collection.getItemIndex(2), 2);
    EXPECT_EQ(collection.lastIndexOf(1), 4);
    // Searches backwards from index 2, passing 2 and "1" before reaching the number at 0.
    EXPECT_EQ(collection.lastIndexOf(1, 2), 0);
    EXPECT_EQ(collection.lastIndexOf(1, -3), 0);
    // -9 stays below 0 even after adding the length of 5, so there is nothing to search.
    EXPECT_EQ(collection.lastIndexOf(1, -9), -1);
}

TEST(Collection, SpliceAndUnshiftInsertEachValueInTheOrderGiven) {
    Loose pair(Loose::List{"x", "y"});
    // With a delete count of 0 nothing is removed, and the answer, which holds the removed
    // elements, is empty.
    EXPECT_TRUE(pair.splice(1, 0, "a", "b").empty());
    EXPECT_EQ(listOf(pair), Json::parse(R"(["x", "a", "b", "y"])"));

    // In a list of four, -3 means index 1. "a" and "b" come out, and the array goes in whole as
    // one element.
    EXPECT_EQ(Json(pair.splice(-3, 2, Json::array({9}))), Json::parse(R"(["a", "b"])"));
    EXPECT_EQ(listOf(pair), Json::parse(R"(["x", [9], "y"])"));
    // Start 7 is lowered to the length, 3, so nothing can be removed and "end" is appended.
    EXPECT_EQ(Json(pair.splice(7, 5, "end")), Json::array());
    // A start far below zero is raised to 0, so "x" is removed.
    EXPECT_EQ(Json(pair.splice(-20, 1)), Json::parse(R"(["x"])"));
    EXPECT_EQ(listOf(pair), Json::parse(R"([[9], "y", "end"])"));

    Loose single(Loose::List{"x"});
    EXPECT_EQ(single.unshift("a", "b"), 3u);
    EXPECT_EQ(listOf(single), Json::parse(R"(["a", "b", "x"])"));
}

TEST(Collection, SliceCountsNegativeBoundsFromTheEnd) {
    Loose collection(Loose::List{0, 1, 2, 3, 4});
    EXPECT_EQ(Json(collection.slice()), Json::parse("[0, 1, 2, 3, 4]"));
    EXPECT_EQ(Json(collection.slice(1, 3)), Json::parse("[1, 2]"));
    EXPECT_EQ(Json(collection.slice(-2)), Json::parse("[3, 4]"));
    // The end is exclusive: -1 becomes 4, and elements 1 to 3 are returned.
    EXPECT_EQ(Json(collection.slice(1, -1)), Json::parse("[1, 2, 3]"));
    // A start beyond the end gives an empty list; the bounds are not swapped.
    EXPECT_EQ(Json(collection.slice(3, 1)), Json::array());
}

TEST(Collection, EndsAndOrder) {
    Loose collection(Loose::List{1, 2, 3});
    EXPECT_EQ(collection.pop(), 3);
    EXPECT_EQ(collection.shift(), 1);
    EXPECT_EQ(collection.pop(), 2);
    // An empty list answers null. A loose list may also hold null as an element, so only the
    // length tells the two cases apart.
    EXPECT_EQ(collection.pop(), nullptr);
    EXPECT_EQ(collection.shift(), nullptr);

    Loose mixed(Loose::List{"a", nullptr, 2.5, true, Json::array({1, 2})});
    EXPECT_EQ(mixed.join(), "a,,2.5,true,1,2");
    // Null joins as empty text, and the separator given applies to the outer list only: the nested
    // array keeps its comma.
    EXPECT_EQ(mixed.join(" | "), "a |  | 2.5 | true | 1,2");
    const auto list = mixed.items();
    // Reverses the held vector itself and returns the same pointer, so the earlier list shows the
    // new order.
    EXPECT_EQ(mixed.reverse(), list);
    EXPECT_EQ(list->front(), Json::array({1, 2}));
}

TEST(Collection, TestFunctionsSeeItemIndexAndList) {
    Loose collection(Loose::List{5, 6, 7});
    std::vector<qint32> seen;
    // Functions may take the item alone, item and index, or all three arguments, as the calls
    // below show.
    collection.forEach([&](const Json& item, qint32 index, const Loose::List& list) {
        EXPECT_EQ(list.size(), 3u);
        // Packs index and item into one number, so a single comparison checks both: item 6 at
        // index 1 gives 106.
        seen.push_back(index * 100 + item.get<qint32>());
    });
    EXPECT_EQ(seen, (std::vector<qint32>{5, 106, 207}));

    EXPECT_TRUE(collection.every([](const Json& item) { return item.get<int>() > 4; }));
    EXPECT_FALSE(collection.every([](const Json&, qint32 index) { return index < 2; }));
    EXPECT_TRUE(collection.some([](const Json& item) { return item == 7; }));
    EXPECT_FALSE(collection.some([](const Json& item) { return item == 8; }));
    EXPECT_EQ(Json(collection.filter([](const Json&, qint32 index) { return index != 1; })), Json::parse("[5, 7]"));
    // The results may have another type than the items: 5 + 0, 6 + 1 and 7 + 2 become texts.
    EXPECT_EQ(collection.map([](const Json& item, qint32 index) { return QString::number(item.get<int>() + index); }),
              (std::vector<QString>{"5", "7", "9"}));
}

TEST(Collection, AFunctionThatGrowsTheListWalksTheListOfTheMoment) {
    Loose collection(Loose::List{1, 2});
    qint32 calls = 0;
    collection.forEach([&](const Json& item) {
        ++calls;
        // Two calls each append one item, so the collection ends with 2 + 2 elements. The walk
        // stays at two steps because the vector it reads does not grow.
        collection.addItem(item);  // a new list each time; the walk goes on over the old one
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(collection.length(), 4);
}

TEST(Collection, SortsByTextFormUnlessToldOtherwise) {
    // By default numbers are compared as text, so 10 comes before 9, and capitals sort before
    // small letters.
    const std::tuple<quint32, const char*> cases[] = {
        {0, R"([1, 10, 9, "B", "a", "b"])"},
        {SortOptions::Descending, R"(["b", "a", "B", 9, 10, 1])"},
        {SortOptions::CaseInsensitive, R"([1, 10, 9, "a", "b", "B"])"},  // equal texts keep their order
    };
    for (const auto& [options, expected] : cases) {
        Loose collection(Loose::List{10, "b", 9, "B", 1, "a"});
        const SortResult<Json> result = collection.sort(options);
        EXPECT_EQ(result.list, collection.items());
        EXPECT_EQ(listOf(collection), Json::parse(expected)) << "options " << options;
    }

    Loose numbers(Loose::List{10, 9, "8", 100});
    // Compares by numeric value but leaves the elements as they are: "8" goes first and remains a
    // text.
    numbers.sort(SortOptions::Numeric);
    EXPECT_EQ(listOf(numbers), Json::parse(R"([ "8", 9, 10, 100])"));
    // The sign of the answer decides the order; subtracting a from b puts larger numbers first.
    numbers.sort([](const Json& a, const Json& b) { return loose::toNumber(b) - loose::toNumber(a); });
    EXPECT_EQ(listOf(numbers), Json::parse(R"([100, 10, 9, "8"])"));
}

TEST(Collection, UniqueAndIndexedSortsLeaveTheListAsItWas) {
    Loose collection(Loose::List{"c", "a", "b"});
    const SortResult<Json> indexed = collection.sort(SortOptions::ReturnIndexedArray);
    // Each entry is an old position: "a" was at 1, "b" at 2 and "c" at 0. The list pointer in the
    // result is null because nothing was reordered.
    EXPECT_EQ(indexed.indices, (std::vector<qint32>{1, 2, 0}));
    EXPECT_EQ(indexed.list, nullptr);
    EXPECT_EQ(listOf(collection), Json::parse(R"(["c", "a", "b"])"));

    // With no two elements alike, a unique sort goes through and reorders the list.
    EXPECT_FALSE(collection.sort(SortOptions::UniqueSort).abandoned);
    EXPECT_EQ(listOf(collection), Json::parse(R"(["a", "b", "c"])"));

    Loose twins(Loose::List{"b", "A", "a"});
    // Ignoring case, "A" equals "a", so the sort is given up and even "b" stays in front.
    const SortResult<Json> given = twins.sort(SortOptions::UniqueSort | SortOptions::CaseInsensitive);
    EXPECT_TRUE(given.abandoned);
    EXPECT_EQ(listOf(twins), Json::parse(R"(["b", "A", "a"])"));
}

TEST(Collection, SortOnComparesNamedMembersInTurn) {
    const Json alice{{"name", "alice"}, {"level", 10}};
    const Json bob{{"name", "Bob"}, {"level", 9}};
    const Json carol{{"name", "carol"}, {"level", 10}};
    // The sorts below run one after another on this list, and equal players keep the order left by
    // the step before.
    Loose players(Loose::List{carol, bob, alice});

    players.sortOn("level");  // as text: "10" before "9"
    EXPECT_EQ(listOf(players), Json::array({carol, alice, bob}));
    players.sortOn("level", SortOptions::Numeric | SortOptions::Descending);
    EXPECT_EQ(listOf(players), Json::array({carol, alice, bob}));
    // Level 9 puts Bob first. Numeric applies to the names too, and these are not numbers, so
    // Carol stays ahead of Alice.
    players.sortOn(QStringList{"level", "name"}, SortOptions::Numeric);  // names as numbers: all alike
    EXPECT_EQ(listOf(players), Json::array({bob, carol, alice}));
    players.sortOn("name");
    EXPECT_EQ(listOf(players), Json::array({bob, alice, carol}));
    players.sortOn("name", SortOptions::CaseInsensitive);
    EXPECT_EQ(listOf(players), Json::array({alice, bob, carol}));
    // The list is now Alice, Bob, Carol. Without CaseInsensitive the capital in "Bob" sorts first,
    // so old position 1 leads.
    EXPECT_EQ(players.sortOn("name", SortOptions::ReturnIndexedArray).indices, (std::vector<qint32>{1, 0, 2}));
}

TEST(Collection, CursorIsMadeOnceOverTheListOfTheMoment) {
    Loose collection(Loose::List{"a"});
    const auto cursor = collection.cursor();
    // A second call returns the same cursor, so its position is shared by everyone who asks for
    // it.
    EXPECT_EQ(collection.cursor(), cursor);
    collection.addItem("b");
    EXPECT_EQ(cursor->source->size(), 1u);  // addItem replaced the list under it

    cursor->moveNext();
    // The insert goes into the old list at index 0, ahead of "a"; the collection's current list
    // does not receive it.
    cursor->insert("z");
    EXPECT_EQ(cursor->current(), "z");
}
