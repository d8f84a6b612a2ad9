/*
 * Steps a cursor over a shared list of JSON values and checks where it stands after each call.
 * Besides item indexes, currentIndex can hold two marks, BeforeFirst and AfterLast; moveNext and
 * movePrevious answer true when they land on an item. nextObject and previousObject look at a
 * neighbour without moving, while insert and remove edit the very list the test handed over.
 */
#include "core/models/Cursor.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
using LooseCursor = Cursor<Json>;
using Bookmark = LooseCursor::Bookmark;

// Returns a shared pointer so that a test can keep the list and see the edits the cursor makes to
// it.
std::shared_ptr<std::vector<Json>> listOf(std::initializer_list<Json> items) {
    return std::make_shared<std::vector<Json>>(items);
}
}  // namespace

TEST(CollectionCursor, AnEmptyListIsBothBeforeTheFirstAndAfterTheLastItem) {
    LooseCursor cursor(listOf({}));
    EXPECT_TRUE(cursor.beforeFirst());
    EXPECT_TRUE(cursor.afterLast());
    EXPECT_EQ(cursor.current(), nullptr);
    EXPECT_EQ(cursor.nextObject(), nullptr);
    // A failed move still changes the index: with no items it jumps from one mark straight to the
    // other.
    EXPECT_FALSE(cursor.moveNext());
    EXPECT_EQ(cursor.currentIndex, LooseCursor::AfterLast);
    EXPECT_FALSE(cursor.movePrevious());
    EXPECT_EQ(cursor.currentIndex, LooseCursor::BeforeFirst);

    // The offset defaults to 0, and index 0 is already past the end of an empty list.
    cursor.seek(Bookmark::First);
    EXPECT_EQ(cursor.currentIndex, LooseCursor::AfterLast);
}

TEST(CollectionCursor, WalksForwardOffTheEndAndBackOffTheStart) {
    LooseCursor cursor(listOf({"a", "b"}));
    EXPECT_EQ(cursor.currentIndex, LooseCursor::BeforeFirst);
    EXPECT_EQ(cursor.nextObject(), "a");
    EXPECT_EQ(cursor.previousObject(), nullptr);

    EXPECT_TRUE(cursor.moveNext());
    EXPECT_EQ(cursor.current(), "a");
    EXPECT_EQ(cursor.previousObject(), nullptr);
    EXPECT_EQ(cursor.nextObject(), "b");
    EXPECT_TRUE(cursor.moveNext());
    EXPECT_EQ(cursor.nextObject(), nullptr);
    EXPECT_FALSE(cursor.moveNext());
    EXPECT_TRUE(cursor.afterLast());
    EXPECT_EQ(cursor.previousObject(), "b");
    EXPECT_FALSE(cursor.moveNext());  // already after the last

    EXPECT_TRUE(cursor.movePrevious());
    EXPECT_EQ(cursor.currentIndex, 1);
    EXPECT_TRUE(cursor.movePrevious());
    EXPECT_FALSE(cursor.movePrevious());
    EXPECT_TRUE(cursor.beforeFirst());
    EXPECT_FALSE(cursor.movePrevious());
}

TEST(CollectionCursor, MoveFirstAndMoveLastStandOutsideTheItems) {
    LooseCursor cursor(listOf({"a", "b"}));
    cursor.moveFirst();
    EXPECT_TRUE(cursor.moveNext());
    EXPECT_EQ(cursor.currentIndex, 0);

    // moveLast sets the index to the list size, here 2, so one movePrevious reaches "b" at 1.
    cursor.moveLast();
    EXPECT_EQ(cursor.currentIndex, 2);  // just past the last item, not the after-last mark
    EXPECT_EQ(cursor.current(), nullptr);
    EXPECT_FALSE(cursor.afterLast());
    EXPECT_EQ(cursor.previousObject(), "b");
    EXPECT_TRUE(cursor.movePrevious());
    EXPECT_EQ(cursor.currentIndex, 1);

    cursor.moveLast();
    EXPECT_FALSE(cursor.moveNext());
    EXPECT_TRUE(cursor.afterLast());
}

TEST(CollectionCursor, InsertGoesInAtTheCursorOrAtTheEndOffTheItems) {
    auto list = listOf({"a", "b"});
    LooseCursor cursor(list);
    cursor.insert("end");  // before the first item: appended
    EXPECT_EQ(Json(*list), Json::parse(R"(["a", "b", "end"])"));

    // The append left the cursor before the first item, so two moves bring it to index 1. The
    // insert there pushes "b" to index 2.
    cursor.moveNext();
    cursor.moveNext();
    cursor.insert("mid");
    EXPECT_EQ(Json(*list), Json::parse(R"(["a", "mid", "b", "end"])"));
    EXPECT_EQ(cursor.current(), "mid");

    cursor.moveLast();
    cursor.insert("last");
    EXPECT_EQ(cursor.current(), "last");
    EXPECT_EQ(list->back(), "last");
}

TEST(CollectionCursor, RemoveKeepsTheIndexWhichNamesTheFollowingItem) {
    auto list = listOf({"a", "b", "c"});
    LooseCursor cursor(list);
    EXPECT_EQ(cursor.remove(), nullptr);
    cursor.moveNext();
    cursor.moveNext();
    EXPECT_EQ(cursor.remove(), "b");
    EXPECT_EQ(cursor.current(), "c");
    EXPECT_EQ(cursor.remove(), "c");
    EXPECT_EQ(cursor.currentIndex, 1);  // now just past the last item
    EXPECT_EQ(cursor.remove(), nullptr);
    EXPECT_EQ(Json(*list), Json::parse(R"(["a"])"));
}

TEST(CollectionCursor, SeekCountsFromTheBookmark) {
    // Bookmark::Last counts from the last item, index 2, unlike moveLast. The Current rows
    // starting at a mark fit a plain sum with BeforeFirst as -1 and AfterLast as -2: -2 + 3 gives
    // 1, and -2 + 0 stays negative, hence BeforeFirst.
    const std::tuple<Bookmark, qint32, qint32, qint32> cases[] = {
        // bookmark, index before, offset, index after
        {Bookmark::First, 2, 0, 0},
        {Bookmark::First, 0, 2, 2},
        {Bookmark::First, 0, 3, LooseCursor::AfterLast},
        {Bookmark::First, 0, -1, LooseCursor::BeforeFirst},
        {Bookmark::Last, 0, 0, 2},
        {Bookmark::Last, 0, -2, 0},
        {Bookmark::Last, 0, 1, LooseCursor::AfterLast},
        {Bookmark::Current, 1, 1, 2},
        {Bookmark::Current, LooseCursor::BeforeFirst, 1, 0},
        {Bookmark::Current, LooseCursor::AfterLast, 0, LooseCursor::BeforeFirst},
        {Bookmark::Current, LooseCursor::AfterLast, 3, 1},
    };
    for (const auto& [bookmark, before, offset, after] : cases) {
        LooseCursor cursor(listOf({"a", "b", "c"}));
        // Written directly, so that a row can start at either mark without depending on the move
        // calls.
        cursor.currentIndex = before;
        cursor.seek(bookmark, offset);
        EXPECT_EQ(cursor.currentIndex, after) << "from " << before << " by " << offset;
    }
}
