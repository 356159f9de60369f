// league.cpp - a new league's defaults, its destruction and its accessors.
#include "model/leagues/league.h"

#include "utilities/game_random.h"

namespace {

constexpr int PAIRING_SLOT_COUNT = LEAGUE_PAIRING_PAIRS * LEAGUE_PAIRING_ROUNDS * 2;

} // namespace

// Defaults the member initialisers cannot state: the per-round playoff
// format, the award names, the pairing table and, last, the day's hidden
// random numbers.
LEAGUE::LEAGUE() : playoff_pairings(new PLAYOFF_PAIRING_SLOT[PAIRING_SLOT_COUNT])
{
    pitcher_award_name.set("Outstanding Pitcher Award");
    hitter_award_name.set("Outstanding Hitter Award");
    rookie_award_name.set("Newcomer of the Year Award");
    defense_award_name.set("Glove Wizard Award");
    custom_award_name.set("");

    draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    rule_5_draft_date.set_date(CALENDAR_MONTH(12), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    roster_expand_date.set_date(CALENDAR_MONTH(9), CALENDAR_YEAR(2012), CALENDAR_DAY(1));

    for (int r = 1; r <= LEAGUE_PLAYOFF_ROUNDS; ++r) {
        best_of[r - 1] = r == 1 ? 5 : 7;
        playoff_home_pattern[r - 1] = 3;
        playoff_first_round_seeding[r - 1] = 0;
        round_names[r - 1].set("Round ");
        round_names[r - 1].append_int(r);
    }
    clear_playoff_pairings();

    inaugural_draft.draft_type = DRAFT_TYPE_INAUGURAL;

    draw_hidden_random_values();
}

// The members' own destructors free the structure, the owned lists, the
// record books and the on-demand player list.
LEAGUE::~LEAGUE() = default;

bool LEAGUE::get_from_data_device(DATA_DEVICE *)
{
    return false;
}

bool LEAGUE::put_to_data_device(DATA_DEVICE *)
{
    return false;
}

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
        const int64_t drawn = 1 + static_cast<int64_t>(game_rand()) * LEAGUE_HIDDEN_RANDOM_MAX / GAME_RAND_MAX;
        value = static_cast<int32_t>(drawn > LEAGUE_HIDDEN_RANDOM_MAX ? LEAGUE_HIDDEN_RANDOM_MAX : drawn);
    }
}

void LEAGUE::clear_playoff_pairings()
{
    for (int i = 0; i < PAIRING_SLOT_COUNT; ++i)
        playoff_pairings[i] = PLAYOFF_PAIRING_SLOT{};
}

void LEAGUE::enable_all_evolution()
{
    evolution_enabled = 1;
    for (uint8_t &flag : evolution_flags)
        flag = 1;
}
