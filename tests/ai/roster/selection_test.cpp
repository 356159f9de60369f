// selection_test.cpp - the selection passes over small pools of entries:
// the bullpen's left-hander, catchers, the pure first baseman, the keepers'
// counting rule, the foreigner limits and the needs the passes move.
#include "ai/roster/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "support/organization_league.h"

namespace {

constexpr int SELECTION_STARTER = 3;   // starter grade
constexpr int SELECTION_RELIEVER = 1;

SELECTION_ENTRY hitter(int32_t id, int32_t slot, int16_t value)
{
    SELECTION_ENTRY entry;
    entry.player_id = id;
    entry.slot = slot;
    entry.general_key = value;
    entry.hitting_key = value;
    return entry;
}

SELECTION_ENTRY pitcher(int32_t id, int16_t value, int grade = SELECTION_RELIEVER)
{
    SELECTION_ENTRY entry;
    entry.player_id = id;
    entry.slot = SLOT_PITCHER;
    entry.is_pitcher = true;
    entry.starter_grade = static_cast<int8_t>(grade);
    entry.general_key = value;
    entry.pitching_key = value;
    return entry;
}

// A template of the given needs and roster size, nothing else.
ROSTER_TEMPLATE needing(int roster_size, std::initializer_list<std::pair<int, int>> needs)
{
    ROSTER_TEMPLATE roster_template;
    roster_template.roster_size = roster_size;
    for (const auto &[slot, need] : needs)
        roster_template.need[slot] = static_cast<int16_t>(need);
    return roster_template;
}

struct PICK {
    std::vector<int32_t> ids;     // in the order taken
    std::vector<int> passes;
    ROSTER_TEMPLATE after;
};

PICK pick(const std::vector<SELECTION_ENTRY> &entries, ROSTER_TEMPLATE roster_template,
          const SELECTION_POLICY &policy, const FOREIGNER_LIMITS &limits = {})
{
    SELECTION_POOL pool;
    for (const SELECTION_ENTRY &entry : entries)
        pool.add(entry);
    pool.sort();
    ROSTER_SELECTION selection;
    PICK result;
    for (const SELECTION_CHOICE &choice : selection.run(pool, &roster_template, policy, limits)) {
        result.ids.push_back(pool.entry(choice.entry).player_id);
        result.passes.push_back(choice.pass);
    }
    result.after = roster_template;
    return result;
}

using IDS = std::vector<int32_t>;

TEST(SelectionPasses, ABullpenWithoutALeftHanderIsCompletedByValueAgainstLeftHanders)
{
    std::vector<SELECTION_ENTRY> pool;
    for (int32_t id = 1; id <= 6; ++id) {
        pool.push_back(pitcher(id, static_cast<int16_t>(110 - id)));
        pool.back().vs_left_key = static_cast<int16_t>(50 + id);   // the weaker, the better against lefties
    }
    SELECTION_ENTRY left = pitcher(7, 60);
    left.throws_left = true;
    left.vs_left_key = 40;
    pool.push_back(left);
    const ROSTER_TEMPLATE bullpen = needing(4, {{SLOT_RELIEVER, 4}});

    // One place short, the order becomes the value against left-handers
    // (from the top, so the best of them not yet taken).
    EXPECT_EQ(pick(pool, bullpen, FREE_AGENT_SELECTION).ids, (IDS{1, 2, 3, 6}));
    // Without that key the bullpen is filled by pitching value.
    EXPECT_EQ(pick(pool, bullpen, MINOR_LEAGUE_SELECTION).ids, (IDS{1, 2, 3, 4}));
    // A left-hander among the first takes the rule away.
    pool[6].pitching_key = 109;
    EXPECT_EQ(pick(pool, bullpen, FREE_AGENT_SELECTION).ids, (IDS{7, 1, 2, 3}));
}

TEST(SelectionPasses, CatchersComeOnlyThroughTheirSlotTheFillUpOrAsKeepers)
{
    std::vector<SELECTION_ENTRY> pool = {hitter(1, SLOT_CATCHER, 300), hitter(2, SLOT_CATCHER, 290),
                                         hitter(3, SLOT_CATCHER, 280), hitter(4, SLOT_SECOND_BASE, 100),
                                         hitter(5, SLOT_THIRD_BASE, 90)};
    struct CASE {
        const char *name;
        int roster_size;
        bool third_is_keeper;
        IDS ids;
        std::vector<int> passes;
    };
    const CASE cases[] = {
        {"the bench takes no catcher", 4, false, {1, 2, 4, 5}, {4, 4, 6, 6}},
        {"the fill-up does", 5, false, {1, 2, 4, 5, 3}, {4, 4, 6, 6, 7}},
        {"an injured keeper comes first, into the catcher slot", 4, true, {3, 1, 4, 5}, {1, 4, 6, 6}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        pool[2].is_keeper = c.third_is_keeper;
        pool[2].keeper_counts = true;
        const PICK result =
            pick(pool, needing(c.roster_size, {{SLOT_CATCHER, 2}, {SLOT_INFIELD_BENCH, 2}}), OFFSEASON_SELECTION);
        EXPECT_EQ(result.ids, c.ids);
        EXPECT_EQ(result.passes, c.passes);
    }
}

TEST(SelectionPasses, OnePureFirstBasemanOnTheBench)
{
    SELECTION_ENTRY utility = hitter(3, SLOT_FIRST_BASE, 80);
    utility.defense[SLOT_SECOND_BASE] = 26;
    utility.defense[SLOT_SHORTSTOP] = 30;
    SELECTION_ENTRY half_utility = hitter(4, SLOT_FIRST_BASE, 75);
    half_utility.defense[SLOT_SECOND_BASE] = 26;
    half_utility.defense[SLOT_THIRD_BASE] = 25;   // not above 25
    const std::vector<SELECTION_ENTRY> pool = {hitter(1, SLOT_FIRST_BASE, 100), hitter(2, SLOT_FIRST_BASE, 90),
                                               utility, half_utility, hitter(5, SLOT_SHORTSTOP, 70)};
    const ROSTER_TEMPLATE bench = needing(3, {{SLOT_INFIELD_BENCH, 3}});
    EXPECT_EQ(pick(pool, bench, FREE_AGENT_SELECTION).ids, (IDS{1, 3, 5}));
    // The projected counts know no such rule.
    EXPECT_EQ(pick(pool, bench, PROJECTED_COUNTS_SELECTION).ids, (IDS{1, 2, 3}));
}

TEST(SelectionPasses, AKeeperWhoDoesNotCountLeavesHisSlotOpen)
{
    SELECTION_ENTRY veteran = hitter(1, SLOT_SHORTSTOP, 500);
    veteran.is_keeper = true;
    const std::vector<SELECTION_ENTRY> counted_case = {veteran, hitter(2, SLOT_SHORTSTOP, 100)};
    for (bool counts : {false, true}) {
        SCOPED_TRACE(counts ? "counted" : "not counted");
        std::vector<SELECTION_ENTRY> pool = counted_case;
        pool[0].keeper_counts = counts;
        const PICK result = pick(pool, needing(2, {{SLOT_SHORTSTOP, 1}}), FREE_AGENT_SELECTION);
        EXPECT_EQ(result.ids, (IDS{1, 2}));
        // The replacement takes the open slot, or only makes up the number.
        EXPECT_EQ(result.passes, (std::vector<int>{1, counts ? 7 : 4}));
        EXPECT_EQ(result.after.filled[SLOT_SHORTSTOP], 1);
    }
}

TEST(SelectionPasses, ForeignersOnlyWhileTheLimitsAllow)
{
    SELECTION_ENTRY keeper = pitcher(1, 50);
    keeper.is_keeper = true;
    keeper.keeper_counts = true;
    keeper.is_foreign = true;
    // The bullpen is filled without the left-hander rule.
    std::vector<SELECTION_ENTRY> pool = {keeper, pitcher(2, 400), pitcher(3, 300), pitcher(4, 200), pitcher(5, 100)};
    pool[1].is_foreign = pool[2].is_foreign = true;   // the two best
    struct CASE {
        const char *name;
        FOREIGNER_LIMITS limits;
        IDS ids;
    };
    const CASE cases[] = {
        {"none allowed: the keeper only", {-1, 0, 0}, {1, 4, 5}},
        {"no limit", {0, 0, 0}, {1, 2, 3}},
        {"two in all, the keeper counting", {2, 0, 0}, {1, 2, 4}},
        {"a pitchers' limit of one before the total", {5, 1, 0}, {1, 4, 5}},
        {"a hitters' limit leaves pitchers to the total", {3, 0, 1}, {1, 2, 3}},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pick(pool, needing(3, {{SLOT_RELIEVER, 3}}), MINOR_LEAGUE_SELECTION, c.limits).ids, c.ids);
    }
    // The fill-up asks no limit.
    const PICK filled = pick(pool, needing(5, {{SLOT_RELIEVER, 3}}), MINOR_LEAGUE_SELECTION, {-1, 0, 0});
    EXPECT_EQ(filled.ids, (IDS{1, 4, 5, 2, 3}));
}

TEST(SelectionPasses, TheNeedsThePassesMove)
{
    // In season a short rotation hands its places to the bullpen.
    const std::vector<SELECTION_ENTRY> arms = {pitcher(1, 300, SELECTION_STARTER), pitcher(2, 200, SELECTION_STARTER),
                                               pitcher(3, 100)};
    const ROSTER_TEMPLATE staff = needing(3, {{SLOT_STARTER, 5}, {SLOT_RELIEVER, 1}});
    EXPECT_EQ(pick(arms, staff, FREE_AGENT_SELECTION).after.need[SLOT_RELIEVER], 4);
    EXPECT_EQ(pick(arms, staff, OFFSEASON_SELECTION).after.need[SLOT_RELIEVER], 1);

    // One outfielder as the designated hitter moves an outfield bench place
    // to the infield; an infielder moves nothing.
    for (int32_t slot : {SLOT_LEFT_FIELD, SLOT_SHORTSTOP}) {
        SCOPED_TRACE(slot);
        const ROSTER_TEMPLATE after = pick({hitter(1, slot, 100)},
                                           needing(1, {{SLOT_DESIGNATED_HITTER, 1}, {SLOT_INFIELD_BENCH, 2},
                                                       {SLOT_OUTFIELD_BENCH, 2}}),
                                           FREE_AGENT_SELECTION)
                                          .after;
        const bool moved = slot == SLOT_LEFT_FIELD;
        EXPECT_EQ(after.need[SLOT_INFIELD_BENCH], moved ? 3 : 2);
        EXPECT_EQ(after.need[SLOT_OUTFIELD_BENCH], moved ? 1 : 2);
    }
}

TEST(SelectionPasses, FieldPositionsTakeCoveringPlayersAndEqualValuesTheHigherId)
{
    SELECTION_ENTRY covers = hitter(1, SLOT_FIRST_BASE, 500);
    covers.defense[SLOT_SHORTSTOP] = 26;
    SELECTION_ENTRY almost = hitter(2, SLOT_FIRST_BASE, 600);
    almost.defense[SLOT_SHORTSTOP] = 25;
    const std::vector<SELECTION_ENTRY> pool = {covers, almost, hitter(3, SLOT_SHORTSTOP, 100),
                                               hitter(4, SLOT_SHORTSTOP, 100)};
    EXPECT_EQ(pick(pool, needing(2, {{SLOT_SHORTSTOP, 2}}), FREE_AGENT_SELECTION).ids, (IDS{1, 4}));
    // The counts take a rating above 20.
    EXPECT_EQ(pick(pool, needing(2, {{SLOT_SHORTSTOP, 2}}), PROJECTED_COUNTS_SELECTION).ids, (IDS{2, 1}));
}

// The pool merges a late player into its orders as a sort would place him.
TEST(SelectionPool, AMergedPlayerTakesHisPlaceAndLeavesAgain)
{
    SELECTION_POOL pool;
    for (int32_t id = 1; id <= 5; ++id)
        pool.add(hitter(id, SLOT_CATCHER, static_cast<int16_t>(id % 2 == 0 ? 50 : 10 * id)));
    pool.sort();
    std::vector<uint32_t> sorted[SELECTION_POOL::ORDER_COUNT];
    for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind)
        sorted[kind] = pool.order(static_cast<SELECTION_POOL::ORDER>(kind));
    pool.add(hitter(9, SLOT_CATCHER, 30));
    std::vector<int32_t> order;
    for (uint32_t index : pool.order(SELECTION_POOL::BY_GENERAL))
        order.push_back(pool.entry(index).player_id);
    EXPECT_EQ(order, (IDS{5, 4, 2, 9, 3, 1}));
    pool.remove_last();
    EXPECT_EQ(pool.size(), 5u);
    // Every order is again the sorted one, whichever place he took in it.
    for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind)
        EXPECT_EQ(pool.order(static_cast<SELECTION_POOL::ORDER>(kind)), sorted[kind]) << "order " << kind;
    // Added and taken out again at once, in a pool not yet sorted.
    SELECTION_POOL unsorted;
    unsorted.add(hitter(1, SLOT_CATCHER, 10));
    unsorted.add(hitter(2, SLOT_CATCHER, 20));
    unsorted.remove_last();
    EXPECT_EQ(unsorted.size(), 1u);
    EXPECT_EQ(unsorted.order(SELECTION_POOL::BY_PITCHING), (std::vector<uint32_t>{0}));
}

// Each order is the stable one: descending keys, the higher id first, and a
// player listed twice in the order he was added; one pool sorted again and
// again at sizes around its merge runs, larger and smaller than the last.
TEST(SelectionPool, EverySizeSortsAsAStableSort)
{
    std::mt19937 random(207);
    SELECTION_POOL pool;
    for (const size_t size : {0, 1, 2, 15, 16, 17, 31, 32, 33, 100, 47, 3, 64, 65, 96, 97, 200, 9}) {
        pool.clear();
        std::vector<SELECTION_ENTRY> entries;
        for (size_t i = 0; i < size; ++i) {
            // Few keys and ids, so ties on both are common.
            SELECTION_ENTRY entry = hitter(static_cast<int32_t>(random() % 12), SLOT_CATCHER,
                                           static_cast<int16_t>(random() % 5));
            entry.pitching_key = static_cast<int16_t>(random() % 3);
            entry.vs_left_key = static_cast<int16_t>(static_cast<int>(random() % 40) - 20);
            entry.hitting_key = 7;
            entries.push_back(entry);
            pool.add(entry);
        }
        pool.sort();
        const int16_t SELECTION_ENTRY::*keys[] = {&SELECTION_ENTRY::general_key, &SELECTION_ENTRY::pitching_key,
                                                  &SELECTION_ENTRY::vs_left_key, &SELECTION_ENTRY::hitting_key};
        for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind) {
            std::vector<uint32_t> expected(size);
            for (size_t i = 0; i < size; ++i)
                expected[i] = static_cast<uint32_t>(i);
            const auto key = keys[kind];
            std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
                if (entries[a].*key != entries[b].*key)
                    return entries[a].*key > entries[b].*key;
                return entries[a].player_id > entries[b].player_id;
            });
            EXPECT_EQ(pool.order(static_cast<SELECTION_POOL::ORDER>(kind)), expected)
                << "size " << size << ", order " << kind;
        }
    }
}

// The stable order of the entries by one key, as a pool's order must be.
std::vector<uint32_t> stable_order(const std::vector<SELECTION_ENTRY> &entries, const int16_t SELECTION_ENTRY::*key)
{
    std::vector<uint32_t> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = static_cast<uint32_t>(i);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (entries[a].*key != entries[b].*key)
            return entries[a].*key > entries[b].*key;
        return entries[a].player_id > entries[b].player_id;
    });
    return order;
}

// Each of the pool's orders is the stable order of its entries by its key.
void expect_stable_orders(const SELECTION_POOL &pool, const std::vector<SELECTION_ENTRY> &entries)
{
    const int16_t SELECTION_ENTRY::*const keys[] = {&SELECTION_ENTRY::general_key, &SELECTION_ENTRY::pitching_key,
                                                    &SELECTION_ENTRY::vs_left_key, &SELECTION_ENTRY::hitting_key};
    for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind)
        EXPECT_EQ(pool.order(static_cast<SELECTION_POOL::ORDER>(kind)), stable_order(entries, keys[kind]))
            << "order " << kind;
}

// Orders whose keys are another's in every entry come out as that one's,
// and keys that differ from another's in a single entry (the first, one in
// the middle, the last) still give their own order: a pool without a
// left-hander key (all 0), one whose hitting key is its general one, at
// sizes either side of the small pools' limit.
TEST(SelectionPool, OrdersOfOneKeysAndOfKeysDifferingInOneEntrySortEachByItsOwn)
{
    std::mt19937 random(44);
    for (const size_t size : {2, 40, 96, 97, 300}) {
        for (const size_t differs_at : {size, size_t{0}, size / 2, size - 1}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", differing at " << differs_at);
            std::vector<SELECTION_ENTRY> entries;
            SELECTION_POOL pool;
            for (size_t i = 0; i < size; ++i) {
                SELECTION_ENTRY entry = hitter(static_cast<int32_t>(random() % 50), SLOT_CATCHER,
                                               static_cast<int16_t>(random() % 9));
                entry.pitching_key = static_cast<int16_t>(random() % 9);
                // The one entry apart moves to the front of its order.
                entry.vs_left_key = i == differs_at ? 1 : 0;
                entry.hitting_key = static_cast<int16_t>(entry.general_key + (i == differs_at ? 20 : 0));
                entries.push_back(entry);
                pool.add(entry);
            }
            pool.sort();
            expect_stable_orders(pool, entries);
        }
    }
}

// A small pool's orders of one key (here the vs-left and the hitting key,
// 0 in every entry, as in a policy without them) are written only when
// read, and so is the vs-left order of any pool, which the passes seldom
// read (also when the hitting key is the same): whatever comes first after
// the sort, a read of another order, an add, a removal, a batch or a sort
// again, they come out as the stable orders of the entries then in the
// pool.
TEST(SelectionPool, OrdersOfOneKeyStandThroughWhateverFollowsTheSort)
{
    enum class NEXT { READ_ANOTHER, ADD, REMOVE, ADD_AND_REMOVE_LAST, BATCH, ADD_AND_SORT };
    struct POOL_CASE {
        const char *what;
        int size;
        bool own_vs_left_key;
        bool hitting_key_is_vs_left;
    };
    for (const POOL_CASE &shape : {POOL_CASE{"keys of one value", 30, false, false},
                                   {"a vs-left key of its own", 30, true, false},
                                   {"the hitting key the vs-left key", 30, true, true},
                                   {"a larger pool's vs-left key", 150, true, false},
                                   {"a larger pool's hitting key the vs-left key", 150, true, true}}) {
        for (const NEXT next : {NEXT::READ_ANOTHER, NEXT::ADD, NEXT::REMOVE, NEXT::ADD_AND_REMOVE_LAST, NEXT::BATCH,
                                NEXT::ADD_AND_SORT}) {
            SCOPED_TRACE(testing::Message() << shape.what << ", next " << static_cast<int>(next));
            std::mt19937 random(1208);
            std::vector<SELECTION_ENTRY> entries;
            SELECTION_POOL pool;
            for (int i = 0; i < shape.size; ++i) {
                // Few ids, so that a player listed twice keeps the order of his adds.
                SELECTION_ENTRY entry = hitter(static_cast<int32_t>(random() % 20), SLOT_CATCHER,
                                               static_cast<int16_t>(random() % 9));
                entry.pitching_key = static_cast<int16_t>(random() % 9);
                if (shape.own_vs_left_key)
                    entry.vs_left_key = static_cast<int16_t>(random() % 9);
                entry.hitting_key = shape.hitting_key_is_vs_left ? entry.vs_left_key : int16_t{0};
                entries.push_back(entry);
                pool.add(entry);
            }
            pool.sort();
            SELECTION_ENTRY late = hitter(7, SLOT_CATCHER, 4);
            late.vs_left_key = 3;   // the keys of one value no longer
            late.hitting_key = -2;
            switch (next) {
            case NEXT::READ_ANOTHER: pool.order(SELECTION_POOL::BY_GENERAL); break;
            case NEXT::ADD:
            case NEXT::ADD_AND_SORT:
                pool.add(late);
                entries.push_back(late);
                if (next == NEXT::ADD_AND_SORT)
                    pool.sort();
                break;
            case NEXT::REMOVE:
                pool.remove(11);
                entries.erase(entries.begin() + 11);
                break;
            case NEXT::ADD_AND_REMOVE_LAST:
                pool.add(late);
                pool.remove_last();
                break;
            case NEXT::BATCH:
                pool.append(late);
                pool.append(hitter(40, SLOT_CATCHER, 0));
                pool.place_appended();
                entries.push_back(late);
                entries.push_back(hitter(40, SLOT_CATCHER, 0));
                break;
            }
            expect_stable_orders(pool, entries);
        }
    }
}

// The whole range of keys and ids: the ends of both, either side of zero and
// of a byte's edge, players listed twice; a fresh pool and one sorted again
// after a merge give the orders of the comparison, for a small pool and a
// large one.
void expect_keys_and_ids_at_their_ends_sorted(int size)
{
    const int16_t keys[] = {INT16_MIN, INT16_MIN + 1, -257, -256, -255, -1, 0, 1, 255, 256, 257, INT16_MAX - 1, INT16_MAX};
    const int32_t ids[] = {INT32_MIN, INT32_MIN + 1, -65537, -1, 0, 1, 65535, 65536, INT32_MAX - 1, INT32_MAX};
    std::mt19937 random(1901);
    const auto any_key = [&] { return keys[random() % std::size(keys)]; };
    std::vector<SELECTION_ENTRY> entries;
    for (int i = 0; i < size; ++i) {
        SELECTION_ENTRY entry = hitter(ids[random() % std::size(ids)], SLOT_CATCHER, any_key());
        entry.pitching_key = any_key();
        entry.vs_left_key = any_key();
        entry.hitting_key = any_key();
        entries.push_back(entry);
    }
    const auto expect_sorted = [](const SELECTION_POOL &pool, const std::vector<SELECTION_ENTRY> &added,
                                  const char *which) {
        const int16_t SELECTION_ENTRY::*order_keys[] = {&SELECTION_ENTRY::general_key, &SELECTION_ENTRY::pitching_key,
                                                        &SELECTION_ENTRY::vs_left_key, &SELECTION_ENTRY::hitting_key};
        for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind) {
            std::vector<uint32_t> expected(added.size());
            for (size_t i = 0; i < added.size(); ++i)
                expected[i] = static_cast<uint32_t>(i);
            const auto key = order_keys[kind];
            std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
                if (added[a].*key != added[b].*key)
                    return added[a].*key > added[b].*key;
                return added[a].player_id > added[b].player_id;
            });
            EXPECT_EQ(pool.order(static_cast<SELECTION_POOL::ORDER>(kind)), expected) << which << ", order " << kind;
        }
    };
    SELECTION_POOL pool;
    std::vector<SELECTION_ENTRY> added(entries.begin(), entries.end() - 2);
    for (const SELECTION_ENTRY &entry : added)
        pool.add(entry);
    pool.sort();
    expect_sorted(pool, added, "fresh");
    for (auto last = entries.end() - 2; last != entries.end(); ++last) {
        pool.add(*last);
        added.push_back(*last);
    }
    pool.sort();
    expect_sorted(pool, added, "merged and sorted again");
}

TEST(SelectionPool, KeysAndIdsAtTheirEndsSortAsTheComparison)
{
    for (const int size : {40, 300}) {
        SCOPED_TRACE(size);
        expect_keys_and_ids_at_their_ends_sorted(size);
    }
}

// A pool's keys sorted over the span they reach: spans of one value to the
// whole range, at a byte's edge either side, far from zero and across it,
// each order's key its own span, for pools that read their spans (up to a
// few hundred entries) and a larger one that does not.
TEST(SelectionPool, KeysOfEverySpanSortAsTheComparison)
{
    int16_t SELECTION_ENTRY::*const keys[] = {&SELECTION_ENTRY::general_key, &SELECTION_ENTRY::pitching_key,
                                              &SELECTION_ENTRY::vs_left_key, &SELECTION_ENTRY::hitting_key};
    struct SPANS {
        int32_t base;
        int32_t widths[SELECTION_POOL::ORDER_COUNT];   // values a key takes from its base on
    };
    const SPANS cases[] = {
        {0, {1, 2, 256, 257}},
        {-700, {255, 512, 1400, 2049}},
        {20000, {3, 4096, 12000, 700}},
        {INT16_MIN, {65536, 32768, 32769, 1}},
    };
    std::mt19937 random(1913);
    for (const size_t size : {97, 200, 256, 257, 500}) {
        for (const SPANS &spans : cases) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", base " << spans.base);
            std::vector<SELECTION_ENTRY> entries;
            SELECTION_POOL pool;
            for (size_t i = 0; i < size; ++i) {
                SELECTION_ENTRY entry = hitter(static_cast<int32_t>(random() % 400), SLOT_CATCHER, 0);
                for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind) {
                    const auto width = static_cast<uint32_t>(spans.widths[kind]);
                    // The span's ends are taken for sure by the first two.
                    const uint32_t step = i == 0 ? 0 : i == 1 ? width - 1 : static_cast<uint32_t>(random() % width);
                    const int32_t value = spans.base + static_cast<int32_t>(step);
                    entry.*keys[kind] = static_cast<int16_t>(std::min<int32_t>(value, INT16_MAX));
                }
                entries.push_back(entry);
                pool.add(entry);
            }
            pool.sort();
            expect_stable_orders(pool, entries);
        }
    }
}

// The id order under the keys' orders, over ids of every span: one id for
// all, a few across zero, spans at the edge of 16 bits (counted) and just
// past it (compared), near the top of the range; few keys, so the ids
// decide most places, and a player listed twice keeps the order he was
// added in.
TEST(SelectionPool, IdsOfEverySpanSortAsTheComparison)
{
    struct IDS_SPAN {
        int32_t base;
        uint32_t width;   // ids taken from the base on
    };
    const IDS_SPAN cases[] = {{7, 1}, {-3, 7}, {1000, 65536}, {1000, 65537}, {INT32_MAX - 300, 301}};
    std::mt19937 random(1949);
    for (const size_t size : {97, 300}) {
        for (const IDS_SPAN &span : cases) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", ids from " << span.base << ", " << span.width);
            std::vector<SELECTION_ENTRY> entries;
            SELECTION_POOL pool;
            for (size_t i = 0; i < size; ++i) {
                // The span's ends are taken for sure by the first two.
                const uint32_t step = i == 0 ? 0 : i == 1 ? span.width - 1 : static_cast<uint32_t>(random() % span.width);
                SELECTION_ENTRY entry = hitter(static_cast<int32_t>(static_cast<int64_t>(span.base) + step),
                                               SLOT_CATCHER, static_cast<int16_t>(random() % 3));
                entry.pitching_key = static_cast<int16_t>(random() % 2);
                entry.vs_left_key = 0;
                entry.hitting_key = static_cast<int16_t>(random() % 700);
                entries.push_back(entry);
                pool.add(entry);
            }
            pool.sort();
            expect_stable_orders(pool, entries);
        }
    }
}

// A batch added at once gives the orders of its entries added one by one,
// in a sorted pool and in one not yet sorted: ties on key and id between
// old and new and within the batch, a player listed twice, batches placed
// before, among and after the old entries, the pool sorted again after.
TEST(SelectionPool, ABatchAddedAtOnceLeavesTheOrdersOfAddsOneByOne)
{
    std::mt19937 random(2207);
    const auto any_entry = [&](int16_t keys) {
        SELECTION_ENTRY entry = hitter(static_cast<int32_t>(random() % 9), SLOT_CATCHER,
                                       static_cast<int16_t>(random() % static_cast<uint32_t>(keys)));
        entry.pitching_key = static_cast<int16_t>(random() % 3);
        entry.vs_left_key = static_cast<int16_t>(static_cast<int>(random() % 40) - 20);
        entry.hitting_key = static_cast<int16_t>(INT16_MIN + static_cast<int>(random() % 2) * 65535);
        return entry;
    };
    struct CASE {
        size_t old_size;
        size_t batch;
        int16_t keys;   // general keys drawn below this
        bool sorted;
    };
    const CASE cases[] = {{0, 0, 4, true},   {0, 5, 4, true},  {1, 1, 4, true},  {6, 2, 4, true},
                          {40, 7, 4, true},  {40, 40, 2, true}, {3, 60, 50, true}, {25, 9, 1000, true},
                          {300, 3, 1000, true}, {30, 80, 50, true}, {12, 6, 4, false}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(testing::Message() << c.old_size << " then " << c.batch << (c.sorted ? "" : ", unsorted"));
        SELECTION_POOL one_by_one;
        SELECTION_POOL at_once;
        for (size_t i = 0; i < c.old_size; ++i) {
            const SELECTION_ENTRY entry = any_entry(c.keys);
            one_by_one.add(entry);
            at_once.add(entry);
        }
        if (c.sorted) {
            one_by_one.sort();
            at_once.sort();
        }
        std::vector<SELECTION_ENTRY> batch;
        for (size_t i = 0; i < c.batch; ++i)
            batch.push_back(any_entry(c.keys));
        if (c.batch > 1) {
            batch[0].general_key = INT16_MAX;   // before every old entry
            batch[1].general_key = -1;          // after them
        }
        for (const SELECTION_ENTRY &entry : batch)
            one_by_one.add(entry);
        for (const SELECTION_ENTRY &entry : batch)
            at_once.append(entry);
        at_once.place_appended();
        const auto expect_same = [&](const char *when) {
            ASSERT_EQ(at_once.size(), one_by_one.size()) << when;
            for (uint32_t i = 0; i < at_once.size(); ++i)
                EXPECT_EQ(at_once.entry(i).player_id, one_by_one.entry(i).player_id) << when << ", entry " << i;
            for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind) {
                const auto order = static_cast<SELECTION_POOL::ORDER>(kind);
                EXPECT_EQ(at_once.order(order), one_by_one.order(order)) << when << ", order " << kind;
            }
        };
        expect_same("added");
        one_by_one.remove_last();
        at_once.remove_last();
        expect_same("the last taken out");
        one_by_one.sort();
        at_once.sort();
        expect_same("sorted again");
    }
}

class SelectionEntries : public OrganizationFixture {};

TEST_F(SelectionEntries, TheKeeperTestsAndTheCountingRuleOfTheInSeasonSignings)
{
    PLAYER *player = player_on(top, "Hurt", 6);
    player->injury_is_injured = 1;
    struct CASE {
        const char *name;
        int16_t injury_left;
        uint16_t roster_limit;
        bool counts;
    };
    const CASE cases[] = {
        {"a week or more out, no roster limit", 7, 0, false},
        {"less than a week", 6, 0, true},
        {"a league with a roster limit", 40, 25, true},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        player->injury_left = c.injury_left;
        major->rules_active_roster_limit = c.roster_limit;
        const SELECTION_CONTEXT context(*top);
        const SELECTION_ENTRY entry = context.make_entry(*player, FREE_AGENT_SELECTION);
        EXPECT_TRUE(entry.is_keeper);
        EXPECT_EQ(entry.keeper_counts, c.counts);
        EXPECT_TRUE(context.make_entry(*player, OFFSEASON_SELECTION).keeper_counts);
    }
    // The in-season signings keep any injured player but a free agent; the
    // others only those who were on the active roster.
    player->was_on_active = 0;
    const SELECTION_CONTEXT context(*top);
    EXPECT_FALSE(context.make_entry(*player, OFFSEASON_SELECTION).is_keeper);
    player->free_agent = 1;
    EXPECT_FALSE(context.make_entry(*player, FREE_AGENT_SELECTION).is_keeper);
}

// A context grades its pitchers through the grading it took last, taken
// again whenever a figure of the leagues it reads moved: after each change
// an entry made through the same context has the grade the direct ask
// gives, and the changes move that grade.
TEST_F(SelectionEntries, AStarterGradeFollowsTheLeaguesFiguresThroughOneContext)
{
    major->league_level = LEAGUE_LEVEL_MAJOR;
    major->avg_rating_overall = 100;
    major->avg_rating_stuff = 100;
    minor->league_level = LEAGUE_LEVEL_MAJOR + 1;
    PLAYER *pitcher = player_on(farm, "Lefko", POSITION_PITCHER);
    pitcher->true_pitching_ratings.misc.velocity = 10;
    pitcher->true_pitching_ratings.misc.stamina = 80;
    pitcher->true_pitching_ratings.pitches = PITCH_SET();
    pitcher->true_pitching_ratings.pitches[PITCH::FASTBALL] = 50;
    pitcher->true_pitching_ratings.pitches[PITCH::SLIDER] = 50;
    pitcher->true_pitching_ratings.pitches[PITCH::CURVEBALL] = 20;
    const SELECTION_CONTEXT context(*farm);
    struct STEP {
        const char *name;
        std::function<void()> change;
    };
    const STEP steps[] = {
        {"as made", [] {}},
        {"the main league's average stuff", [&] { major->avg_rating_stuff = 160; }},
        {"its stuff modifier, without average stuff",
         [&] {
             major->avg_rating_stuff = 0;
             major->player_creation_modifier_stuff = 0.2;
         }},
        {"the team's league's equivalency", [&] { minor->ml_equivalencies_k = 4.0; }},
        {"its level", [&] { minor->league_level = LEAGUE_LEVEL_ROOKIE; }},
        {"unfit to start", [&] { pitcher->true_pitching_ratings.misc.stamina = 30; }},
    };
    std::set<int> grades;
    for (const STEP &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const int asked = pitcher->get_starting_pitcher_grade(farm->league_id, false);
        EXPECT_EQ(context.make_entry(*pitcher, AFFILIATE_SELECTION).starter_grade, asked);
        grades.insert(asked);
    }
    EXPECT_GE(grades.size(), 3u);
}

TEST_F(SelectionEntries, KeysComeFromTheGmViewOrTheOwnBlock)
{
    PLAYER *player = player_on(top, "Keys", 7);
    player->roster_slot = 7;
    player->gm_values.talent_value = 11;
    player->gm_values.pitching_value_talent = 12;
    player->gm_values.offensive_value_talent = 13;
    player->values.offensive_value_talent = 14;
    player->gm_values.overall_value = 15;
    const SELECTION_ENTRY entry = SELECTION_CONTEXT(*top).make_entry(*player, MINOR_LEAGUE_SELECTION);
    EXPECT_EQ(entry.general_key, 11);
    EXPECT_EQ(entry.pitching_key, 12);
    EXPECT_EQ(entry.hitting_key, 14);
    EXPECT_EQ(entry.vs_left_key, 0);
    EXPECT_EQ(entry.slot, 7);
}

}   // namespace

// The active roster's own rules: must-be-active keepers over their need, no
// field player or designated hitter past the roster size, and the
// foreigner test in the fill-up too.
TEST(ActiveRosterPasses, AMustBeActiveKeeperGoesOverHisNeed)
{
    SELECTION_ENTRY keeper = pitcher(1, 50, SELECTION_STARTER);
    keeper.is_keeper = keeper.keeper_counts = keeper.starts_as_keeper = keeper.must_be_active = true;
    const std::vector<SELECTION_ENTRY> pool = {pitcher(2, 400, SELECTION_STARTER), pitcher(3, 300, SELECTION_STARTER),
                                               keeper};
    // The first two starters fill the rotation before the keeper is judged.
    std::vector<SELECTION_ENTRY> with_keepers = pool;
    with_keepers[0].is_keeper = with_keepers[0].keeper_counts = with_keepers[0].starts_as_keeper = true;
    with_keepers[1].is_keeper = with_keepers[1].keeper_counts = with_keepers[1].starts_as_keeper = true;
    const PICK over = pick(with_keepers, needing(5, {{SLOT_STARTER, 2}}), ACTIVE_ROSTER_SELECTION);
    EXPECT_EQ(over.ids, (IDS{2, 3, 1}));
    EXPECT_EQ(over.passes, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(over.after.filled[SLOT_STARTER], 3);
    // Without must_be_active he waits, and a full rotation takes nobody more.
    with_keepers[2].must_be_active = false;
    const PICK waits = pick(with_keepers, needing(2, {{SLOT_STARTER, 2}}), ACTIVE_ROSTER_SELECTION);
    EXPECT_EQ(waits.ids, (IDS{2, 3}));
    // The signing policies never go over a need.
    with_keepers[2].must_be_active = true;
    EXPECT_EQ(pick(with_keepers, needing(2, {{SLOT_STARTER, 2}}), OFFSEASON_SELECTION).ids, (IDS{2, 3}));

    // A hitter who must be active, every place of his kind taken.
    SELECTION_ENTRY catcher = hitter(10, SLOT_CATCHER, 50);
    catcher.is_keeper = catcher.keeper_counts = catcher.must_be_active = true;
    SELECTION_ENTRY other = hitter(11, SLOT_CATCHER, 60);
    other.is_keeper = other.keeper_counts = true;
    const PICK hitters = pick({other, catcher}, needing(1, {{SLOT_CATCHER, 1}}), ACTIVE_ROSTER_SELECTION);
    EXPECT_EQ(hitters.ids, (IDS{11, 10}));
    EXPECT_EQ(hitters.after.filled[SLOT_CATCHER], 2);
}

TEST(ActiveRosterPasses, NoFieldPlayerOrDesignatedHitterPastTheRosterSize)
{
    const std::vector<SELECTION_ENTRY> pool = {pitcher(1, 500), hitter(2, SLOT_CATCHER, 400),
                                               hitter(3, SLOT_FIRST_BASE, 300), hitter(4, SLOT_SECOND_BASE, 200)};
    ROSTER_TEMPLATE needs = needing(2, {{SLOT_RELIEVER, 1}, {SLOT_CATCHER, 1}, {SLOT_FIRST_BASE, 1},
                                         {SLOT_SECOND_BASE, 1}, {SLOT_DESIGNATED_HITTER, 1}});
    const PICK active = pick(pool, needs, ACTIVE_ROSTER_SELECTION);
    EXPECT_EQ(active.ids, (IDS{1, 2}));
    // The positions still count the players they found; nobody is the
    // designated hitter.
    EXPECT_EQ(active.after.filled[SLOT_FIRST_BASE], 1);
    EXPECT_EQ(active.after.filled[SLOT_SECOND_BASE], 1);
    EXPECT_EQ(active.after.filled[SLOT_DESIGNATED_HITTER], 0);
    // The signing passes take them all.
    EXPECT_EQ(pick(pool, needs, OFFSEASON_SELECTION).ids, (IDS{1, 2, 3, 4}));
}

TEST(ActiveRosterPasses, NoForeignerAllowedKeepsEveryForeignerButTheKeepersOff)
{
    SELECTION_ENTRY keeper = hitter(1, SLOT_LEFT_FIELD, 10);
    keeper.is_keeper = keeper.keeper_counts = keeper.is_foreign = true;
    std::vector<SELECTION_ENTRY> pool = {keeper, hitter(2, SLOT_CATCHER, 500), hitter(3, SLOT_SHORTSTOP, 400),
                                         hitter(4, SLOT_SHORTSTOP, 100)};
    pool[1].is_foreign = pool[2].is_foreign = true;
    const FOREIGNER_LIMITS none{-1, 0, 0};
    const ROSTER_TEMPLATE needs = needing(4, {{SLOT_CATCHER, 1}, {SLOT_LEFT_FIELD, 1}});
    EXPECT_EQ(pick(pool, needs, ACTIVE_ROSTER_SELECTION, none).ids, (IDS{1, 4}));   // the fill-up asks the limits too
    EXPECT_EQ(pick(pool, needs, OFFSEASON_SELECTION, none).ids, (IDS{1, 2, 3, 4}));
}

TEST_F(SelectionEntries, ReturningPlayersAreTheActiveRostersKeepers)
{
    PLAYER *own = player_on(top, "Back", 6);
    PLAYER *farm_player = player_on(farm, "Farm", 6);
    struct CASE {
        const char *name;
        PLAYER *player;
        uint8_t was_on_dl;
        uint8_t injured;
        uint8_t was_on_active;
        bool keeper;
    };
    const CASE cases[] = {
        {"back from the team's disabled list", own, 1, 0, 0, true},
        {"back from an affiliate's list", farm_player, 1, 0, 0, false},
        {"injured and was active", farm_player, 0, 1, 1, true},
        {"injured, not active", own, 0, 1, 0, false},
        {"healthy and active", own, 0, 0, 1, false},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        c.player->was_on_dl = c.was_on_dl;
        c.player->injury_is_injured = c.injured;
        c.player->was_on_active = c.was_on_active;
        c.player->must_be_active = 1;
        const SELECTION_ENTRY entry = SELECTION_CONTEXT(*top).make_entry(*c.player, ACTIVE_ROSTER_SELECTION);
        EXPECT_EQ(entry.is_keeper, c.keeper);
        EXPECT_TRUE(entry.must_be_active);
        EXPECT_FALSE(SELECTION_CONTEXT(*top).make_entry(*c.player, PLAYOFF_ROSTER_SELECTION).is_keeper);
    }
}

namespace {

// A pool of random players, many of them of equal keys, so that the places
// a candidate takes in the orders fall before, between and after equals.
SELECTION_ENTRY random_entry(std::mt19937 &random, int32_t id)
{
    const auto roll = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
    SELECTION_ENTRY entry;
    entry.player_id = id;
    entry.is_pitcher = roll(2) == 0;
    entry.slot = entry.is_pitcher ? SLOT_PITCHER : (roll(10) == 0 ? roll(2) * SLOT_DESIGNATED_HITTER : 2 + roll(8));
    entry.general_key = static_cast<int16_t>(roll(40));
    entry.pitching_key = static_cast<int16_t>(roll(40));
    entry.vs_left_key = static_cast<int16_t>(roll(40));
    entry.hitting_key = static_cast<int16_t>(roll(40));
    for (int position = SLOT_CATCHER; position <= SLOT_RIGHT_FIELD; ++position)
        entry.defense[position] = static_cast<int16_t>(roll(36));
    entry.starter_grade = static_cast<int8_t>(roll(5));
    entry.throws_left = roll(4) == 0;
    entry.is_keeper = roll(12) == 0;
    entry.starts_as_keeper = entry.starter_grade >= 3;
    entry.keeper_counts = roll(2) == 0;
    entry.is_foreign = roll(5) == 0;
    entry.must_be_active = roll(8) == 0;
    return entry;
}

// An entry's defence is the player's rating at each field slot in the
// context's form, and follows a change of what the ratings are weighed
// from between one entry of his and the next.
TEST_F(SelectionEntries, DefenceFollowsTheFieldingRatingsAndExperience)
{
    PLAYER *player = player_on(top, "Glove", 6);
    const auto expect_defence = [&](const char *name) {
        SCOPED_TRACE(name);
        for (const bool scaled : {true, false}) {
            const SELECTION_ENTRY entry = SELECTION_CONTEXT(*top, scaled).make_entry(*player, ACTIVE_ROSTER_SELECTION);
            for (int slot = SLOT_CATCHER; slot <= SLOT_RIGHT_FIELD; ++slot)
                EXPECT_EQ(entry.defense[slot], player->get_defensive_rating(false, scaled, slot))
                    << (scaled ? "scaled" : "unscaled") << " at " << slot;
        }
    };
    const auto set_ratings = [&](int value) {
        const auto v = static_cast<uint8_t>(value);
        player->true_fielding_ratings = FIELDING_RATING_SET{v, v, v, v, v, v, v, v, v};
    };
    set_ratings(120);
    for (int at = 1; at < FIELDING_POSITION_COUNT; ++at)
        player->fielding_experience[at] = static_cast<uint8_t>(20 * (at % 5));
    expect_defence("half experienced");
    ASSERT_NE(SELECTION_CONTEXT(*top, true).make_entry(*player, ACTIVE_ROSTER_SELECTION).defense[SLOT_RIGHT_FIELD],
              SELECTION_CONTEXT(*top, false).make_entry(*player, ACTIVE_ROSTER_SELECTION).defense[SLOT_RIGHT_FIELD]);
    set_ratings(40);
    expect_defence("weaker ratings");
    std::fill(std::begin(player->fielding_experience), std::end(player->fielding_experience), uint8_t{200});
    expect_defence("fully experienced");
}

}   // namespace

// The closings of a run over a pool turn a candidate down only when a run
// with him would leave him out and choose exactly as the run without him;
// over pools small and large, every policy, foreigner limits and templates
// of many sizes, a good part of the candidates are turned down.
TEST(SelectionPasses, ClosingsTurnDownOnlyCandidatesARunWouldLeaveOut)
{
    std::mt19937 random(20120104);
    const SELECTION_POLICY *policies[] = {&PROJECTED_ROSTER_SELECTION, &FREE_AGENT_SELECTION,
                                          &MINOR_LEAGUE_SELECTION,     &ACTIVE_ROSTER_SELECTION,
                                          &PLAYOFF_ROSTER_SELECTION,   &AFFILIATE_SELECTION,
                                          &AFFILIATE_GHOST_SELECTION,  &TRIM_SELECTION,
                                          &PROJECTED_COUNTS_SELECTION};
    const FOREIGNER_LIMITS limits[] = {{}, {2, 0, 0}, {3, 1, 2}, {-1, 0, 0}};
    int judged = 0;
    int turned_down = 0;
    for (int round = 0; round < 160; ++round) {
        const SELECTION_POLICY &policy = *policies[round % std::size(policies)];
        const FOREIGNER_LIMITS &limit = limits[(round / 3) % std::size(limits)];
        ROSTER_TEMPLATE_SETTINGS settings;
        settings.roster_size = 6 + static_cast<int>(random() % 22);
        settings.designated_hitter = random() % 2 == 0;
        settings.rotation_size = 1 + static_cast<int>(random() % 5);
        settings.relievers_use = static_cast<int>(random() % 5) - 2;
        const ROSTER_TEMPLATE fresh = make_roster_template(settings);
        const int size = 3 + static_cast<int>(random() % 60);
        SELECTION_POOL pool;
        for (int32_t id = 1; id <= size; ++id)
            pool.add(random_entry(random, id * 2));
        pool.sort();
        ROSTER_SELECTION without;
        ROSTER_TEMPLATE filled = fresh;
        without.run_noting_closings(pool, &filled, policy, limit);
        std::vector<uint32_t> chosen_without;
        for (const SELECTION_CHOICE &choice : without.chosen())
            chosen_without.push_back(choice.entry);
        for (int c = 0; c < 12; ++c) {
            // Odd ids fall between the pool's even ones among equal keys.
            const SELECTION_ENTRY candidate = random_entry(random, 1 + 2 * static_cast<int32_t>(random() % (size + 1)));
            const bool might = without.might_choose(pool, candidate);
            pool.add(candidate);
            ROSTER_SELECTION with;
            ROSTER_TEMPLATE again = fresh;
            with.run(pool, &again, policy, limit);
            const bool chosen = with.is_chosen(static_cast<uint32_t>(pool.size() - 1));
            std::vector<uint32_t> chosen_with;
            for (const SELECTION_CHOICE &choice : with.chosen())
                chosen_with.push_back(choice.entry);
            pool.remove_last();
            ++judged;
            if (might)
                continue;
            ++turned_down;
            SCOPED_TRACE(testing::Message() << "round " << round << ", candidate " << c);
            EXPECT_FALSE(chosen);
            EXPECT_EQ(chosen_with, chosen_without);
        }
    }
    EXPECT_GT(turned_down, judged / 4);
}

// A run that notes nothing, or another pool, leaves nobody turned down.
TEST(SelectionPasses, ClosingsHoldOnlyForThePoolTheyWereNotedOn)
{
    SELECTION_POOL pool;
    for (int32_t id = 1; id <= 6; ++id) {
        SELECTION_ENTRY entry = pitcher(id, static_cast<int16_t>(50 + id));
        entry.throws_left = id == 6;   // the bullpen has its left-hander: no second look
        pool.add(entry);
    }
    pool.sort();
    const SELECTION_ENTRY weak = pitcher(99, 1);
    ROSTER_SELECTION selection;
    ROSTER_TEMPLATE roster_template = needing(3, {{SLOT_RELIEVER, 3}});
    selection.run_noting_closings(pool, &roster_template, PROJECTED_ROSTER_SELECTION, {});
    EXPECT_FALSE(selection.might_choose(pool, weak));
    EXPECT_TRUE(selection.might_choose(pool, pitcher(98, 60)));
    SELECTION_POOL other = pool;
    other.add(pitcher(7, 3));
    EXPECT_TRUE(selection.might_choose(other, weak));
    roster_template = needing(3, {{SLOT_RELIEVER, 3}});
    selection.run(pool, &roster_template, PROJECTED_ROSTER_SELECTION, {});
    EXPECT_TRUE(selection.might_choose(pool, weak));
}
