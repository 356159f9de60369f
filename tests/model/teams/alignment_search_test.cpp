// alignment_search_test.cpp - the cut search finds what trying every
// permutation in lexicographic order finds, equal best scores included;
// its kept answers are its own.
#include "model/teams/alignment_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

// Every permutation in lexicographic order; the first strictly best wins.
// *best_count: how many allowed assignments reach the best score.
int plain_search(const ALIGNMENT_TABLE &table, std::array<int8_t, ALIGNMENT_MAX_PLAYERS> *best, int *best_count)
{
    std::array<int8_t, ALIGNMENT_MAX_PLAYERS> positions{};
    for (int i = 0; i < table.count; ++i)
        positions[i] = static_cast<int8_t>(i);
    int best_score = 0;
    do {
        int score = 0;
        bool allowed = true;
        for (int i = 0; i < table.count && allowed; ++i) {
            allowed = table.scores[i][positions[i]] != ALIGNMENT_NOT_ALLOWED;
            score += table.scores[i][positions[i]];
        }
        if (allowed && score > best_score) {
            best_score = score;
            *best = positions;
            *best_count = 0;
        }
        *best_count += allowed && score == best_score;
    } while (std::next_permutation(positions.begin(), positions.begin() + table.count));
    return best_score;
}

TEST(AlignmentSearch, AgreesWithTryingEveryPermutation)
{
    std::mt19937 generator(2027);
    int ties_seen = 0;
    for (int set = 0; set < 200; ++set) {
        SCOPED_TRACE(set);
        ALIGNMENT_TABLE table;
        table.count = set % 3 == 0 ? 7 : 8;
        // Few distinct scores, so that equal best scores are common; every
        // fourth set spans the whole range, losses and the largest gains
        // too, where a position not allowed must still lose to any allowed.
        const bool whole_range = set % 4 == 3;
        const int top = set % 2 == 0 ? 4 : 120;
        for (int i = 0; i < table.count; ++i)
            for (int j = 0; j < table.count; ++j)
                table.scores[i][j] = generator() % 4 == 0 ? ALIGNMENT_NOT_ALLOWED
                                     : whole_range        ? static_cast<int16_t>(generator() % 65536 - 32768)
                                                          : static_cast<int16_t>(generator() % (top + 1));
        if (set % 5 == 0) {   // a forced player allowed at one position only
            const int forced = static_cast<int>(generator() % table.count);
            const int at = static_cast<int>(generator() % table.count);
            for (int j = 0; j < table.count; ++j)
                if (j != at)
                    table.scores[forced][j] = ALIGNMENT_NOT_ALLOWED;
        }
        std::array<int8_t, ALIGNMENT_MAX_PLAYERS> expected{};
        int best_count = 0;
        const int expected_score = plain_search(table, &expected, &best_count);
        int8_t found[ALIGNMENT_MAX_PLAYERS] = {};
        ASSERT_EQ(find_best_alignment(table, found), expected_score);
        for (int i = 0; i < table.count && expected_score > 0; ++i)
            EXPECT_EQ(found[i], expected[i]) << "player " << i;
        ties_seen += expected_score > 0 && best_count > 1;
    }
    EXPECT_GT(ties_seen, 20);   // the sets do try equal best scores
}

TEST(AlignmentSearch, NothingAboveZeroLeavesThePositions)
{
    ALIGNMENT_TABLE table;
    table.count = 3;
    for (auto &row : table.scores)
        std::fill(std::begin(row), std::end(row), int16_t{0});
    table.scores[2][1] = ALIGNMENT_NOT_ALLOWED;
    int8_t positions[ALIGNMENT_MAX_PLAYERS] = {5, 5, 5};
    EXPECT_EQ(find_best_alignment(table, positions), 0);
    EXPECT_EQ(positions[0], 5);
    // Among equal scores the first in lexicographic order stays.
    table.scores[0][0] = table.scores[0][1] = 3;
    EXPECT_EQ(find_best_alignment(table, positions), 3);
    EXPECT_EQ(positions[0], 0);
    EXPECT_EQ(positions[1], 1);
    EXPECT_EQ(positions[2], 2);
}

// Tables asked again, tables one cell apart, tables with no score above 0
// and far more tables than answers are kept, so that they share places.
TEST(AlignmentSearch, KeptAnswersAreTheSearchsOwn)
{
    std::mt19937 generator(1913);
    std::vector<ALIGNMENT_TABLE> tables;
    for (int t = 0; t < 3000; ++t) {
        ALIGNMENT_TABLE table;
        table.count = 5 + t % 4;
        const bool nothing_above_zero = t % 50 == 0;
        for (int i = 0; i < table.count; ++i)
            for (int j = 0; j < table.count; ++j)
                table.scores[i][j] = generator() % 4 == 0 ? ALIGNMENT_NOT_ALLOWED
                                     : nothing_above_zero ? int16_t{0}
                                                          : static_cast<int16_t>(generator() % 6);
        tables.push_back(table);
        int16_t &cell = table.scores[t % table.count][t / 7 % table.count];
        cell = cell == 5 ? int16_t{4} : static_cast<int16_t>(cell + 1);
        tables.push_back(table);
    }
    for (int round = 0; round < 2; ++round)
        for (size_t t = 0; t < tables.size(); ++t) {
            SCOPED_TRACE(testing::Message() << "round " << round << " table " << t);
            int8_t searched[ALIGNMENT_MAX_PLAYERS] = {9, 9, 9, 9, 9, 9, 9, 9};
            int8_t kept[ALIGNMENT_MAX_PLAYERS] = {9, 9, 9, 9, 9, 9, 9, 9};
            ASSERT_EQ(kept_best_alignment(tables[t], kept), find_best_alignment(tables[t], searched));
            ASSERT_TRUE(std::equal(std::begin(searched), std::end(searched), std::begin(kept)));
        }
    // Cells past the count are not searched; the answer is the same.
    ALIGNMENT_TABLE padded = tables[0];
    padded.scores[ALIGNMENT_MAX_PLAYERS - 1][0] = 77;
    int8_t searched[ALIGNMENT_MAX_PLAYERS] = {};
    int8_t kept[ALIGNMENT_MAX_PLAYERS] = {};
    ASSERT_LT(padded.count, ALIGNMENT_MAX_PLAYERS);
    EXPECT_EQ(kept_best_alignment(padded, kept), find_best_alignment(tables[0], searched));
    EXPECT_TRUE(std::equal(std::begin(searched), std::end(searched), std::begin(kept)));
    // Of every count, cells past it in the searched rows too; the last
    // column the count keeps scores highest, so it must reach the search.
    for (int count = 1; count <= ALIGNMENT_MAX_PLAYERS; ++count) {
        SCOPED_TRACE(testing::Message() << "count " << count);
        ALIGNMENT_TABLE plain;
        plain.count = count;
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j)
                plain.scores[i][j] = static_cast<int16_t>(i == count - 1 && j == count - 1 ? 9 : (i + 2 * j) % 3);
        ALIGNMENT_TABLE noisy = plain;
        for (int i = 0; i < ALIGNMENT_MAX_PLAYERS; ++i)
            for (int j = i < count ? count : 0; j < ALIGNMENT_MAX_PLAYERS; ++j)
                noisy.scores[i][j] = 50;
        int8_t from_plain[ALIGNMENT_MAX_PLAYERS] = {};
        int8_t from_noisy[ALIGNMENT_MAX_PLAYERS] = {};
        ASSERT_EQ(kept_best_alignment(noisy, from_noisy), find_best_alignment(plain, from_plain));
        EXPECT_TRUE(std::equal(std::begin(from_plain), std::end(from_plain), std::begin(from_noisy)));
    }
}

} // namespace
