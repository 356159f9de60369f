// league_new_teams.cpp - teams added to a league by the structure editor or
// an expansion, and the affiliates and schedules that new franchises need.
#include "model/leagues/league.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league_log_records.h"
#include "model/leagues/league_structure.h"
#include "model/links/setup.h"
#include "model/links/teams.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"

namespace {

// floor(k u) for a fresh draw u in 0..1.
int league_new_teams_draw_below(int k) { return static_cast<int>(k * game_random_unit()); }
// True for 0 to 49 out of 100, an even chance.
bool heads() { return static_cast<int>(100 * game_random_unit()) <= 49; }
// The min catches a draw of exactly 1, which would otherwise give 5.
int three_level() { return std::min(1 + league_new_teams_draw_below(3), 3) + 1; }   // 2..4
int five_level() { return std::min(1 + league_new_teams_draw_below(5), 5); }        // 1..5

// Two times in three an even pick from 2 to 4; otherwise half the time 1 to 5 and half the time 3.
// The extremes 1 and 5 are rare, about one in thirty each.
int draw_hitting_or_wall_level()
{
    if (league_new_teams_draw_below(3) >= 1)
        return three_level();
    return heads() ? five_level() : 3;
}

// A random park for the team, with the weather of its city.
void give_random_park(TEAM *team, DATABASE *database)
{
    // The team needs its id and its city by now, for the park is made for that id and the weather
    // follows the city. Both callers settle them first.
    const int hitting = draw_hitting_or_wall_level();
    const int wall = draw_hitting_or_wall_level();
    int size = 0;
    // Half the time size mirrors hitting, so hitting 2 gives size 4. Otherwise it is 2 to 4 or 0,
    // with even chances.
    if (heads())
        size = 6 - hitting;
    else
        size = heads() ? three_level() : 0;
    const int capacity = heads() ? three_level() : five_level();
    auto park = std::make_unique<PARK>();
    PARK *created = park.get();
    created->create_random_park(team->team_id, capacity, hitting, size, wall, true, database);
    database->add_park(std::move(park));
    // The id is read only after add_park has taken the park in.
    team->park_id = created->park_id;
    created->set_weather_from_city(database);
}

TEAM *create_team_in(LEAGUE *league, DATABASE *database, int32_t sub_league_index, int32_t division_index,
                     int32_t parent_team_id, const char *name, const char *abbr, const char *nickname)
{
    // Checked before anything is created, so a wrong index leaves the database untouched.
    DIVISION *division = league->get_division(sub_league_index, division_index);
    if (!division)
        return nullptr;
    auto created = std::make_unique<TEAM>();
    // Kept for use after the move below; from then on the database owns the team.
    TEAM *team = created.get();
    team->name = name;
    team->abbr = abbr;
    team->nickname = nickname;
    team->league_id = league->league_id;
    team->sub_league_id = sub_league_index;
    team->level = league->league_level;
    team->parent_team_id = parent_team_id;
    // The team joins the database before its division, because the division stores the team_id.
    database->add_team(std::move(created));
    division->add_team_id(team->team_id);
    team->nation_id = league->nation_id;
    return team;
}

} // namespace

// Adds a team with a made-up city, name, logo, park and staff. The steps build on each other, so
// their order matters. Returns a team owned by the database, or null without a database or such a
// division.
TEAM *LEAGUE::add_team(int32_t sub_league_index, int32_t division_index, int32_t parent_team_id)
{
    DATABASE *database = app_state.database;
    if (!database || !get_division(sub_league_index, division_index))
        return nullptr;
    // Collected before the new team exists, so the new team does not get the mark and is the one
    // left to be named.
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        teams.get_as<TEAM>(i)->sort_value = 100;
        // The league's naming below keeps the other teams' cities and names.
        setup_team_identity_link.set_carried_over_mark(teams.get_as<TEAM>(i), 100);
    }

    // Placeholder names, meant for the naming calls that follow. The colours come after the
    // nickname because they are chosen from it.
    TEAM *team = create_team_in(this, database, sub_league_index, division_index, parent_team_id, "Team", "T", "");
    setup_team_identity_link.create_random_team_cities(database, this);
    setup_team_identity_link.get_random_team_nickname(database, this);
    setup_team_identity_link.set_team_colors_from_nickname(database, team);
    setup_team_identity_link.create_random_team_logo(database, team);
    give_random_park(team, database);
    // Staff and owner come before compute_team_budgets, which counts the staff payroll and reads
    // the owner's spending. For an affiliate that call returns at once, since its league has a
    // parent.
    team->create_default_staff(true);
    if (parent_league_id == 0)
        team_upkeep_link.replace_owner(team);
    first_year_player_draft.make_random_draft_order();
    compute_team_budgets(team, false, true);
    return team;
}

// Unlike add_team, takes the names from the entry and looks up the city by the entry's name. Owner
// and budgets are set up only in a top league with financials.
TEAM *LEAGUE::create_expansion_team(const EXPANSION_TEAM_ENTRY &entry)
{
    DATABASE *database = app_state.database;
    // The code is 100 times the sub-league plus the division, so 103 is sub-league 1, division 3.
    // A negative code counts as 0, the first division of the first sub-league.
    const int32_t code = std::max(entry.target_division, 0);
    const int32_t sub_league_index = code / 100;
    const int32_t division_index = code % 100;
    if (!database || !get_division(sub_league_index, division_index))
        return nullptr;
    TEAM *team = create_team_in(this, database, sub_league_index, division_index, 0, entry.name.c_str(),
                                entry.abbr.c_str(), entry.nickname.c_str());
    // Set before the budgets are computed, where it changes fan interest, market and opening
    // budget. It also keeps the team out of the affiliate average in regenerate_schedules.
    team->expansion_team = 1;
    NATION *nation = world ? world->get_nation(nation_id) : nullptr;
    // City 0 when the entry has no name or the nation is not found.
    team->city_id = nation && !entry.name.is_empty() ? nation->get_city_id_by_name(entry.name.c_str()) : 0;
    give_random_park(team, database);
    team->create_default_staff(false);
    if (parent_league_id == 0 && rules_financials) {
        team_upkeep_link.replace_owner(team);
        compute_team_budgets(team, false, true);
    }
    return team;
}

// Gives each new team its affiliates in the minor leagues below this one, then redraws the
// schedules of the leagues that grew. entries go with new_teams by position. With regenerate_now
// off, the leagues are only marked for a later rebuild.
void LEAGUE::regenerate_schedules(const PTRARRAY &new_teams, const std::vector<EXPANSION_TEAM_ENTRY> &entries,
                                  bool regenerate_now)
{
    DATABASE *database = app_state.database;
    if (!database || !world)
        return;
    // Affiliates per new team: the established teams' average.
    PTRARRAY teams;
    get_teams(&teams, true);
    int32_t established = 0;
    int32_t filled = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        // Expansion teams would pull the average down with their empty slots.
        if (team->expansion_team)
            continue;
        ++established;
        for (int32_t affiliate_id : team->affiliate_team_ids)
            if (affiliate_id != 0)
                ++filled;
    }
    // Rounded down: 185 filled slots over 30 teams make 6. Below 1 there is nothing to add, and
    // the method ends before touching a league.
    const int32_t per_team = established > 0 ? filled / established : 0;
    if (per_team < 1)
        return;

    std::vector<LEAGUE *> minors;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        LEAGUE *league = world->leagues.get(i);
        if (!league)
            continue;
        // Cleared for every league in the world, so that after the placing below only leagues that
        // gained a team carry it.
        league->needs_new_schedule = 0;
        if (!league->league_inactive && league->parent_league_id == league_id)
            minors.push_back(league);
    }
    // Sorted by level, then name. first_of_level takes the first match, so a single league per
    // level receives all the new affiliates of that level.
    std::stable_sort(minors.begin(), minors.end(), [](const LEAGUE *a, const LEAGUE *b) {
        if (a->league_level != b->league_level)
            return a->league_level < b->league_level;
        return a->name.compare(b->name) < 0;
    });
    auto first_of_level = [&](int level) -> LEAGUE * {
        for (LEAGUE *league : minors)
            if (league->league_level == level)
                return league;
        return nullptr;
    };

    for (int32_t t = 0; t < new_teams.count(); ++t) {
        TEAM *parent = new_teams.get_as<TEAM>(t);
        if (!parent)
            continue;
        const int32_t code = t < static_cast<int32_t>(entries.size()) ? std::max(entries[t].target_division, 0) : 0;
        int32_t left = per_team;
        // Puts one affiliate into the given league and counts left down. Returns false, with left
        // unchanged, when add_team fails.
        auto place = [&](LEAGUE *minor, bool fill) {
            int32_t sub_league_index = code / 100;
            int32_t division_index = code % 100;
            // Evens out the sub-leagues: with code 3 and 15 teams in sub-league 1, the affiliate
            // goes to sub-league 1, division 3. A division the minor league does not have falls
            // back to 0 and 0.
            const int32_t other = sub_league_index != 1 ? 1 : 0;
            if (minor->count_teams(other) % 2 == 1)
                sub_league_index = other;
            if (!minor->get_division(sub_league_index, division_index)) {
                sub_league_index = 0;
                division_index = 0;
            }
            TEAM *affiliate = minor->add_team(sub_league_index, division_index, parent->team_id);
            if (!affiliate)
                return false;
            minor->needs_new_schedule = 1;
            if (!regenerate_now)
                minor->schedule_rebuild_pending = 1;
            --left;
            int32_t *free_slot = nullptr;
            bool present = false;
            // Looks for the affiliate's id and the first free slot in one go, so an id already
            // listed is not entered twice.
            for (int32_t &slot : parent->affiliate_team_ids) {
                present = present || slot == affiliate->team_id;
                if (!free_slot && slot == 0)
                    free_slot = &slot;
            }
            if (!present && free_slot)
                *free_slot = affiliate->team_id;
            // Only the second pass asks for a filled roster, and not in a league that allows ghost
            // players.
            if (fill && !allow_ghost_players)
                affiliate->fill_roster();
            return true;
        };
        // First one affiliate per level from 2 up, then the rest from 6 down. With 7 per team and
        // leagues at all five levels, levels 6 and 5 get a second one.
        for (int level = 2; level <= 6 && left > 0; ++level)
            if (LEAGUE *minor = first_of_level(level))
                place(minor, false);
        while (left > 0) {
            bool placed = false;
            // place stands before "|| placed" below so that it runs for each level; the other way
            // round, one success would skip the remaining levels.
            for (int level = 6; level >= 2 && left > 0; --level)
                if (LEAGUE *minor = first_of_level(level))
                    placed = place(minor, true) || placed;
            // A round without success would repeat forever, as left no longer falls.
            if (!placed)
                break;
        }
    }

    if (!regenerate_now)
        return;
    open_progress_bar_dialog("Please wait...", "Regenerating Schedules", static_cast<int32_t>(minors.size()));
    for (LEAGUE *minor : minors) {
        // A league in any other state keeps its present schedule. The bar still moves for it,
        // because its length counts all the minors.
        if (minor->needs_new_schedule
            && (minor->league_state == LEAGUE_STATE_PRESEASON || minor->league_state == LEAGUE_STATE_OFFSEASON))
            world->generate_schedule(minor->league_id, minor->rules_schedule_games_per_team, minor->start_date,
                                     minor->rules_schedule_typical_series, minor->rules_schedule_balanced != 0,
                                     minor->rules_schedule_inter_league != 0, 0, false);
        step_progress_bar_dialog();
    }
    close_progress_bar_dialog();
}
