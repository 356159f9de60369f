// pooled_ids_test.cpp - a signing run's pooled ids: ids that share a filter
// bit with a pooled one, negative and extreme ids, a pool assigned anew.
#include "ai/signings/signing_scratch.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct POOLED {
    int32_t player_id;
};

TEST(PooledIds, HoldsThePoolsIdsAndNoIdSharingTheirFilterBits)
{
    std::vector<POOLED> players{{5}, {2048}, {-3}, {INT_MAX}};
    std::vector<const POOLED *> pool;
    for (const POOLED &player : players)
        pool.push_back(&player);
    POOLED_IDS ids;
    ids.assign(pool);
    struct CASE {
        int32_t id;
        bool held;
    };
    // 1029, 0, 1021 and INT_MAX - 1024 share a filter bit with a pooled id.
    for (const CASE &c : {CASE{5, true}, CASE{1029, false}, CASE{2048, true}, CASE{0, false}, CASE{-3, true},
                          CASE{1021, false}, CASE{INT_MAX, true}, CASE{INT_MAX - 1024, false}, CASE{6, false},
                          CASE{INT_MIN, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ids.holds(c.id), c.held);
    }
    const POOLED other{7};
    ids.assign(std::vector<const POOLED *>{&other});
    EXPECT_TRUE(ids.holds(7));
    EXPECT_FALSE(ids.holds(5));
    ids.clear();
    EXPECT_FALSE(ids.holds(7));
}

}   // namespace
