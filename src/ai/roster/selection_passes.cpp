// selection_passes.cpp - the seven selection passes over a sorted pool.
#include "ai/roster/selection.h"

#include "model/people/player.h"
#include "model/ratings/value_grades.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace {

// Builds a roster from a pool by running passes in a fixed order, each taking from those the
// earlier ones left. The passes share the template's needs and fillings, the taken flags and the
// foreigner counts, so their sequence matters: a rotation left short can widen the bullpen, and
// the designated hitter can shift a bench place before the bench is chosen. A noted run also keeps
// the entry at which each pass closed, and from these closings later calls judge whether a further
// candidate could still be reached, without running the passes again.
constexpr int BENCH_INFIELD_RATING = 25;   // above it a bench player covers an infield position

bool is_outfield_slot(int32_t slot)
{
    return slot >= SLOT_LEFT_FIELD && slot <= SLOT_RIGHT_FIELD;
}

// Positions 4, 5 and 6 he rates above 25 at; a first baseman below two is a
// "pure" one.
int middle_infield_positions(const SELECTION_ENTRY &entry)
{
    int count = 0;
    // The test is strict: with 30 at second, 25 at third and 28 at short he counts two, so a first
    // baseman with these ratings is not a pure one.
    for (int position = SLOT_SECOND_BASE; position <= SLOT_SHORTSTOP; ++position)
        count += entry.defense[position] > BENCH_INFIELD_RATING ? 1 : 0;
    return count;
}

}   // namespace

// The state of one run. It refers to the caller's template and to the vectors of the
// ROSTER_SELECTION, so what the passes write there outlasts it.
struct ROSTER_SELECTION::RUN {
    const SELECTION_POOL &pool;
    // Both halves change: the passes raise the filled counts from whatever they held at the start,
    // and may also move the bullpen and bench needs. A template meant for another run has to be
    // set up again first.
    ROSTER_TEMPLATE &slots;
    const SELECTION_POLICY &policy;
    const FOREIGNER_LIMITS &limits;
    std::vector<SELECTION_CHOICE> &choices;
    std::vector<uint8_t> &taken;
    CLOSINGS *closings = nullptr;   // noted only when asked
    // Every foreigner taken is counted, keepers too, although place_keepers does not test them.
    // The later passes thus see how much of the limits the keepers have used.
    int foreign_hitters = 0;
    int foreign_pitchers = 0;

    // The pass of that closing takes nobody past this entry of its order
    // (CLOSED_AT_START: it takes nobody at all). The first note holds.
    void note_closed(int which, bool closed, int32_t at)
    {
        if (closings && closed && closings->at[which] == NEVER_CLOSED)
            closings->at[which] = at;
    }

    // Less than, not unequal: a keeper who must be active can push the filled count above the
    // need, and the slot must then still read as closed.
    bool is_open(int slot) const { return slots.filled[slot] < slots.need[slot]; }
    // Counts everybody chosen, also those recorded with slot 0, who fill no place in the template.
    bool is_full_roster() const { return static_cast<int>(choices.size()) >= slots.roster_size; }

    // Not taken yet and, with the foreigner test, allowed by the limits.
    bool is_available(uint32_t index) const
    {
        if (taken[index])
            return false;
        const SELECTION_ENTRY &entry = pool.entry(index);
        return !policy.foreigner_test
               || limits.allow(entry.is_foreign, entry.is_pitcher, foreign_hitters, foreign_pitchers);
    }

    void take(uint32_t index, int slot, int pass, bool fills_slot)
    {
        taken[index] = 1;
        choices.push_back(SELECTION_CHOICE{index, static_cast<int16_t>(fills_slot ? slot : 0),
                                           static_cast<uint8_t>(pass)});
        // A keeper who does not count and a player of the fill-up are recorded with slot 0. They
        // leave the slot open for another, yet use up a roster place and, if foreign, a foreigner
        // place.
        if (fills_slot && slot > 0)
            ++slots.filled[slot];
        const SELECTION_ENTRY &entry = pool.entry(index);
        if (entry.is_foreign)
            ++(entry.is_pitcher ? foreign_pitchers : foreign_hitters);
    }

    // Past a full roster, with the policy's rule, the pitcher is only counted.
    void take_pitcher(uint32_t index, int slot, int pass)
    {
        // The pitcher is neither marked taken nor added to the foreigners, so a later pass can
        // meet him again. The slot still closes: with five starters needed, three taken and the
        // roster full, the next two graded pitchers raise the count to five, and no shortfall
        // passes to the bullpen.
        if (policy.pitchers_stop_at_roster_size && is_full_roster())
            ++slots.filled[slot];
        else
            take(index, slot, pass, true);
    }

    // The slot a keeper takes, 0 when none is open.
    int keeper_slot(const SELECTION_ENTRY &entry) const
    {
        // Such a keeper skips the open test, so his slot may end up holding more than its need.
        const bool over_need = policy.keeper_must_be_active && entry.must_be_active;
        if (entry.is_pitcher) {
            if (entry.starts_as_keeper && (over_need || is_open(SLOT_STARTER)))
                return SLOT_STARTER;
            // A pitcher with a starter's grade is not moved to the bullpen when the rotation is
            // full: he gets 0 and stays available to the later passes. One who starts by his role
            // alone, with a lower grade, can still become a reliever here.
            return entry.starter_grade < STARTER_GRADE && (over_need || is_open(SLOT_RELIEVER)) ? SLOT_RELIEVER : 0;
        }
        const int32_t own = entry.slot;
        const bool has_own_slot = own >= SLOT_CATCHER && own <= SLOT_DESIGNATED_HITTER;
        if (has_own_slot && is_open(own))
            return own;
        if (is_open(SLOT_DESIGNATED_HITTER))
            return SLOT_DESIGNATED_HITTER;
        // This split is coarser than bench_slot's: a catcher or a hitter with slot 0 goes to the
        // infield bench here, while bench_slot gives him no place.
        const int bench = own < SLOT_LEFT_FIELD ? SLOT_INFIELD_BENCH : SLOT_OUTFIELD_BENCH;
        if (is_open(bench))
            return bench;
        return over_need && has_own_slot ? own : 0;
    }

    void place_keepers()
    {
        // The keepers counted in the entries, which lie in a row, end the
        // walk through the order once each is met: most pools hold a
        // team's few dozen keepers among hundreds of others. An entry the
        // order leaves out only keeps the walk going to the end.
        size_t keepers_left = 0;
        for (uint32_t index = 0; index < pool.size(); ++index)
            keepers_left += pool.entry(index).is_keeper ? 1 : 0;
        // When places are short, the keepers with the higher general key get them, since each take
        // can close a slot for those behind.
        for (uint32_t index : pool.order(SELECTION_POOL::BY_GENERAL)) {
            if (keepers_left == 0)
                break;
            const SELECTION_ENTRY &entry = pool.entry(index);
            if (!entry.is_keeper)
                continue;
            --keepers_left;
            if (taken[index])
                continue;
            // With 0 the keeper is left untaken, and the later passes may still choose him like
            // anyone else.
            if (const int slot = keeper_slot(entry))
                take(index, slot, 1, entry.keeper_counts);
        }
    }

    void choose_starters()
    {
        note_closed(CLOSING_STARTERS, !is_open(SLOT_STARTER), CLOSED_AT_START);
        // Only a take moves the count, so the walk ends once the slot is full.
        for (uint32_t index : pool.order(SELECTION_POOL::BY_PITCHING)) {
            if (!is_open(SLOT_STARTER))
                break;
            const SELECTION_ENTRY &entry = pool.entry(index);
            if (entry.is_pitcher && is_available(index) && entry.starter_grade >= STARTER_GRADE) {
                take_pitcher(index, SLOT_STARTER, 2);
                note_closed(CLOSING_STARTERS, !is_open(SLOT_STARTER), static_cast<int32_t>(index));
            }
        }
        // This must come before choose_relievers, which reads the raised need. With five starters
        // needed, three found and seven relievers needed, the bullpen looks for nine. The floor of
        // 0 keeps a rotation filled beyond its need from shrinking the bullpen.
        if (policy.shortfall_to_bullpen)
            slots.need[SLOT_RELIEVER] = static_cast<int16_t>(
                slots.need[SLOT_RELIEVER] + std::max(0, slots.need[SLOT_STARTER] - slots.filled[SLOT_STARTER]));
    }

    // With a versus-left key, a bullpen one place short of full without a
    // left-hander is completed in the order of value against left-handed
    // batters, once.
    void choose_relievers()
    {
        const bool has_left_rule = policy.vs_left_key.field != nullptr;
        const std::vector<uint32_t> *order = &pool.order(SELECTION_POOL::BY_PITCHING);
        bool has_left_hander = false;
        bool has_restarted = false;
        note_closed(CLOSING_RELIEVERS, !is_open(SLOT_RELIEVER), CLOSED_AT_START);
        for (size_t i = 0; i < order->size(); ++i) {
            const uint32_t index = (*order)[i];
            const SELECTION_ENTRY &entry = pool.entry(index);
            if (!entry.is_pitcher || !is_available(index))
                continue;
            if (!is_open(SLOT_RELIEVER))
                return;
            take_pitcher(index, SLOT_RELIEVER, 3);
            note_closed(has_restarted ? CLOSING_RELIEVERS_AGAIN : CLOSING_RELIEVERS, !is_open(SLOT_RELIEVER),
                        static_cast<int32_t>(index));
            if (!has_left_rule)
                continue;
            has_left_hander = has_left_hander || entry.throws_left;
            // Tested after each take, on the pitchers this pass has taken; keepers already in the
            // bullpen are not looked at. With seven places and no left-hander among the six
            // filled, the order changes, and the last place goes to the first available pitcher
            // there, whichever hand he throws with.
            if (!has_left_hander && !has_restarted && slots.filled[SLOT_RELIEVER] == slots.need[SLOT_RELIEVER] - 1) {
                has_restarted = true;
                // The first look ends here; the second takes whom it reaches.
                note_closed(CLOSING_RELIEVERS, true, static_cast<int32_t>(index));
                // run_noting_closings sets this one to CLOSED_AT_START, and note_closed writes
                // only over NEVER_CLOSED. Without the reset the entry that closes the second look
                // would not be recorded.
                if (closings)
                    closings->at[CLOSING_RELIEVERS_AGAIN] = NEVER_CLOSED;
                order = &pool.order(SELECTION_POOL::BY_VS_LEFT);
                // The loop's increment wraps this to 0. Pitchers already taken are passed over by
                // is_available.
                i = static_cast<size_t>(-1);   // from the top of the new order
            }
        }
    }

    void choose_field_positions()
    {
        const std::vector<uint32_t> &order = pool.order(SELECTION_POOL::BY_GENERAL);
        for (int position = SLOT_CATCHER; position <= SLOT_RIGHT_FIELD; ++position) {
            const int closing = CLOSING_FIELD + position - SLOT_CATCHER;
            note_closed(closing, !is_open(position), CLOSED_AT_START);
            // Each position starts again from the top, as a hitter passed over for one may suit
            // the next. Earlier positions pick first: a shortstop who covers second base well
            // enough can be taken there, before his own position is looked at.
            for (size_t i = 0; i < order.size() && is_open(position); ++i) {
                const SELECTION_ENTRY &entry = pool.entry(order[i]);
                if (entry.is_pitcher || !is_available(order[i]))
                    continue;
                // The rating counts from the limit itself: where the policy asks for 21, a 21
                // covers the position and a 20 does not. In his own slot a hitter needs no rating.
                if (entry.slot != position && entry.defense[position] < policy.covers_position_rating)
                    continue;
                // As he is not marked taken, the same hitter can stand for several positions once
                // the roster is full.
                if (policy.hitters_stop_at_roster_size && is_full_roster())
                    ++slots.filled[position];   // the place counts as found, nobody joins
                else
                    take(order[i], position, 4, true);
                note_closed(closing, !is_open(position), static_cast<int32_t>(order[i]));
            }
        }
    }

    // One outfielder as the designated hitter moves an outfield bench
    // place to the infield.
    bool is_hitters_closed(int slot) const
    {
        return !is_open(slot) || (policy.hitters_stop_at_roster_size && is_full_roster());
    }

    // Takes the best available bats by the hitting key, whatever their position, and counts the
    // outfielders among them by their own slot.
    void choose_designated_hitter()
    {
        int outfielders = 0;
        note_closed(CLOSING_DESIGNATED_HITTER, is_hitters_closed(SLOT_DESIGNATED_HITTER), CLOSED_AT_START);
        for (uint32_t index : pool.order(SELECTION_POOL::BY_HITTING)) {
            const SELECTION_ENTRY &entry = pool.entry(index);
            if (entry.is_pitcher || !is_available(index))
                continue;
            if (!is_open(SLOT_DESIGNATED_HITTER) || (policy.hitters_stop_at_roster_size && is_full_roster()))
                break;
            take(index, SLOT_DESIGNATED_HITTER, 5, true);
            note_closed(CLOSING_DESIGNATED_HITTER, is_hitters_closed(SLOT_DESIGNATED_HITTER),
                        static_cast<int32_t>(index));
            outfielders += is_outfield_slot(entry.slot) ? 1 : 0;
        }
        // With two places on each bench, exactly one outfielder taken makes it three infield and
        // one outfield; none or several change nothing. The sum stays the same, and the move has
        // to precede choose_bench, which reads both needs.
        if (outfielders == 1 && slots.need[SLOT_OUTFIELD_BENCH] >= 1) {
            ++slots.need[SLOT_INFIELD_BENCH];
            --slots.need[SLOT_OUTFIELD_BENCH];
        }
    }

    // The bench place a hitter would take, 0 for none.
    int bench_slot(const SELECTION_ENTRY &entry, bool has_pure_first_baseman) const
    {
        const int32_t own = entry.slot;
        if (is_outfield_slot(own))
            return is_open(SLOT_OUTFIELD_BENCH) ? SLOT_OUTFIELD_BENCH : 0;
        if (own < SLOT_FIRST_BASE || own > SLOT_SHORTSTOP)
            return 0;   // catchers, and hitters without a field position
        if (own == SLOT_FIRST_BASE && has_pure_first_baseman && middle_infield_positions(entry) < 2)
            return 0;
        return is_open(SLOT_INFIELD_BENCH) ? SLOT_INFIELD_BENCH : 0;
    }

    // Both benches are looked at after every take, because one take can complete the roster and so
    // close the two together, even if one still has places.
    void note_bench_closed(int32_t at)
    {
        const bool full = policy.bench_stops_at_roster_size && is_full_roster();
        note_closed(CLOSING_INFIELD_BENCH, full || !is_open(SLOT_INFIELD_BENCH), at);
        note_closed(CLOSING_OUTFIELD_BENCH, full || !is_open(SLOT_OUTFIELD_BENCH), at);
    }

    void choose_bench()
    {
        const bool stops_at_size = policy.bench_stops_at_roster_size;
        note_bench_closed(CLOSED_AT_START);
        if (stops_at_size && is_full_roster())
            return;
        bool has_pure_first_baseman = false;
        for (uint32_t index : pool.order(SELECTION_POOL::BY_GENERAL)) {
            const SELECTION_ENTRY &entry = pool.entry(index);
            if (entry.is_pitcher || !is_available(index))
                continue;
            // The flag rises only for a first baseman taken in this pass, so one already chosen
            // for the field does not keep another off the bench.
            const int slot = bench_slot(entry, policy.pure_first_baseman_rule && has_pure_first_baseman);
            if (slot) {
                take(index, slot, 6, true);
                note_bench_closed(static_cast<int32_t>(index));
                if (entry.slot == SLOT_FIRST_BASE && middle_infield_positions(entry) < 2)
                    has_pure_first_baseman = true;
                if (stops_at_size && is_full_roster())
                    return;
            } else if (!is_open(SLOT_INFIELD_BENCH) && !is_open(SLOT_OUTFIELD_BENCH)) {
                // One full bench does not end the walk, since a hitter for the other may follow
                // further down.
                return;
            }
        }
    }

    void fill_up()
    {
        note_closed(CLOSING_FILL_UP, is_full_roster(), CLOSED_AT_START);
        for (uint32_t index : pool.order(SELECTION_POOL::BY_GENERAL)) {
            if (is_full_roster())
                return;
            // Without the fill-up's own test the limits are ignored here, even if the earlier
            // passes kept to them. With it, is_available still applies them only under the
            // policy's general foreigner test.
            if (policy.fill_up_foreigner_test ? is_available(index) : !taken[index]) {
                take(index, 0, 7, false);
                note_closed(CLOSING_FILL_UP, is_full_roster(), static_cast<int32_t>(index));
            }
        }
    }
};

// The returned list is the selection's own and is cleared by the next run, so a caller who needs
// it longer must copy it.
const std::vector<SELECTION_CHOICE> &ROSTER_SELECTION::run(const SELECTION_POOL &pool,
                                                           ROSTER_TEMPLATE *roster_template,
                                                           const SELECTION_POLICY &policy,
                                                           const FOREIGNER_LIMITS &limits)
{
    choices.clear();
    choices.reserve(static_cast<size_t>(std::max(roster_template->roster_size, 0)) + 1);
    taken.assign(pool.size(), 0);
    // Any run overwrites the choices, so the closings of an earlier one stop counting;
    // might_choose then answers true until a noted run completes.
    closings.is_valid = false;
    RUN run{pool, *roster_template, policy, limits, choices, taken, noting_closings ? &closings : nullptr};
    if (policy.keeper_test != KEEPER_TEST::NONE)
        run.place_keepers();
    run.choose_starters();
    run.choose_relievers();
    run.choose_field_positions();
    run.choose_designated_hitter();
    run.choose_bench();
    // A skipped fill-up is noted as closed from the start. Left at NEVER_CLOSED, it would make
    // might_choose answer true for every candidate.
    if (policy.fills_up)
        run.fill_up();
    else
        run.note_closed(CLOSING_FILL_UP, true, CLOSED_AT_START);
    return choices;
}

const std::vector<SELECTION_CHOICE> &ROSTER_SELECTION::run_noting_closings(const SELECTION_POOL &pool,
                                                                           ROSTER_TEMPLATE *roster_template,
                                                                           const SELECTION_POLICY &policy,
                                                                           const FOREIGNER_LIMITS &limits)
{
    // Has to happen before the run, as note_closed writes only where this value stands. A pass
    // that never fills its places keeps it, and so counts as reaching everybody.
    std::fill(std::begin(closings.at), std::end(closings.at), NEVER_CLOSED);
    // Without the left-hander rule's second look nobody is taken by it.
    closings.at[CLOSING_RELIEVERS_AGAIN] = CLOSED_AT_START;
    noting_closings = true;
    run(pool, roster_template, policy, limits);
    noting_closings = false;
    closings.pool_size = pool.size();
    closings.has_keepers_pass = policy.keeper_test != KEEPER_TEST::NONE;
    closings.covers_position_rating = policy.covers_position_rating;
    mark_closings(pool, *roster_template);
    // Set last, because run() clears it and the marks must be complete first.
    closings.is_valid = true;
    return choices;
}

void ROSTER_SELECTION::mark_closings(const SELECTION_POOL &pool, const ROSTER_TEMPLATE &filled)
{
    int fill_up_takes = 0;
    for (const SELECTION_CHOICE &choice : choices)
        fill_up_takes += choice.pass == 7 ? 1 : 0;
    // Floored at 0, since passes that do not stop at the roster size can choose more than it
    // holds. If a roster of 26 ends at 24 with four of them from the fill-up, two places are open
    // and the fill-up's room is six.
    const int open_places = std::max(0, filled.roster_size - static_cast<int>(choices.size()));
    for (int which = 0; which < CLOSING_COUNT; ++which) {
        CLOSING_MARK &mark = closings.marks[which];
        const int32_t at = closings.at[which];
        mark.order = CLOSING_ORDER[which];
        if (at == CLOSED_AT_START) {
            // The two special closings take the ends of the number range: the highest for a pass
            // that took nobody, 0 for one that never closed.
            mark.number = UINT64_MAX;
        } else if (at == NEVER_CLOSED) {
            mark.number = 0;
        } else {
            const SELECTION_ENTRY &closed_at = pool.entry(static_cast<uint32_t>(at));
            mark.number = place_number(closed_at.*SELECTION_ORDER_KEYS[mark.order], closed_at.player_id);
        }
        int room = 1;
        // The needs are read after the run, so they include the bullpen's shortfall and the bench
        // place moved for the designated hitter.
        switch (which) {
        case CLOSING_STARTERS: room = filled.need[SLOT_STARTER]; break;
        case CLOSING_RELIEVERS: room = filled.need[SLOT_RELIEVER]; break;
        case CLOSING_RELIEVERS_AGAIN: room = 1; break;
        case CLOSING_DESIGNATED_HITTER: room = filled.need[SLOT_DESIGNATED_HITTER]; break;
        case CLOSING_INFIELD_BENCH: room = filled.need[SLOT_INFIELD_BENCH]; break;
        case CLOSING_OUTFIELD_BENCH: room = filled.need[SLOT_OUTFIELD_BENCH]; break;
        case CLOSING_FILL_UP: room = fill_up_takes + open_places; break;
        default: room = filled.need[which - CLOSING_FIELD + SLOT_CATCHER]; break;
        }
        mark.room = std::max(1, room);
    }
}

// Bit n stands for closing n. The result holds those closings of among whose pass accepts this
// kind of player; where he lies in their orders is not considered here.
uint32_t ROSTER_SELECTION::closings_taking(const SELECTION_ENTRY &entry, uint32_t among) const
{
    constexpr uint32_t PITCHERS = 1u << CLOSING_RELIEVERS | 1u << CLOSING_RELIEVERS_AGAIN | 1u << CLOSING_FILL_UP;
    if (entry.is_pitcher)
        return among
               & (PITCHERS | (entry.starter_grade >= STARTER_GRADE ? 1u << CLOSING_STARTERS : 0u));
    uint32_t taking = 1u << CLOSING_DESIGNATED_HITTER | 1u << CLOSING_FILL_UP;
    // Follows bench_slot, so a catcher gets neither bench. The rule on pure first basemen is left
    // out: a first baseman keeps the infield bit even where that rule would turn him away.
    if (entry.slot >= SLOT_FIRST_BASE && entry.slot <= SLOT_SHORTSTOP)
        taking |= 1u << CLOSING_INFIELD_BENCH;
    else if (is_outfield_slot(entry.slot))
        taking |= 1u << CLOSING_OUTFIELD_BENCH;
    // Only the field positions asked about: a walk passes most of them early.
    constexpr uint32_t FIELD = ((1u << (SLOT_RIGHT_FIELD - SLOT_CATCHER + 1)) - 1) << CLOSING_FIELD;
    // Each round handles the lowest set bit and then clears it: from binary 1100 it takes bit 2,
    // then bit 3.
    for (uint32_t fields = among & FIELD; fields != 0; fields &= fields - 1) {
        const int which = std::countr_zero(fields);
        const int position = which - CLOSING_FIELD + SLOT_CATCHER;
        if (entry.slot == position || entry.defense[position] >= closings.covers_position_rating)
            taking |= 1u << which;
    }
    return taking & among;
}

// A true answer means only that he cannot be ruled out. The pool must hold the same entries as in
// the noted run, because the closings are indexes into it.
bool ROSTER_SELECTION::might_choose(const SELECTION_POOL &pool, const SELECTION_ENTRY &candidate) const
{
    if (!closings.is_valid || pool.size() != closings.pool_size)
        return true;
    // The keepers' pass notes no closing, so nothing here can rule a keeper out.
    if (closings.has_keepers_pass && candidate.is_keeper)
        return true;
    // Whether the pass reaches the candidate's place in its order before
    // it closes: the orders are by key, higher first, then by player id.
    const auto reaches = [&](int which, int16_t SELECTION_ENTRY::*key) {
        const int32_t at = closings.at[which];
        if (at == CLOSED_AT_START)
            return false;
        if (at == NEVER_CLOSED)
            return true;
        const SELECTION_ENTRY &closed_at = pool.entry(static_cast<uint32_t>(at));
        // If the pass closed at key 50 and id 900, a candidate with key 50 and id 800 comes too
        // late, while one with id 950 is still reached.
        const bool closed_before = closed_at.*key > candidate.*key
                                   || (closed_at.*key == candidate.*key && closed_at.player_id > candidate.player_id);
        return !closed_before;
    };
    // Asked first because the fill-up takes pitchers and hitters alike, so one look can settle
    // either.
    if (reaches(CLOSING_FILL_UP, &SELECTION_ENTRY::general_key))
        return true;
    if (candidate.is_pitcher)
        return reaches(CLOSING_STARTERS, &SELECTION_ENTRY::pitching_key)
               || reaches(CLOSING_RELIEVERS, &SELECTION_ENTRY::pitching_key)
               || reaches(CLOSING_RELIEVERS_AGAIN, &SELECTION_ENTRY::vs_left_key);
    // His rating at the position is not checked, which can give a true too many but no false from
    // this test.
    for (int position = SLOT_CATCHER; position <= SLOT_RIGHT_FIELD; ++position)
        if (reaches(CLOSING_FIELD + position - SLOT_CATCHER, &SELECTION_ENTRY::general_key))
            return true;
    if (reaches(CLOSING_DESIGNATED_HITTER, &SELECTION_ENTRY::hitting_key))
        return true;
    if (is_outfield_slot(candidate.slot))
        return reaches(CLOSING_OUTFIELD_BENCH, &SELECTION_ENTRY::general_key);
    if (candidate.slot >= SLOT_FIRST_BASE && candidate.slot <= SLOT_SHORTSTOP)
        return reaches(CLOSING_INFIELD_BENCH, &SELECTION_ENTRY::general_key);
    return false;
}
