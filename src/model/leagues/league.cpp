// league.cpp - a new league's defaults, its destruction, its accessors and
// the engine's adds to its season totals.
#include "model/leagues/league.h"

#include <atomic>

#include "platform/image.h"
#include "utilities/game_random.h"

namespace {

// The count starts at 0 and is raised before it is returned, so the first league gets 1 and no
// league gets 0. The atomic increment gives leagues built on different threads different numbers.
uint64_t next_league_instance_number()
{
    static std::atomic<uint64_t> made{0};
    return ++made;
}

}   // namespace

// Defaults the member initialisers cannot state: the award names, the
// draft dates and, last, the day's hidden random numbers.
LEAGUE::LEAGUE() : instance_number(next_league_instance_number())
{
    pitcher_award_name.set("Outstanding Pitcher Award");
    hitter_award_name.set("Outstanding Hitter Award");
    rookie_award_name.set("Newcomer of the Year Award");
    defense_award_name.set("Glove Wizard Award");
    custom_award_name.set("");

    draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    rule_5_draft_date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    roster_expand_date.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(2012), CALENDAR_DAY(1));

    inaugural_draft.draft_type = DRAFT_TYPE_INAUGURAL;
    // Each of these two drafts points back at its league, which DRAFT::get_current_slot_bonus
    // passes on for the slot lookup. LEAGUE cannot be copied, so the pointer stays right for the
    // league's lifetime.
    inaugural_draft.owner = this;
    first_year_player_draft.owner = this;

    // Takes five numbers from the game generator, so building a league shifts every later draw of
    // the run.
    draw_hidden_random_values();
}

// The members' own destructors free the structure, the owned lists, the
// record books and the on-demand player list.
LEAGUE::~LEAGUE() = default;

// A bad sub-league index ends here with null; the division index is left to
// SUB_LEAGUE::get_division.
DIVISION *LEAGUE::get_division(int32_t sub_league_index, int32_t division_index) const
{
    const SUB_LEAGUE *sub_league = get_sub_league(sub_league_index);
    return sub_league ? sub_league->get_division(division_index) : nullptr;
}

LEAGUE_HISTORY *LEAGUE::find_league_history(int32_t year) const
{
    for (int32_t i = 0; i < histories.count(); ++i) {
        LEAGUE_HISTORY *history = histories.get(i);
        if (history && history->year == year)
            return history;
    }
    return nullptr;
}

void LEAGUE::draw_hidden_random_values()
{
    for (int32_t &value : hidden_random_values) {
        // The product is formed in 64 bits and before the division: in 32 bits it could overflow,
        // and dividing first would lose the fraction. A draw of 0 gives 1; a draw equal to
        // GAME_RAND_MAX gives 10,000,001, which the next line cuts to 10,000,000.
        const int64_t drawn = 1 + static_cast<int64_t>(game_rand()) * LEAGUE_HIDDEN_RANDOM_MAX / GAME_RAND_MAX;
        value = static_cast<int32_t>(drawn > LEAGUE_HIDDEN_RANDOM_MAX ? LEAGUE_HIDDEN_RANDOM_MAX : drawn);
    }
}

// Only the switches change; evolution_values keep what they hold.
void LEAGUE::enable_all_evolution()
{
    evolution_enabled = 1;
    for (uint8_t &flag : evolution_flags)
        flag = 1;
}

namespace {

constexpr uint32_t UNSETTLED_PITCHING = 1u << LEAGUE_BATTING_LINES;
static_assert(LEAGUE_BATTING_LINES < 31);

}   // namespace

void LEAGUE::add_to_batting_totals(int line, const BASIC_BATTING_STATS &added)
{
    if (line < 0 || line >= LEAGUE_BATTING_LINES)
        return;
    league_batting_stats[line].add_basic_counts(added);
    unsettled_totals |= 1u << line;
}

void LEAGUE::add_to_pitching_totals(const BASIC_PITCHING_STATS &added)
{
    league_pitching_stats.add_basic_counts(added);
    unsettled_totals |= UNSETTLED_PITCHING;
}

void LEAGUE::add_close_to_batting_totals(int line, const BASIC_BATTING_STATS &close)
{
    if (line < 0 || line >= LEAGUE_BATTING_LINES)
        return;
    league_batting_stats[line].add_close_counts(close);
    unsettled_totals |= 1u << line;
}

void LEAGUE::add_close_to_pitching_totals(const BASIC_PITCHING_STATS &close)
{
    league_pitching_stats.add_close_counts(close);
    unsettled_totals |= UNSETTLED_PITCHING;
}

void LEAGUE::add_outcome_to_batting_totals(int line, const BASIC_BATTING_STATS &outcome)
{
    if (line < 0 || line >= LEAGUE_BATTING_LINES)
        return;
    league_batting_stats[line].add_outcome_counts(outcome);
    unsettled_totals |= 1u << line;
}

void LEAGUE::add_outcome_to_pitching_totals(const BASIC_PITCHING_STATS &outcome)
{
    league_pitching_stats.add_outcome_counts(outcome);
    unsettled_totals |= UNSETTLED_PITCHING;
}

void LEAGUE::add_out_to_pitching_totals()
{
    league_pitching_stats.add_out_count();
    unsettled_totals |= UNSETTLED_PITCHING;
}

// Const, yet it writes the mutable lines and the mask, so it counts as a write where threads share
// a league. With nothing marked it returns at once, which makes repeated calls cheap.
void LEAGUE::settle_total_rates() const
{
    if (unsettled_totals == 0)
        return;
    for (int line = 0; line < LEAGUE_BATTING_LINES; ++line)
        if (unsettled_totals & (1u << line))
            league_batting_stats[line].settle_rates();
    if (unsettled_totals & UNSETTLED_PITCHING)
        league_pitching_stats.settle_rates();
    unsettled_totals = 0;
}

void LEAGUE::settle_total_batting_rates(int line) const
{
    if (line < 0 || line >= LEAGUE_BATTING_LINES || !(unsettled_totals & (1u << line)))
        return;
    league_batting_stats[line].settle_rates();
    unsettled_totals &= ~(1u << line);
}

void LEAGUE::settle_total_pitching_rates() const
{
    if (!(unsettled_totals & UNSETTLED_PITCHING))
        return;
    league_pitching_stats.settle_rates();
    unsettled_totals &= ~UNSETTLED_PITCHING;
}
