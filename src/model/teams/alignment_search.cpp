// alignment_search.cpp - a depth-first walk over the permutations in
// lexicographic order; a branch that cannot beat the best score so far is
// cut, which keeps the first best assignment because only a strictly
// higher score replaces it. The bound of a branch is each remaining
// player's best score among the positions still free.
#include "model/teams/alignment_search.h"

#include <algorithm>

namespace {

struct SEARCH {
    const ALIGNMENT_TABLE &table;
    int8_t current[ALIGNMENT_MAX_PLAYERS] = {};
    int8_t best[ALIGNMENT_MAX_PLAYERS] = {};
    int best_score = 0;

    int bound(int row, unsigned used) const
    {
        int sum = 0;
        for (int r = row; r < table.count; ++r) {
            int row_best = 0;
            for (int column = 0; column < table.count; ++column)
                if (!(used & (1u << column)))
                    row_best = std::max<int>(row_best, table.scores[r][column]);
            sum += row_best;
        }
        return sum;
    }

    void walk(int row, unsigned used, int score)
    {
        if (row == table.count) {
            if (score > best_score) {
                best_score = score;
                std::copy(current, current + table.count, best);
            }
            return;
        }
        if (score + bound(row, used) <= best_score)
            return;
        for (int column = 0; column < table.count; ++column) {
            const int16_t value = table.scores[row][column];
            if ((used & (1u << column)) || value == ALIGNMENT_NOT_ALLOWED)
                continue;
            current[row] = static_cast<int8_t>(column);
            walk(row + 1, used | (1u << column), score + value);
        }
    }
};

} // namespace

int find_best_alignment(const ALIGNMENT_TABLE &table, int8_t *positions)
{
    if (table.count <= 0 || table.count > ALIGNMENT_MAX_PLAYERS)
        return 0;
    SEARCH search{table};
    search.walk(0, 0, 0);
    if (search.best_score > 0)
        std::copy(search.best, search.best + table.count, positions);
    return search.best_score;
}
