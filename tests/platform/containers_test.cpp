// containers_test.cpp - PTRARRAY growth, limits and ownership; LLIST and
// PTRLLIST order, cursor rules and removal; INLINE_VECTOR past its room.
#include "platform/inline_vector.h"
#include "platform/linked_list.h"
#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Shared by the tests below, so each one that reads it clears it first.
std::vector<void *> deleted;
void record_delete(void *element) { deleted.push_back(element); }

int item[8];   // distinct addresses to store

// Walks with the list's own cursor and so moves it. A test that needs the cursor in a certain
// place must set it after this call. The payloads must be single characters.
std::string order(LLIST &list)
{
    std::string letters;
    list.start_at_first();
    while (const void *payload = list.next())
        letters += *static_cast<const char *>(payload);
    return letters;
}

// alive goes up and down with the objects, so a leak leaves it above zero and a double delete
// takes it below.
struct COUNTED {
    static int alive;
    COUNTED() { ++alive; }
    virtual ~COUNTED() { --alive; }
};
int COUNTED::alive = 0;

} // namespace

TEST(PtrArray, GrowsInStepsFromItsFirstBlock)
{
    // A new array has no block yet; the first add makes it.
    PTRARRAY array;
    EXPECT_EQ(array.capacity(), 0);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(array.add(&item[i % 8]));
    EXPECT_EQ(array.capacity(), 10);
    // Ten elements fill the first block exactly. The eleventh adds another ten slots, which gives
    // 20.
    ASSERT_TRUE(array.add(&item[0]));
    EXPECT_EQ(array.capacity(), 20);
    EXPECT_EQ(array.count(), 11);
    EXPECT_EQ(array.get(3), &item[3]);
    EXPECT_EQ(array.get(-1), nullptr);
    // Index 11 lies inside the block of 20 but past the 11 elements: the limit is the count, not
    // the capacity.
    EXPECT_EQ(array.get(11), nullptr);

    PTRARRAY stepped(5000, 3);   // grow step clamps to 1024
    ASSERT_TRUE(stepped.add(&item[0]));
    EXPECT_EQ(stepped.capacity(), 1024);
    // These 1024 adds make 1025 elements with the one above, one more than the block holds, so it
    // grows by one clamped step to 2048.
    for (int i = 1; i <= 1024; ++i)
        ASSERT_TRUE(stepped.add(&item[0]));
    EXPECT_EQ(stepped.capacity(), 2048);
}

TEST(PtrArray, AddAllAppendsAfterTheElementsInOrder)
{
    PTRARRAY array;
    ASSERT_TRUE(array.add(&item[7]));
    void *const more[] = {&item[0], &item[1], &item[2]};
    ASSERT_TRUE(array.add_all(more, 3));
    ASSERT_TRUE(array.add_all(more, 0));   // nothing to add is no failure
    ASSERT_TRUE(array.add(&item[3]));      // the usual growth goes on after it
    ASSERT_EQ(array.count(), 5);
    // Place 0 holds the element added first, and the later ones are shifted by one: place 4 must
    // hold item[3], the one added after the block.
    for (int32_t i = 0; i < array.count(); ++i)
        EXPECT_EQ(array.get(i), i == 0 ? &item[7] : &item[i - 1]) << i;
}

TEST(PtrArray, HoldsExactlyOnlyTheSameElementsInTheSameOrder)
{
    PTRARRAY array;
    void *const none[] = {nullptr};
    // Two empty lists are equal, whatever the pointer behind the zero count leads to.
    EXPECT_TRUE(array.holds_exactly(none, 0));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(array.add(&item[i]));
    void *const same[] = {&item[0], &item[1], &item[2]};
    void *const reordered[] = {&item[1], &item[0], &item[2]};
    void *const last_other[] = {&item[0], &item[1], &item[3]};
    // Agrees with the array in all of the array's three elements, so only the count can tell them
    // apart.
    void *const longer[] = {&item[0], &item[1], &item[2], &item[3]};
    EXPECT_TRUE(array.holds_exactly(same, 3));
    EXPECT_FALSE(array.holds_exactly(same, 2));   // a prefix is not the list
    EXPECT_FALSE(array.holds_exactly(reordered, 3));
    EXPECT_FALSE(array.holds_exactly(last_other, 3));
    EXPECT_FALSE(array.holds_exactly(longer, 4));
    array.clear_elements();
    // clear_elements keeps the block, so the count alone has to decide that nothing is held.
    EXPECT_TRUE(array.holds_exactly(same, 0));
    EXPECT_FALSE(array.holds_exactly(same, 3));
}

// A prefetch of a list's last slots asks for the bytes that hold them,
// wherever growth has moved the block.
TEST(PtrArray, ASlotsAddressHoldsItsElementAcrossGrowth)
{
    // The small step makes twelve adds outgrow the block more than once.
    PTRARRAY array(3, 2);
    for (int added = 1; added <= 12; ++added) {
        ASSERT_TRUE(array.add(&item[added % 8]));
        // The address is asked for again after each add, because growth may move the block and
        // leave an older address pointing at freed memory.
        for (int32_t i = 0; i < array.count(); ++i)
            EXPECT_EQ(*static_cast<void *const *>(array.slot_address(i)), array.get(i)) << added << " " << i;
    }
}

TEST(PtrArray, InitialSizeLimitsWidenAtStartUp)
{
    // The first block would have 100000 slots but is held to the usual upper limit of 1024.
    PTRARRAY before(0, 100000);
    ASSERT_TRUE(before.add(&item[0]));
    EXPECT_EQ(before.capacity(), 1024);

    // The limits apply to all arrays in the process. The last line of this test sets them back to
    // 0 and 1024; otherwise tests that run later would get other block sizes.
    set_ptrarray_initial_size_limits(PTRARRAY_STARTUP_MIN_INITIAL_SIZE, PTRARRAY_STARTUP_MAX_INITIAL_SIZE);
    PTRARRAY after(0, 100000);
    ASSERT_TRUE(after.add(&item[0]));
    EXPECT_EQ(after.capacity(), 32767);
    PTRARRAY later;
    // The setter obeys the same limit as the constructor: 40000 becomes 32767.
    later.set_initial_size(40000);
    ASSERT_TRUE(later.add(&item[0]));
    EXPECT_EQ(later.capacity(), 32767);
    set_ptrarray_initial_size_limits(0, 1024);
}

TEST(PtrArray, DeleteCallbackOwnsElements)
{
    deleted.clear();
    {
        PTRARRAY array;
        array.set_delete_callback(record_delete);
        for (int i = 0; i < 4; ++i)
            array.add(&item[i]);
        // Removing hands the element to the callback and moves the others down, so item[1] is now
        // at place 0.
        EXPECT_TRUE(array.remove(0));
        EXPECT_EQ(deleted, (std::vector<void *>{&item[0]}));
        EXPECT_EQ(array.get(0), &item[1]);
        EXPECT_EQ(array.count(), 3);
        EXPECT_FALSE(array.remove(3));
        // The array now holds items 1, 2 and 3, so index 1 is item[2]. As it stays in the array,
        // the callback gets it a second time when the elements are cleared.
        array.delete_element(1);   // hands it over but keeps it
        EXPECT_EQ(array.count(), 3);
        array.clear_elements();
        EXPECT_EQ(array.count(), 0);
        // Clearing the elements keeps the block for reuse.
        EXPECT_EQ(array.capacity(), 10);
        array.add(&item[5]);
    }
    // In order: item[0] from remove, item[2] from delete_element, items 1, 2 and 3 from
    // clear_elements, and item[5] from the destructor at the end of the block.
    EXPECT_EQ(deleted, (std::vector<void *>{&item[0], &item[2], &item[1], &item[2], &item[3], &item[5]}));

    // With no callback set the array does not own its elements, and removing one just forgets it.
    PTRARRAY unowned;
    unowned.add(&item[0]);
    deleted.clear();
    EXPECT_TRUE(unowned.remove(0));
    EXPECT_TRUE(deleted.empty());
}

TEST(PtrArray, TheOwningArrayUsesVirtualDestructors)
{
    OWNED_PTRARRAY<COUNTED> array;
    array.add(std::make_unique<COUNTED>());
    // A null is a valid element: it takes a place but adds no object, so two objects are alive for
    // three elements.
    array.add(nullptr);
    array.add(std::make_unique<COUNTED>());
    EXPECT_EQ(COUNTED::alive, 2);
    array.clear();
    EXPECT_EQ(COUNTED::alive, 0);
    EXPECT_EQ(array.count(), 0);
    // Unlike clear_elements on the plain array, clear here gives the block back too.
    EXPECT_EQ(array.capacity(), 0);
}

TEST(PtrArray, SortIsStable)
{
    struct PAIR {
        int key;
        int order;
    };
    // order is the place in the input, so it shows whether equal keys have changed places.
    PAIR pairs[] = {{2, 0}, {1, 1}, {2, 2}, {0, 3}, {1, 4}, {2, 5}};
    PTRARRAY array;
    for (PAIR &pair : pairs)
        array.add(&pair);
    array.sort([](const void *a, const void *b, intptr_t descending) -> int16_t {
        const int left = static_cast<const PAIR *>(a)->key;
        const int right = static_cast<const PAIR *>(b)->key;
        const int order = left < right ? -1 : (left > right ? 1 : 0);
        return static_cast<int16_t>(descending ? -order : order);
    }, 0);
    std::vector<int> seen;
    for (int i = 0; i < array.count(); ++i)
        seen.push_back(array.get_as<PAIR>(i)->order);
    // Key 0 comes from place 3, key 1 from places 1 and 4, and key 2 from places 0, 2 and 5.
    // Within each key the places rise.
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 4, 0, 2, 5}));
}

// Short lists are sorted in place, longer ones by the library: on both
// sides of the limit, with many equal keys either way round, the order is
// the library's stable order.
TEST(PtrArray, SortOfEveryLengthGivesTheStableOrder)
{
    struct PAIR {
        int key;
        int order;
    };
    const auto compare = [](const void *a, const void *b, intptr_t descending) -> int16_t {
        const int left = static_cast<const PAIR *>(a)->key;
        const int right = static_cast<const PAIR *>(b)->key;
        const int order = left < right ? -1 : (left > right ? 1 : 0);
        // Turning the sign leaves 0 as it is, so equal keys keep their input order in a descending
        // sort as well.
        return static_cast<int16_t>(descending ? -order : order);
    };
    // A fixed start gives the same lists on every run, so a failure can be repeated.
    uint32_t state = 2026;
    for (int length = 2; length <= 40; ++length) {
        for (const intptr_t descending : {0, 1}) {
            std::vector<PAIR> pairs;
            for (int i = 0; i < length; ++i) {
                // The unsigned product wraps round, which is well defined. The key comes from the
                // upper bits, since the low bits of such a generator repeat after few steps. Five
                // keys over up to 40 elements give many ties.
                state = state * 1103515245u + 12345u;
                pairs.push_back({static_cast<int>((state >> 16) % 5), i});
            }
            PTRARRAY array;
            // The addresses are taken only when the vector is complete; a later push_back could
            // move the pairs and leave the array with stale pointers.
            for (PAIR &pair : pairs)
                array.add(&pair);
            array.sort(compare, descending);
            std::vector<PAIR *> expected;
            for (PAIR &pair : pairs)
                expected.push_back(&pair);
            std::stable_sort(expected.begin(), expected.end(), [&](const PAIR *a, const PAIR *b) {
                return compare(a, b, descending) < 0;
            });
            ASSERT_EQ(array.count(), length);
            // Compares addresses, not keys, so two equal keys in the wrong order are found too.
            for (int i = 0; i < length; ++i)
                ASSERT_EQ(array.get_as<PAIR>(i), expected[static_cast<size_t>(i)])
                    << "length " << length << ", descending " << descending << ", place " << i;
        }
    }
}

TEST(LinkedList, InsertGoesBeforeCursorOrAtTheEnd)
{
    LLIST list;
    for (char c : {'A', 'B', 'C'})
        ASSERT_TRUE(list.insert(&c, 1));   // copies, so c may change
    EXPECT_EQ(order(list), "ABC");
    list.cursor = list.first->next;   // on B
    const char x = 'X';
    ASSERT_TRUE(list.insert(&x, 1));
    // The new node went in before B, which makes B the third node. The cursor stays on B and does
    // not move to the new node.
    EXPECT_EQ(list.cursor, list.first->next->next);
    EXPECT_EQ(*static_cast<char *>(list.cursor->payload), 'B');
    list.cursor = list.first;
    const char y = 'Y';
    list.insert(&y, 1);
    // With no cursor an insert goes to the end.
    list.cursor = nullptr;
    const char z = 'Z';
    list.insert(&z, 1);
    // The steps are ABC, AXBC, YAXBC and YAXBCZ.
    EXPECT_EQ(order(list), "YAXBCZ");
    EXPECT_EQ(list.count, 6);

    std::string backwards;
    // Walks the previous links, which the forward walk never uses, so an insert that set only one
    // direction would show here.
    list.start_at_last();
    while (const void *payload = list.previous())
        backwards += *static_cast<const char *>(payload);
    EXPECT_EQ(backwards, "ZCBXAY");
}

TEST(LinkedList, RemovalDuringTraversalAndUnderCursor)
{
    LLIST list;
    for (char c : {'A', 'B', 'C', 'D'})
        list.insert(&c, 1);
    list.start_at_first();
    LLIST_NODE *node = nullptr;
    // next moves the cursor past the node before it returns it. Removing that node therefore
    // leaves the walk intact, while removing the one under the cursor would end it.
    while (const void *payload = list.next(&node)) {
        const char letter = *static_cast<const char *>(payload);
        if (letter == 'B' || letter == 'D') {
            EXPECT_TRUE(list.remove_node(node));
        }
    }
    EXPECT_EQ(order(list), "AC");
    // With B and D gone, A and C must be linked to each other, and the list's end must have moved
    // from D to C.
    EXPECT_EQ(list.last->previous, list.first);

    list.cursor = list.first;
    // The cursor stood on the removed node. It becomes null and does not dangle, and the next walk
    // step returns null.
    EXPECT_TRUE(list.remove(list.first->payload));
    EXPECT_EQ(list.cursor, nullptr);
    EXPECT_EQ(list.next(), nullptr);
    char copy = 'C';
    EXPECT_FALSE(list.remove(&copy));   // identity, not content
    EXPECT_EQ(list.count, 1);
}

TEST(LinkedList, PointerListStoresPointersAndCallsBack)
{
    deleted.clear();
    {
        PTRLLIST list;
        list.remove_callback = record_delete;
        list.insert(&item[0]);
        list.insert(nullptr);
        list.insert(&item[2]);
        EXPECT_EQ(list.count, 3);
        list.start_at_first();
        EXPECT_EQ(list.next(), &item[0]);
        EXPECT_EQ(list.next(), nullptr);   // a stored null ends a traversal
        // The cursor tells a stored null from the end of the list: here it has moved on to the
        // third node, while at the end it would be null.
        EXPECT_NE(list.cursor, nullptr);
        EXPECT_TRUE(list.remove(&item[2]));
        EXPECT_EQ(deleted, (std::vector<void *>{&item[2]}));
        EXPECT_FALSE(list.remove(&item[5]));
        // The cursor stood on item[2], and its removal set it to null, so this insert goes to the
        // end.
        list.insert(&item[3]);
        LLIST *base = &list;
        base->insert(&item[4], 0);   // through the base it stores the pointer too
        list.start_at_last();
        EXPECT_EQ(list.previous(), &item[4]);
    }
    // item[2] was handed over when it was removed. The destructor hands over the rest from first
    // to last, the stored null included.
    EXPECT_EQ(deleted, (std::vector<void *>{&item[2], &item[0], nullptr, &item[3], &item[4]}));
}

TEST(LinkedList, ClearKeepsCallback)
{
    deleted.clear();
    LLIST list;
    list.remove_callback = record_delete;
    const int value = 5;
    list.insert(&value, sizeof value);
    list.clear();
    // The callback got the list's own copy of the value, so only the number of calls is checked,
    // not the address.
    EXPECT_EQ(deleted.size(), 1u);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.first, nullptr);
    EXPECT_EQ(list.remove_callback, record_delete);
}

// Filled past its inline room, shrunk, copied on either side of the spill
// and cleared, the list holds what was pushed, in order.
TEST(InlineVector, HoldsItsValuesInOrderOnBothSidesOfItsRoom)
{
    INLINE_VECTOR<int, 3> values;
    const auto listed = [](const INLINE_VECTOR<int, 3> &list) { return std::vector<int>(list.begin(), list.end()); };
    // Three values fill the inline room exactly; the fourth, pushed further down, is the first
    // that needs other storage.
    for (int i = 1; i <= 3; ++i)
        values.push_back(i);
    const INLINE_VECTOR<int, 3> inline_copy = values;
    for (int i = 4; i <= 7; ++i)
        values.push_back(i);
    EXPECT_EQ(listed(values), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(listed(inline_copy), (std::vector<int>{1, 2, 3}));
    INLINE_VECTOR<int, 3> spilled_copy;
    // Gives the target a value of its own, which the assignment must replace and not add to.
    spilled_copy.push_back(9);
    spilled_copy = values;
    // Goes from seven values down to two, which is below the inline room again. The copy made just
    // before must keep all seven.
    values.shrink_to(2);
    EXPECT_EQ(listed(values), (std::vector<int>{1, 2}));
    EXPECT_EQ(spilled_copy.size(), 7u);
    EXPECT_EQ(spilled_copy.back(), 7);
    values.clear();
    EXPECT_TRUE(values.empty());
    // The list must be usable again after a clear, with nothing left of the earlier values.
    values.push_back(8);
    EXPECT_EQ(listed(values), (std::vector<int>{8}));
}
