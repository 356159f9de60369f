// roster_tests.cpp - the yes/no questions roster moves and contract code ask
// of a player: free agency, a no-trade clause, refusing a demotion or a
// removal from the 40-man roster, a recent signing, and his letters' tone.
#include "model/people/player.h"

#include <cstdint>

#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/contract_figures.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int NO_TRADE_MIN_AGE = 30;
constexpr int NO_TRADE_MIN_TIER = 5;

// True when his value, less what his interest in the team forgives, still
// reaches the share of his class's average.
bool value_reaches(PLAYER &player, const LEAGUE &league, double share, int32_t team_id)
{
    const int average = round_to_int(share * class_average_value(league, player.get_position_or_role()));
    const int forgiven = round_to_int(player.get_interest_in_team(team_id, false) / 200.0 * average);
    return player.values.overall_value - forgiven >= average;
}

} // namespace

bool PLAYER::is_pending_free_agent() const
{
    if (!contract.is_major || contract.years - contract.current_year != 1 || contract_extension.years != 0)
        return false;
    const LEAGUE *league = get_loaded_parent_league(league_id);
    return league && league->rules_financials && league->rules_fa_minimum_years > 0
           && mlb_service_years >= league->rules_fa_minimum_years;
}

bool PLAYER::wants_to_test_free_agency(int32_t team_id)
{
    if (!is_pending_free_agent())
        return false;
    const int loyalty = get_loyalty_to_team(team_id);
    const int morale_level = compute_morale();
    if (morale_level < 40 && (morale_level + loyalty / 3 < 30 || morale_level < 20))
        return true;
    if (personality_greed / 10 + 50 < loyalty)
        return false;
    const int keenness = (personality_greed / 2 - loyalty + 100) / 2;
    return round_to_int(get_ability_tier() * 15 * keenness / 100.0) >= hidden_number_1 % 100 && morale_level < 80;
}

// A veteran star asks for the clause more often the older he gets and the
// more he is attached to his club and his home: about three in ten at
// average loyalty and attachment at 30.
bool PLAYER::wants_no_trade_clause()
{
    if (age < NO_TRADE_MIN_AGE || get_ability_tier() < NO_TRADE_MIN_TIER)
        return false;
    return hidden_number_2 % 700 < personality_loyalty + home_attachment + 5 * (age - NO_TRADE_MIN_AGE);
}

bool PLAYER::declines_assignment(int32_t team_id)
{
    const int32_t asking_team_id = team_id ? team_id : this->team_id;
    const TEAM *asking = get_loaded_team(asking_team_id);
    const LEAGUE *league = asking ? get_loaded_parent_league(asking->league_id) : nullptr;
    if (league && league->no_refuse_minor_assignment)
        return false;
    if (const TEAM *own = get_loaded_team(this->team_id))
        if (!ai_team_link.has_affiliates(own))
            return false;
    if (mlb_service_years < 5 || !contract.is_major || contract.current_salary() == 0)
        return false;
    if (mlb_service_years > round_to_int(personality_loyalty / 30.0) + 6)
        return true;
    return league && value_reaches(*this, *league, 0.75, asking_team_id);
}

bool PLAYER::refuses_removal_from_secondary_roster()
{
    const LEAGUE *league = get_loaded_parent_league(league_id);
    if (!league || league->rules_secondary_roster_limit == 0)
        return false;
    if (mlb_service_years <= 2 || is_on_dl60)
        return false;
    return value_reaches(*this, *league, 0.8, organization_id);
}

bool PLAYER::is_recently_signed() const
{
    const LEAGUE *league = get_loaded_league(league_id);
    const WORLD *world = get_loaded_world();
    if (!league || (world && league->season_year == world->start_year))
        return false;
    if (league->league_state > LEAGUE_STATE_PLAYOFFS)
        return false;
    if (contract.is_major && contract.season_year == league->season_year) {
        const TEAM *team = get_loaded_team(team_id);
        if (team && team->parent_team_id)
            team = team->get_parent_team();
        if (team && team->g * 3 < league->rules_schedule_games_per_team)
            return true;
    }
    return pro_service_years == 0 && draft_year == league->season_year;
}

int PLAYER::get_reply_mood(int32_t team_id)
{
    const int interest = get_interest_in_team(team_id, false);
    if (team_id != organization_id)
        return interest / 15 + 4;
    const int morale_level = compute_morale();
    if (morale_level < 20)
        return 2;
    return round_to_int((morale_level - 40) / 10.0) + (interest + get_loyalty_to_team(team_id)) / 80 + 5;
}
