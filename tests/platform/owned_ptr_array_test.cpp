// owned_ptr_array_test.cpp - OWNED_PTRARRAY deletes what leaves it, hands
// over what is released, reads null outside its range and sorts stably.
#include "platform/owned_ptr_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Collects ids in the order the records are destroyed. It is shared by the whole file, so a test
// that checks it clears it first.
std::vector<int> deleted_ids;

struct RECORD {
    explicit RECORD(int record_id, int record_key = 0) : id(record_id), key(record_key) {}
    virtual ~RECORD() { deleted_ids.push_back(id); }
    int id;
    int key;
};

struct DERIVED_RECORD : RECORD {
    DERIVED_RECORD(int record_id, std::string *note) : RECORD(record_id), goodbye(note) {}
    // Runs only if the delete goes through the virtual destructor. The string belongs to the test
    // and must outlive the record.
    ~DERIVED_RECORD() override { *goodbye = "derived gone"; }
    std::string *goodbye;
};

std::vector<int> ids(const OWNED_PTRARRAY<RECORD> &array)
{
    std::vector<int> seen;
    // A null element shows as -1, which no record here uses as its id.
    for (int32_t i = 0; i < array.count(); ++i)
        seen.push_back(array.get(i) ? array.get(i)->id : -1);
    return seen;
}

void fill(OWNED_PTRARRAY<RECORD> *array, int count)
{
    // Ids start at 0 on every call, whatever the array already holds. A failed ASSERT leaves only
    // this function, not the test that called it.
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(array->add(std::make_unique<RECORD>(i)));
}

}   // namespace

TEST(OwnedPtrArray, DeletesOnRemoveClearAndDestruction)
{
    deleted_ids.clear();
    {
        OWNED_PTRARRAY<RECORD> array;
        fill(&array, 5);
        EXPECT_TRUE(array.remove(1));
        EXPECT_EQ(deleted_ids, std::vector<int>{1});
        EXPECT_EQ(ids(array), (std::vector<int>{0, 2, 3, 4}));
        // Four elements remain, so index 4 is the first one out of range.
        EXPECT_FALSE(array.remove(4));
        EXPECT_FALSE(array.remove(-1));

        array.clear_elements();
        // The 1 comes from the earlier remove; the others follow in index order.
        EXPECT_EQ(deleted_ids, (std::vector<int>{1, 0, 2, 3, 4}));
        EXPECT_EQ(array.count(), 0);
        EXPECT_EQ(array.capacity(), 10);   // the block stays

        fill(&array, 2);
        // Unlike clear_elements(), this gives up the block too. The deletions now total 5 + 2 = 7.
        array.clear();
        EXPECT_EQ(array.capacity(), 0);
        EXPECT_EQ(deleted_ids.size(), 7u);

        ASSERT_TRUE(array.add(std::make_unique<RECORD>(9)));
        // The null takes a slot but has nothing to delete, so destruction adds only record 9, the
        // eighth id.
        ASSERT_TRUE(array.add(nullptr));   // a kept slot
    }
    EXPECT_EQ(deleted_ids.back(), 9);
    EXPECT_EQ(deleted_ids.size(), 8u);
}

TEST(OwnedPtrArray, DeletesThroughTheVirtualDestructor)
{
    std::string note;
    {
        OWNED_PTRARRAY<RECORD> array;
        ASSERT_TRUE(array.add(std::make_unique<DERIVED_RECORD>(1, &note)));
    }
    EXPECT_EQ(note, "derived gone");
}

TEST(OwnedPtrArray, ReleaseHandsTheElementOver)
{
    deleted_ids.clear();
    OWNED_PTRARRAY<RECORD> array;
    fill(&array, 3);
    // The gap closes as it does for remove(), but the caller now owns the record, so no deletion
    // is logged.
    std::unique_ptr<RECORD> taken = array.release(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->id, 1);
    EXPECT_TRUE(deleted_ids.empty());
    EXPECT_EQ(ids(array), (std::vector<int>{0, 2}));
    EXPECT_EQ(array.release(2), nullptr);
    EXPECT_EQ(array.release(-1), nullptr);
    EXPECT_EQ(array.count(), 2);
    array.clear();
    EXPECT_EQ(deleted_ids, (std::vector<int>{0, 2}));   // the released one lives on
    EXPECT_EQ(taken->id, 1);
}

TEST(OwnedPtrArray, GetIsNullOutsideTheRange)
{
    OWNED_PTRARRAY<RECORD> array;
    EXPECT_EQ(array.get(0), nullptr);
    fill(&array, 3);
    EXPECT_EQ(array.get(-1), nullptr);
    EXPECT_EQ(array.get(3), nullptr);
    ASSERT_NE(array.get(2), nullptr);
    EXPECT_EQ(array.get(2)->id, 2);
}

TEST(OwnedPtrArray, ReserveGrowsOnlyAndKeepsTheElements)
{
    OWNED_PTRARRAY<RECORD> array(10, 0);
    fill(&array, 3);
    EXPECT_EQ(array.capacity(), 10);
    EXPECT_TRUE(array.reserve(500));
    EXPECT_EQ(array.capacity(), 500);
    EXPECT_TRUE(array.reserve(20));   // never shrinks
    EXPECT_EQ(array.capacity(), 500);
    EXPECT_EQ(ids(array), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(array.get(3), nullptr);
    // 3 + 497 fills the reserved 500 slots exactly, so the block must not grow.
    fill(&array, 497);
    EXPECT_EQ(array.capacity(), 500);
    array.clear_elements();
}

TEST(OwnedPtrArray, InsertPlacesAtAnyIndexAndRefusesOthers)
{
    deleted_ids.clear();
    OWNED_PTRARRAY<RECORD> array;
    ASSERT_TRUE(array.insert(0, std::make_unique<RECORD>(1)));
    ASSERT_TRUE(array.insert(0, std::make_unique<RECORD>(0)));
    // An index equal to the count appends; the next insert at 2 pushes this record up to 3.
    ASSERT_TRUE(array.insert(2, std::make_unique<RECORD>(3)));   // at the end
    ASSERT_TRUE(array.insert(2, std::make_unique<RECORD>(2)));
    EXPECT_EQ(ids(array), (std::vector<int>{0, 1, 2, 3}));

    // With four elements, 4 would be the last valid index. The refused record is destroyed, not
    // handed back.
    EXPECT_FALSE(array.insert(5, std::make_unique<RECORD>(50)));
    EXPECT_FALSE(array.insert(-1, std::make_unique<RECORD>(51)));
    EXPECT_EQ(deleted_ids, (std::vector<int>{50, 51}));   // refused ones are not leaked
    EXPECT_EQ(ids(array), (std::vector<int>{0, 1, 2, 3}));
}

// A move leaves the order its neighbours' swaps would, at either end and
// within; out of range it changes nothing.
TEST(OwnedPtrArray, MoveShiftsTheElementsBetween)
{
    struct MOVE_CASE {
        int32_t from;
        int32_t to;
        std::vector<int> order;
    };
    // The target is the element's final index: moving 3 to 1 takes it out of 0 1 2 3 4 and shifts
    // 1 and 2 up, giving 0 3 1 2 4.
    for (const MOVE_CASE &test : {MOVE_CASE{4, 0, {4, 0, 1, 2, 3}}, MOVE_CASE{0, 4, {1, 2, 3, 4, 0}},
                                  MOVE_CASE{3, 1, {0, 3, 1, 2, 4}}, MOVE_CASE{1, 2, {0, 2, 1, 3, 4}},
                                  MOVE_CASE{2, 2, {0, 1, 2, 3, 4}}}) {
        SCOPED_TRACE(testing::Message() << test.from << " to " << test.to);
        deleted_ids.clear();
        OWNED_PTRARRAY<RECORD> array;
        fill(&array, 5);
        const uint32_t revision = array.revision();
        EXPECT_TRUE(array.move(test.from, test.to));
        EXPECT_EQ(ids(array), test.order);
        // The revision changes only when the order does; moving 2 to 2 succeeds and leaves it as
        // it was.
        EXPECT_EQ(array.revision() != revision, test.from != test.to);
        EXPECT_TRUE(deleted_ids.empty());
    }
    OWNED_PTRARRAY<RECORD> array;
    fill(&array, 3);
    // Here a target equal to the count is refused, although insert() accepts that index.
    for (const auto &[from, to] : {std::pair{3, 0}, std::pair{0, 3}, std::pair{-1, 1}, std::pair{1, -1}})
        EXPECT_FALSE(array.move(from, to));
    EXPECT_EQ(ids(array), (std::vector<int>{0, 1, 2}));
}

TEST(OwnedPtrArray, SortIsStableAndTakesNullElements)
{
    OWNED_PTRARRAY<RECORD> array;
    const int keys[] = {2, 1, 2, 0, 1, 2};
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(array.add(std::make_unique<RECORD>(i, keys[i])));
    ASSERT_TRUE(array.insert(3, nullptr));

    // Missing elements compare equal to everything, as missing keys do.
    array.sort([](const RECORD *a, const RECORD *b) {
        if (!a || !b)
            return 0;
        return a->key - b->key;
    });
    // A null that equals everything makes the comparison inconsistent: 2 equals null and null
    // equals 1, yet 2 is greater than 1. So only the number of elements is checked, not their
    // order.
    const std::vector<int> sorted = ids(array);
    std::vector<int> without_null;
    for (int id : sorted)
        if (id >= 0)
            without_null.push_back(id);
    EXPECT_EQ(sorted.size(), 7u);
    EXPECT_EQ(without_null.size(), 6u);

    // Without the null element the order is fully determined.
    array.remove(static_cast<int32_t>(std::find(sorted.begin(), sorted.end(), -1) - sorted.begin()));
    array.sort([](const RECORD *a, const RECORD *b) { return a->key - b->key; });
    // Key 0 belongs to id 3, key 1 to ids 1 and 4, key 2 to ids 0, 2 and 5; equal keys keep their
    // earlier order.
    EXPECT_EQ(ids(array), (std::vector<int>{3, 1, 4, 0, 2, 5}));
    // The descending order is not the ascending one reversed, which would begin 5, 2, 0: within a
    // key the ids still stand as before.
    array.sort([](const RECORD *a, const RECORD *b) { return b->key - a->key; });
    EXPECT_EQ(ids(array), (std::vector<int>{0, 2, 5, 1, 4, 3}));
}
