// signing_eligibility.cpp - whether the league's nationality and age rules
// let a player join a team, and whether a team's active roster keeps the
// foreigner limits.
#include "model/leagues/league.h"

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"

namespace {

// Differs from a limit of 0, which means foreigners are not limited at all.
constexpr int16_t NO_FOREIGNERS_ALLOWED = -1;
constexpr int ROSTER_PLAYERS_PER_ALLOWANCE = 25;   // one more allowance per 25 players


const PLAYER *signing_eligibility_find_player(int32_t player_id)
{
    const DATABASE *database = app_state.database;
    return database ? database->get_player(player_id) : nullptr;
}

// Ids of 0 and below mean no team and give null without a look-up.
const TEAM *signing_eligibility_find_team(int32_t team_id)
{
    const DATABASE *database = app_state.database;
    return database && team_id > 0 ? database->get_team(team_id) : nullptr;
}

const WORLD *signing_eligibility_world_of(const LEAGUE &league)
{
    if (league.world)
        return league.world;
    const DATABASE *database = app_state.database;
    return database ? database->world.get() : nullptr;
}

// Empty slots and ids without a player are left out of every count, players included, so the
// roster size that scales the limits is that of the players found.
FOREIGNER_COUNTS count_list(const DOMESTIC_RULE &rule, const int32_t *player_ids, int count)
{
    FOREIGNER_COUNTS counts;
    for (int i = 0; i < count; ++i) {
        const PLAYER *player = player_ids[i] != 0 ? signing_eligibility_find_player(player_ids[i]) : nullptr;
        if (!player)
            continue;
        ++counts.players;
        // Asks is_domestic, not is_foreign, so a player without a nation counts as foreign here
        // unless the rule takes him as domestic.
        if (rule.is_domestic(*player))
            continue;
        ++counts.foreigners;
        if (player->position == POSITION_PITCHER)
            ++counts.foreign_pitchers;
        else
            ++counts.foreign_hitters;
    }
    return counts;
}

// The roster's scaled limits, tested as "reaching".
bool roster_takes_foreigner(const LEAGUE_RULES &rules, const FOREIGNER_COUNTS &counts, const PLAYER &player)
{
    // Up to 24 players give a scale of 1, and 25 to 49 a scale of 2. With a hitter limit of 3 and
    // 40 players, 6 foreign hitters are allowed: the test refuses at 6 because the newcomer would
    // be the seventh.
    const int scale = counts.players / ROSTER_PLAYERS_PER_ALLOWANCE + 1;
    if (player.position != POSITION_PITCHER && rules.rules_foreigner_hitter_limit > 0
        && counts.foreign_hitters >= scale * rules.rules_foreigner_hitter_limit)
        return false;
    if (player.position == POSITION_PITCHER && rules.rules_foreigner_pitcher_limit > 0
        && counts.foreign_pitchers >= scale * rules.rules_foreigner_pitcher_limit)
        return false;
    // The total has no test for a limit above 0, unlike the two before it. SIGNING_TEST calls this
    // only when counts_foreigners is set, which includes that condition.
    return counts.foreigners < scale * rules.rules_foreigner_limit;
}

}   // namespace

DOMESTIC_RULE::DOMESTIC_RULE(const LEAGUE &league, const TEAM *team)
    : by_team_nation(league.get_signing_rules().foreigner_limit_by_team_nation != 0), team(team),
      league_nation_id(league.nation_id)
{
    // The region's nations matter only when the league's nation decides, so they are not fetched
    // under nationality by team or without a region.
    if (!by_team_nation && league.region_id != 0)
        if (const WORLD *world = signing_eligibility_world_of(league))
            world->get_region_areas(&region_nations, league.region_id);
}

bool DOMESTIC_RULE::is_domestic(const PERSON &person) const
{
    if (by_team_nation)
        return !team || person.nation_id == team->nation_id;
    // The league's own nation is tested separately, so it is domestic even when region_nations is
    // empty.
    return person.nation_id == league_nation_id || nation_list_contains(region_nations, person.nation_id);
}

bool DOMESTIC_RULE::is_foreign(const PERSON &person) const
{
    return person.nation_id != 0 && !is_domestic(person);
}

// Works out the whole domestic rule for a single person. To ask about many, keep one DOMESTIC_RULE
// and reuse it.
bool is_foreign_player_for_league(int32_t team_id, int32_t league_id, const PERSON &person)
{
    const DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    return league && DOMESTIC_RULE(*league, signing_eligibility_find_team(team_id)).is_foreign(person);
}

bool nation_list_contains(const std::vector<NATION *> &list, int32_t nation_id)
{
    for (const NATION *nation : list)
        if (nation && nation->id == nation_id)
            return true;
    return false;
}

// An association that exists and is not deleted sets the rules for its leagues; otherwise the
// league's own apply. The result refers to that object and is no copy, so a holder such as
// SIGNING_TEST must not outlive it.
const LEAGUE_RULES &LEAGUE::get_signing_rules() const
{
    const DATABASE *database = app_state.database;
    if (association_id > 0 && database)
        if (const ASSOCIATION *association = database->get_association(association_id);
            association && !association->deleted)
            return *association;
    return *this;
}

bool LEAGUE::is_domestic_player(const PLAYER &player, const TEAM *team) const
{
    return DOMESTIC_RULE(*this, team).is_domestic(player);
}

FOREIGNER_COUNTS LEAGUE::count_foreign_players(const int32_t *player_ids, int count, const TEAM *team) const
{
    return count_list(DOMESTIC_RULE(*this, team), player_ids, count);
}

SIGNING_TEST::SIGNING_TEST(const LEAGUE &league, int32_t team_id, bool check_foreigner_count, bool skip_age)
    : rules(league.get_signing_rules()), team(signing_eligibility_find_team(team_id))
{
    // The domestic rule (its region's nations listed) only where a test
    // asks whether he is foreign: most leagues have no foreigner limit.
    counts_foreigners = rules.rules_foreigner_limit > 0 && team && check_foreigner_count;
    none_allowed = rules.rules_foreigner_limit == NO_FOREIGNERS_ALLOWED;
    // Under a total ban by team nation, allows compares nations directly and needs no domestic
    // rule.
    if (counts_foreigners || (none_allowed && !rules.foreigner_limit_by_team_nation))
        domestic_rule.emplace(league, team);
    // True when no nationality test can apply. A limit of 0 builds no domestic rule and leaves
    // this true; a limit of -1 by team nation makes it false as soon as there is a team. Any new
    // nationality test in allows has to be reflected here, since allows_player skips allows when
    // this is set.
    reads_only_age = !domestic_rule && !(none_allowed && rules.foreigner_limit_by_team_nation && team);
    if (!skip_age) {
        age_minimum = rules.age_minimum;
        age_maximum = rules.age_maximum;
    }
}

bool SIGNING_TEST::allows(int32_t player_id) const
{
    const PLAYER *player = signing_eligibility_find_player(player_id);
    if (!player)
        return false;
    if (domestic_rule) {
        const bool is_foreign = !domestic_rule->is_domestic(*player);
        // The roster is counted anew for each foreign player, so a signing made between two calls
        // is taken into account.
        if (counts_foreigners && is_foreign
            && !roster_takes_foreigner(rules, count_list(*domestic_rule, team->roster, TEAM_ROSTER_SLOTS), *player))
            return false;
        if (none_allowed && !rules.foreigner_limit_by_team_nation && is_foreign)
            return false;
    }
    // The ban by team nation: without a team there is nothing to compare with, and nobody is
    // refused.
    if (none_allowed && rules.foreigner_limit_by_team_nation && team && player->nation_id != team->nation_id)
        return false;
    return age_allowed(player->age);
}

// Sets up the full test for one answer; a loop over players does better with a single
// SIGNING_TEST.
bool LEAGUE::can_sign_player(int32_t player_id, int32_t team_id, bool check_foreigner_count, bool skip_age) const
{
    return SIGNING_TEST(*this, team_id, check_foreigner_count, skip_age).allows(player_id);
}

bool LEAGUE::check_active_roster_foreigners(int32_t team_id) const
{
    const LEAGUE_RULES &rules = get_signing_rules();
    const TEAM *team = signing_eligibility_find_team(team_id);
    // Only a positive limit is checked here, so a league that allows no foreigners passes as well.
    if (rules.rules_foreigner_limit <= 0 || !team)
        return true;
    const FOREIGNER_COUNTS counts = count_foreign_players(team->active_roster, TEAM_ROSTER_SLOTS, team);
    // The limits apply unscaled, and reaching them is fine: with a limit of 3, three foreign
    // hitters pass and four fail. This judges a roster as it stands, whereas
    // roster_takes_foreigner leaves room for one more player.
    if (rules.rules_foreigner_hitter_limit > 0 && counts.foreign_hitters > rules.rules_foreigner_hitter_limit)
        return false;
    if (rules.rules_foreigner_pitcher_limit > 0 && counts.foreign_pitchers > rules.rules_foreigner_pitcher_limit)
        return false;
    return counts.foreigners <= rules.rules_foreigner_limit;
}
