// league_level_factors.cpp - what a league's place in the hierarchy gives it:
// the default totals it starts from, the equivalency factors towards the
// majors, and the refresh of its teams' scouting and draft budgets.
#include "model/leagues/league.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/leagues/league_default_totals.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"

namespace {

// avg, hr, eb, bb, k, hp
struct EQUIVALENCY_FACTORS {
    double avg, hr, eb, bb, k, hp;
};

// Null for the levels the parent does not scale.
const EQUIVALENCY_FACTORS *factors_by_level(int level)
{
    static constexpr EQUIVALENCY_FACTORS MAJOR = {1, 1, 1, 1, 1, 1};
    static constexpr EQUIVALENCY_FACTORS TRIPLE_A = {0.85, 0.8, 0.85, 0.85, 0.85, 0.85};
    static constexpr EQUIVALENCY_FACTORS DOUBLE_A = {0.8, 0.75, 0.8, 0.8, 0.8, 0.8};
    static constexpr EQUIVALENCY_FACTORS SINGLE_A = {0.75, 0.7, 0.75, 0.75, 0.75, 0.75};
    static constexpr EQUIVALENCY_FACTORS SHORT_SEASON = {0.7, 0.6, 0.7, 0.6, 0.7, 0.7};
    static constexpr EQUIVALENCY_FACTORS ROOKIE_OR_COLLEGE = {0.6, 0.5, 0.6, 0.5, 0.6, 0.6};
    static constexpr EQUIVALENCY_FACTORS HIGH_SCHOOL = {0.5, 0.4, 0.5, 0.4, 0.5, 0.5};
    switch (level) {
    case LEAGUE_LEVEL_MAJOR:
        return &MAJOR;
    case LEAGUE_LEVEL_TRIPLE_A:
        return &TRIPLE_A;
    case LEAGUE_LEVEL_DOUBLE_A:
        return &DOUBLE_A;
    case LEAGUE_LEVEL_SINGLE_A:
        return &SINGLE_A;
    case LEAGUE_LEVEL_SHORT_SEASON_A:
        return &SHORT_SEASON;
    case LEAGUE_LEVEL_ROOKIE:
    case LEAGUE_LEVEL_COLLEGE:
        return &ROOKIE_OR_COLLEGE;
    case LEAGUE_LEVEL_HIGH_SCHOOL:
        return &HIGH_SCHOOL;
    default:
        return nullptr;
    }
}

} // namespace

// Every level gets the same neutral modifiers of 1.0; only the totals depend on league_level.
// Whatever was stored in these fields before is overwritten.
void LEAGUE::set_default_modifiers()
{
    for (double *modifier : {&league_totals_mod_h, &league_totals_mod_d, &league_totals_mod_t, &league_totals_mod_hr,
                             &league_totals_mod_bb, &league_totals_mod_hp, &league_totals_mod_k,
                             &league_totals_mod_babip, &engine_mod_sp_stamina, &engine_mod_rp_stamina,
                             &engine_mod_groundballs, &engine_mod_wild_pitches, &engine_mod_passed_balls,
                             &engine_mod_balks, &engine_mod_sac_bunts, &engine_mod_sac_flies,
                             &engine_mod_sb_attempts, &engine_mod_sb_success, &engine_mod_grounder_dp})
        *modifier = 1.0;
    const LEAGUE_DEFAULT_TOTALS &totals = default_league_totals(league_level);
    league_totals_ab = totals.at_bats;
    league_totals_h = totals.hits;
    league_totals_d = totals.doubles;
    league_totals_t = totals.triples;
    league_totals_hr = totals.home_runs;
    league_totals_k = totals.strikeouts;
    league_totals_bb = totals.walks;
    league_totals_hp = totals.hit_by_pitch;
    // Plate appearances and babip are worked out from the same totals record, so they agree with
    // the counts copied above. A change to one of those counts alone would leave these two stale.
    league_totals_pa = totals.plate_appearances();
    league_totals_babip = totals.babip();
}

// International and winter leagues are rated by their nation, the other scaled levels by their
// parent league. The parent's current factors are read, so the parent has to be set before its
// children. With a major league at 1, its Triple-A child gets an avg of 0.85, and a Double-A
// league under that one gets 0.85 * 0.8 = 0.68.
void LEAGUE::set_ml_equivalencies(const WORLD &in_world)
{
    // The order avg, hr, eb, bb, k, hp must match base and factor below, since the three arrays
    // are paired by index.
    double *const values[] = {&ml_equivalencies_avg, &ml_equivalencies_hr, &ml_equivalencies_eb,
                              &ml_equivalencies_bb,  &ml_equivalencies_k,  &ml_equivalencies_hp};
    if (league_level == LEAGUE_LEVEL_INTERNATIONAL || league_level == LEAGUE_LEVEL_WINTER) {
        const NATION *nation = in_world.get_nation(nation_id);
        int quality = nation ? nation->baseball_quality : 0;
        if (league_level == LEAGUE_LEVEL_WINTER)
            --quality;
        // A winter league counts one quality step lower, so an unknown nation or a quality of 0
        // would give -1 there; the floor keeps the factors at 0.4, and 0.2 for home runs.
        quality = std::max(quality, 0);
        for (double *value : values)
            *value = 0.11 * quality + 0.4;
        // Home runs follow a steeper line and replace the value the loop just stored. Quality 2
        // gives 0.62 for the others and 0.52 for home runs; at quality 4 both lines meet at 0.84.
        ml_equivalencies_hr = 0.16 * quality + 0.2;
        return;
    }
    const EQUIVALENCY_FACTORS *factors = factors_by_level(league_level);
    if (!factors)
        return;
    // A league without a parent, or whose parent id is not found, is scaled from 1.0, so it gets
    // its level's factors as they stand.
    const LEAGUE *parent = nullptr;
    if (parent_league_id > 0)
        for (int32_t i = 0; i < in_world.leagues.count() && !parent; ++i)
            if (const LEAGUE *league = in_world.leagues.get(i); league && league->league_id == parent_league_id)
                parent = league;
    const double base[] = {parent ? parent->ml_equivalencies_avg : 1.0, parent ? parent->ml_equivalencies_hr : 1.0,
                           parent ? parent->ml_equivalencies_eb : 1.0,  parent ? parent->ml_equivalencies_bb : 1.0,
                           parent ? parent->ml_equivalencies_k : 1.0,   parent ? parent->ml_equivalencies_hp : 1.0};
    const double factor[] = {factors->avg, factors->hr, factors->eb, factors->bb, factors->k, factors->hp};
    for (int i = 0; i < 6; ++i)
        *values[i] = base[i] * factor[i];
}

// With financials off no budget is touched, not even set to 0.
void LEAGUE::update_team_budgets()
{
    if (!rules_financials)
        return;
    const DATABASE *database = app_state.database;
    // Without a database or world, scouting counts as switched off, and the loop then sets each
    // team's scouting budget to 0.
    const bool scouting = database && database->world && database->world->use_scouts;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        TEAM_FINANCES &money = team->finances;
        if (!scouting) {
            money.scouting_budget = 0;
        } else {
            // A human team's own scouting budget is kept here, but the cut below can still lower
            // it.
            if (!team->human_team)
                team->set_scouting_budget();
            int64_t left = team->get_remaining_budget();
            // Cash on hand can cover a shortfall, while debt is not added to it: -300 remaining
            // with 200 in cash leaves -100, but 100 remaining with -500 in cash stays 100.
            if (money.cash >= 0)
                left += money.cash;
            const int32_t half = average_scouting_budget / 2;
            // This only ever lowers a budget. With a league average of 1000, an overspent team at
            // 800 drops to 500, while one at 400 keeps its 400.
            if (left < 0 && half < money.scouting_budget) {
                money.scouting_budget = half;
                // The international part is reset along with the scouted nations, then its cost is
                // asked again and added on top, so the final budget may exceed half the average:
                // 500 with a cost of 20 becomes 520.
                money.scouting_international = 0;
                team->clear_scouted_nations();
                money.scouting_international = team->get_international_scouting_cost();
                money.scouting_budget += money.scouting_international;
            }
        }
        // The draft budget survives only when both rules are on; this applies whether or not
        // scouting is used.
        if (!rules_amateur_draft || !advanced_draftee_signing)
            money.draft_budget = 0;
    }
}

void LEAGUE::scout_all_players()
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i); team->human_team)
            team->scout_all_players();
}
