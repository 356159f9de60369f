// storyline_staff_conditions.cpp - what the coach, owner and personnel
// conditions read of a coach: his skills, his years with his team and in
// his league, his contract, his league and his team's last game.
#include "news/storylines/storyline_condition_tests.h"

#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// Supplies the values that storyline conditions compare for coaches, owners and other personnel.
// Each reader takes one fact from the subject's coach record, or from the league or last game
// reached through it, and wraps it as a number or a yes/no flag. The readers keep no state and can
// run in any order, but they expect subject.coach to be set. Facts about a league or a game also
// need the database.
const COACH &coach_of(const STORYLINE_CONDITION_SUBJECT &subject) { return *subject.coach; }

// Null when there is no database or the lookup finds no league; the league readers below turn that
// into a false flag.
const LEAGUE *coach_league(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return subject.database ? subject.database->get_league(coach_of(subject).league_id) : nullptr;
}

}  // namespace

CONDITION_VALUE read_coach_handle_veterans(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).handle_veterans);
}

CONDITION_VALUE read_coach_handle_rookies(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).handle_rookies);
}

CONDITION_VALUE read_coach_handle_players(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).handle_players);
}

// The team asked about is the one he has now, so after a move the count is for the new team.
CONDITION_VALUE read_coach_years_with_team(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).count_seasons_with_team(coach_of(subject).team_id));
}

// An owner is read through the same coach record as other personnel.
CONDITION_VALUE read_owner_patience(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(owner_patience(coach_of(subject)));
}

CONDITION_VALUE read_owner_fiscal(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(owner_spending(coach_of(subject)));
}

// An id of 0 stands for no playing career.
CONDITION_VALUE read_personnel_is_former_player(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(coach_of(subject).former_player_id != 0);
}

CONDITION_VALUE read_personnel_is_retired(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(coach_of(subject).retired != 0);
}

// A coach without a team fails; his team before its first game passes.
CONDITION_VALUE read_personnel_team_won_last_game(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const int32_t team_id = coach_of(subject).team_id;
    if (!subject.database || !subject.database->get_team(team_id))
        return CONDITION_FAILS;
    const SCHEDULED_GAME *game = subject.database->get_last_played_game(team_id);
    if (!game)
        return CONDITION_PASSES;
    // runs1 belongs to the home team and runs0 to the visitors. With runs0 at 3 and runs1 at 5,
    // the home coach gets true and the visiting coach false; equal runs give false to both.
    const bool is_home = game->home_team == team_id;
    return condition_flag(is_home ? game->runs1 > game->runs0 : game->runs0 > game->runs1);
}

CONDITION_VALUE read_personnel_contract_left(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).contract_years);
}

CONDITION_VALUE read_personnel_is_free_agent(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(coach_of(subject).free_agent != 0);
}

// Feeder and minor league are separate links, so a league with both ids set satisfies this reader
// and the next.
CONDITION_VALUE read_personnel_in_feeder(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const LEAGUE *league = coach_league(subject);
    return condition_flag(league && league->feeder_for_league_id != 0);
}

CONDITION_VALUE read_personnel_in_minors(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const LEAGUE *league = coach_league(subject);
    return condition_flag(league && league->parent_league_id != 0);
}

// Exactly one year left counts; 0 gives false, just as 2 does.
CONDITION_VALUE read_personnel_last_contract_year(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_flag(coach_of(subject).contract_years == 1);
}

CONDITION_VALUE read_personnel_years_in_league(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).count_seasons_in_league(coach_of(subject).league_id));
}

// His career rating, 0..10.
CONDITION_VALUE read_personnel_quality(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).calc_career_rating());
}

// Needs a league with neither link set. A coach without a league is therefore false here as well
// as for the feeder and minors readers, so this is not simply their opposite.
CONDITION_VALUE read_personnel_on_major_league_team(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const LEAGUE *league = coach_league(subject);
    return condition_flag(league && league->parent_league_id == 0 && league->feeder_for_league_id == 0);
}

CONDITION_VALUE read_personnel_contract_value(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(coach_of(subject).contract_salary);
}
