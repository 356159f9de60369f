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
    // Each row's columns from its highest score down: a row's best free
    // score is its first free column there, not a look at every column.
    int8_t by_score[ALIGNMENT_MAX_PLAYERS][ALIGNMENT_MAX_PLAYERS] = {};

    explicit SEARCH(const ALIGNMENT_TABLE &searched) : table(searched)
    {
        for (int r = 0; r < table.count; ++r) {
            int8_t *order = by_score[r];
            for (int column = 0; column < table.count; ++column)
                order[column] = static_cast<int8_t>(column);
            // Eight at most, sorted in place (stable_sort would take a heap block).
            const int16_t *scores = table.scores[r];
            for (int k = 1; k < table.count; ++k) {
                const int8_t column = order[k];
                int at = k;
                for (; at > 0 && scores[order[at - 1]] < scores[column]; --at)
                    order[at] = order[at - 1];
                order[at] = column;
            }
        }
    }

    int bound(int row, unsigned used) const
    {
        int sum = 0;
        for (int r = row; r < table.count; ++r)
            for (int k = 0; k < table.count; ++k)
                if (const int column = by_score[r][k]; !(used & (1u << column))) {
                    sum += std::max<int>(0, table.scores[r][column]);
                    break;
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
    SEARCH search(table);
    search.walk(0, 0, 0);
    if (search.best_score > 0)
        std::copy(search.best, search.best + table.count, positions);
    return search.best_score;
}
