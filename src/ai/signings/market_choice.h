// market_choice.h - a signing run's choice over its own players and a
// league's free-agent market. Of the hundreds of free agents a market
// holds, a team's passes reach a few dozen before they close: the run is
// made over the own players and only those candidates some pass might
// take, the candidate test asked of no one else.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/roster/selection.h"
#include "ai/signings/signing_scratch.h"


// The choices of a run of the policy over the scratch pool (the team's own
// entries, sorted) with every entry of the market (a sorted pool of free
// agents) the test keeps added, in the same turns. The kept entries are added to the pool only while some pass
// might take them: a run over the pool notes where each pass closed, the
// market's orders are walked to those places, and candidates found that a
// pass might have taken are added, as many as its room, and the run made
// again. Each entry's is_foreign is asked of the context again, as a
// team's own cut of the market marks it. The choices' entries are the
// scratch pool's; the test only reads, and is asked of an entry at most
// once.
template <typename IS_CANDIDATE>
const std::vector<SELECTION_CHOICE> &choose_over_market(SIGNING_SCRATCH &scratch, const SELECTION_POOL &market,
                                                        const SELECTION_CONTEXT &context,
                                                        const ROSTER_TEMPLATE &roster_template,
                                                        const SELECTION_POLICY &policy, IS_CANDIDATE &&is_candidate)
{
    enum : uint8_t { UNASKED, CANDIDATE, PASSED, HELD };
    std::vector<uint8_t> &marks = scratch.keep;
    marks.assign(market.size(), UNASKED);
    SELECTION_POOL &pool = scratch.pool;
    const bool marks_foreign = context.has_domestic_rule();
    const auto is_kept = [&](uint32_t index) {
        if (marks[index] == UNASKED)
            marks[index] = is_candidate(*market.entry(index).player) ? CANDIDATE : PASSED;
        return marks[index] == CANDIDATE;
    };
    const auto hold = [&](uint32_t index) {
        SELECTION_ENTRY entry = market.entry(index);
        entry.is_foreign = marks_foreign && entry.player && context.is_foreign(*entry.player);
        pool.append(entry);
        marks[index] = HELD;
    };
    // The keepers' pass walks its order to the last keeper: each candidate
    // keeper is in the pool from the start. A market's entries are free
    // agents', whom that keeper test never marks.
    if (policy.keeper_test != KEEPER_TEST::NONE && policy.keeper_test != KEEPER_TEST::INJURED_NOT_FREE_AGENT) {
        for (uint32_t index = 0; index < market.size(); ++index)
            if (market.entry(index).is_keeper && is_kept(index))
                hold(index);
        pool.place_appended();
    }
    ROSTER_SELECTION &selection = scratch.selection;
    constexpr int CLOSINGS = ROSTER_SELECTION::MARKED_CLOSINGS;
    for (;;) {
        ROSTER_TEMPLATE filled = roster_template;
        selection.run_noting_closings(pool, &filled, policy, context.limits());
        bool added = false;
        for (int kind = 0; kind < SELECTION_POOL::ORDER_COUNT; ++kind) {
            const auto order = static_cast<SELECTION_POOL::ORDER>(kind);
            // The order's closings that take anyone, the latest closed
            // first: the walk passes them as it goes down.
            int closing[CLOSINGS];
            int open = 0;
            uint32_t reaching = 0;
            for (int which = 0; which < CLOSINGS; ++which) {
                const ROSTER_SELECTION::CLOSING_MARK &mark = selection.closing_mark(which);
                if (mark.order != order || mark.number == UINT64_MAX)
                    continue;
                int at = open++;
                for (; at > 0 && selection.closing_mark(closing[at - 1]).number < mark.number; --at)
                    closing[at] = closing[at - 1];
                closing[at] = which;
                reaching |= 1u << which;
            }
            int passed = 0;
            int held[CLOSINGS] = {};
            const int16_t SELECTION_ENTRY::*key = SELECTION_ORDER_KEYS[kind];
            for (const uint32_t index : market.order(order)) {
                if (reaching == 0)
                    break;
                if (marks[index] == HELD || marks[index] == PASSED)
                    continue;
                const SELECTION_ENTRY &entry = market.entry(index);
                const uint64_t number = ROSTER_SELECTION::place_number(entry.*key, entry.player_id);
                for (; passed < open && selection.closing_mark(closing[passed]).number > number; ++passed)
                    reaching &= ~(1u << closing[passed]);
                const uint32_t taking = selection.closings_taking(entry, reaching);
                if (taking == 0 || !is_kept(index))
                    continue;
                hold(index);
                added = true;
                for (int which = 0; which < CLOSINGS; ++which)
                    if ((taking >> which & 1) != 0 && ++held[which] >= selection.closing_mark(which).room)
                        reaching &= ~(1u << which);
            }
        }
        if (!added)
            return selection.chosen();
        pool.place_appended();
    }
}
