// fictional_rosters.cpp - rosters and staff for the teams of a new world.
#include "setup/world/fictional_rosters.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_set>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/people/player_creation.h"
#include "model/ratings/coach_creation.h"
#include "model/ratings/creation_state.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_rating_scales.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace {

// The roster's kind draw: two in three any-age professionals, else an
// amateur on one in three and a young professional otherwise.
uint8_t draw_roster_kind()
{
    if (get_random_number(3) != 1)
        return CREATED_PRO;
    return get_random_number(3) == 1 ? CREATED_PROSPECT : CREATED_ADULT;
}

bool has_inaugural_draft(const LEAGUE *league)
{
    return league && league->start_fantasy_draft;
}

std::vector<TEAM *> teams_of(const DATABASE &database, const LEAGUE &league)
{
    std::vector<TEAM *> teams;
    for (int32_t s = 0; s < league.sub_league_count(); ++s) {
        const SUB_LEAGUE *sub_league = league.get_sub_league(s);
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            for (int32_t t = 0; t < division->team_count(); ++t)
                if (TEAM *team = database.get_team(division->get_team_id(t)))
                    teams.push_back(team);
        }
    }
    return teams;
}

void make_draft_eligible(PLAYER *player, int32_t league_id)
{
    player->draft_eligible = 1;
    player->draft_league_id = league_id;
}

// An extra player older than 25 in a league without an inaugural draft:
// born 26 to 30 years before the current year, the age worked out again.
void age_extra_player(PLAYER *player, const CALENDAR_DATE &today)
{
    CALENDAR_DATE &birth = player->date_of_birth;
    int year = today.year - 26 - get_random_number(4);
    birth.year = static_cast<int16_t>(year < 0 ? 0 : year);
    // 29 February of a common year is settled as 28 February.
    if (birth.month == 2 && birth.day == 29 && !is_leap_year(CALENDAR_YEAR(birth.year)))
        birth.day = 28;
    player->update_age(today);
}

// How a roster differs for a league added to a running world: its core
// counts multiplied, every player of it an any-age professional, and the
// top-up players not made solid.
struct ROSTER_SHAPE {
    int multiplier = 1;
    bool drawn_kinds = true;
    bool solid_top_up = true;
};

constexpr ROSTER_SHAPE NEW_WORLD_SHAPE{};

struct ROSTER_RUN {
    DATABASE *database;
    LEAGUE *league;
    TEAM *team;
    bool sign;
    ROSTER_SHAPE shape;
    int made = 0;

    PLAYER *make(uint8_t position, uint8_t kind, bool fill, TEAM *signer)
    {
        std::unique_ptr<PLAYER> created =
            create_player(position, database, kind, league, nullptr, fill, false, false, false);
        if (!created)
            return nullptr;
        PLAYER *player = created.get();
        database->add_player(std::move(created));
        // Made for the team, not acquired from elsewhere: a newly acquired
        // player left off the 40-man roster would be designated and waived
        // by the first roster work, the whole organisation's minors with him.
        if (signer && signer->sign_free_agent(player, nullptr, 0, false, true, true, true))
            player->newly_acquired = 0;
        return player;
    }
    void core_player(uint8_t position)
    {
        make(position, shape.drawn_kinds ? draw_roster_kind() : uint8_t{CREATED_PRO}, false, sign ? team : nullptr);
        ++made;
    }
    // count players of the core roster, times the shape's multiplier.
    void roster(uint8_t position, int count)
    {
        for (int i = 0; i < count * shape.multiplier; ++i)
            core_player(position);
    }
    // The same, each at a position drawn anew from choices after offset.
    void drawn_roster(int count, int choices, int offset)
    {
        for (int i = 0; i < count * shape.multiplier; ++i)
            core_player(static_cast<uint8_t>(get_random_number(choices) + offset));
    }
};

// The core roster and its top-up to the active limit; the players made.
void build_core_roster(ROSTER_RUN *run, bool dh)
{
    LEAGUE *league = run->league;
    league->next_draft_type = run->sign ? 0 : 1;
    int stamina = league->strategy.strategy_pitcher_stamina;
    int relievers_tendency = league->strategy.strategy_relievers;
    int e = (relievers_tendency <= 1 ? 2 - relievers_tendency : 0) + (stamina > 0 ? stamina : 0);
    int relievers = 5 - e - (dh ? 1 : 0);
    run->roster(11, 6);
    if (relievers > 0)
        run->roster(12, relievers);
    run->roster(13, 1);
    run->roster(2, 2);
    for (uint8_t position = 3; position <= 6; ++position)
        run->roster(position, 1);
    run->drawn_roster(2 + (dh ? 1 : 0), 3, 3);
    for (uint8_t position = 7; position <= 9; ++position)
        run->roster(position, 1);
    run->drawn_roster(2, 3, 6);
    const bool solid = run->shape.solid_top_up && !has_inaugural_draft(league);
    int limit = league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : 25;
    for (; run->made < limit; ++run->made)
        run->make(static_cast<uint8_t>(get_random_number(8) + 1), CREATED_PRO, solid, run->sign ? run->team : nullptr);
}

void build_roster(DATABASE *database, LEAGUE *league, TEAM *team, bool sign, bool dh)
{
    ROSTER_RUN run{database, league, team, sign, NEW_WORLD_SHAPE};
    build_core_roster(&run, dh);
    bool no_draft = !has_inaugural_draft(league);
    if (team->parent_team_id != 0 || league->fed_league_id != 0)
        return;
    // The extras: 6 fielders, 5 pitchers, 3, 2, 3, 2.
    const struct {
        bool pitchers;
        int count;
    } extras[] = {{false, 6}, {true, 5}, {false, 3}, {true, 2}, {false, 3}, {true, 2}};
    const CALENDAR_DATE &today = database->world->current_date;
    for (auto group : extras)
        for (int i = 0; i < group.count; ++i) {
            auto position = static_cast<uint8_t>(group.pitchers ? get_random_number(3) + 10 : get_random_number(8) + 1);
            PLAYER *player = run.make(position, CREATED_PRO, no_draft, nullptr);
            if (!player)
                continue;
            if (sign)
                player->draft_eligible = 0;
            if (no_draft && player->age < 26)
                age_extra_player(player, today);
        }
}

// A league added to a running world: a top team without affiliates in a
// league that feeds no other gets every core count twice; without a fed
// league every team adds 3 fielders, 2 starters or relievers and 2 x k
// players of any position to the market.
void build_added_league_roster(DATABASE *database, LEAGUE *league, TEAM *team, bool sign, bool dh)
{
    const bool no_affiliates = std::all_of(std::begin(team->affiliate_team_ids), std::end(team->affiliate_team_ids),
                                           [](int32_t id) { return id == 0; });
    const int multiplier = no_affiliates && team->parent_team_id == 0 && league->fed_league_id == 0 ? 2 : 1;
    ROSTER_RUN run{database, league, team, sign, ROSTER_SHAPE{multiplier, false, false}};
    build_core_roster(&run, dh);
    if (league->fed_league_id != 0)
        return;
    for (int i = 0; i < 3; ++i)
        run.make(static_cast<uint8_t>(get_random_number(8) + 1), CREATED_ADULT, true, nullptr);
    for (int i = 0; i < 2; ++i)
        run.make(static_cast<uint8_t>(get_random_number(2) + 10), CREATED_ADULT, true, nullptr);
    for (int i = 0; i < 2 * multiplier; ++i)
        run.make(0, CREATED_ADULT, true, nullptr);
}

void add_coach_pool(DATABASE *database, const LEAGUE *league, size_t team_count)
{
    std::vector<uint8_t> kinds = {COACH_MANAGER};
    if (league->parent_league_id == 0)
        kinds.insert(kinds.end(), {COACH_MANAGER, COACH_GENERAL_MANAGER, COACH_TEAM_TRAINER, COACH_SCOUT});
    kinds.insert(kinds.end(), {COACH_HITTING_COACH, COACH_PITCHING_COACH});
    for (size_t round = 0; round < team_count / 4 + 1; ++round)
        for (uint8_t kind : kinds)
            if (std::unique_ptr<COACH> coach = create_coach(database, kind, league, false, true, nullptr))
                database->add_coach(std::move(coach));
}

LEAGUE *top_of(WORLD &world, LEAGUE *league)
{
    LEAGUE *top = league->parent_league_id != 0 ? world.get_league(league->parent_league_id) : league;
    return top ? top : league;
}

// Every player of the team's roster leaves it for the league's inaugural
// draft pool.
void release_roster_into_pool(DATABASE *database, TEAM *team, int32_t league_id)
{
    std::vector<int32_t> held(std::begin(team->roster), std::end(team->roster));
    for (int32_t id : held)
        if (PLAYER *player = id != 0 ? database->get_player(id) : nullptr) {
            team->release_player(player, true, false);
            make_draft_eligible(player, league_id);
        }
}

// One team of the league: its level, its roster (signed or put into the
// league's inaugural draft pool) and its staff. added_league: the league
// joins a running world.
void fill_team(DATABASE *database, LEAGUE *league, const LEAGUE *top, TEAM *team, bool added_league)
{
    team->level = league->league_level;
    if (team->deleted)
        return;
    bool has_parent = team->parent_team_id != 0;
    bool sign = (!has_inaugural_draft(league) && !has_parent) ||
                (has_parent && !has_inaugural_draft(top != league ? top : nullptr)) ||
                (league->parent_league_id != 0 && !has_parent) || (added_league && league->fed_league_id != 0);
    bool dh = league->sub_league_uses_dh(team->sub_league_id);
    bool roster = !league->historical_league && !league->was_kvrn6 && !top->was_kvrn6 &&
                  (top == league || !top->historical_league || top->allow_ghost_players == 0);
    if (roster) {
        if (added_league)
            build_added_league_roster(database, league, team, sign, dh);
        else
            build_roster(database, league, team, sign, dh);
    }
    if (!league->was_kvrn6 && league->parent_league_id == 0 && has_inaugural_draft(league))
        release_roster_into_pool(database, team, league->league_id);
    if (team->manager == 0)
        team->create_default_staff(true);
}

// The seven creation modifiers of the batting and pitching ratings.
constexpr double LEAGUE::*CREATION_MODIFIERS[] = {
    &LEAGUE::player_creation_modifier_contact,  &LEAGUE::player_creation_modifier_gap,
    &LEAGUE::player_creation_modifier_power,    &LEAGUE::player_creation_modifier_eye,
    &LEAGUE::player_creation_modifier_stuff,    &LEAGUE::player_creation_modifier_movement,
    &LEAGUE::player_creation_modifier_control,
};
constexpr double CARRIED_OVER_FILL_SCALE = 0.3;

// The minor leagues of an organisation carried over from the older league
// format get the players they lack, made at 0.3 of the top league's
// creation modifiers; with an inaugural draft they go into its pool. The
// top league's own teams, when it has such a draft, give theirs up too.
void fill_carried_over_leagues(DATABASE *database, WORLD &world)
{
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        LEAGUE *top = league ? top_of(world, league) : nullptr;
        if (!top || !top->was_kvrn6 || top == league)
            continue;
        // Kept aside and put back, so the modifiers come back exactly.
        double kept[std::size(CREATION_MODIFIERS)];
        for (size_t m = 0; m < std::size(CREATION_MODIFIERS); ++m) {
            kept[m] = top->*CREATION_MODIFIERS[m];
            top->*CREATION_MODIFIERS[m] *= CARRIED_OVER_FILL_SCALE;
        }
        for (TEAM *team : teams_of(*database, *league)) {
            if (team->deleted)
                continue;
            if (!top->allow_ghost_players)
                team->fill_roster();
            if (has_inaugural_draft(top))
                release_roster_into_pool(database, team, top->league_id);
        }
        for (size_t m = 0; m < std::size(CREATION_MODIFIERS); ++m)
            top->*CREATION_MODIFIERS[m] = kept[m];
    }
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league || !league->was_kvrn6 || top_of(world, league) != league || !has_inaugural_draft(league))
            continue;
        for (TEAM *team : teams_of(*database, *league))
            if (!team->deleted)
                release_roster_into_pool(database, team, league->league_id);
    }
}

// A nation's pool size by its baseball quality.
int pool_size(int32_t baseball_quality)
{
    constexpr int SIZES[] = {1, 3, 10, 15, 30, 50};
    return SIZES[std::clamp(baseball_quality, 0, 5)];
}

}   // namespace

void generate_fictional_teams(DATABASE *database)
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    // Thousands of new people are given birth cities, and no city changes.
    const CITY_DRAWS_HELD city_draws;
    open_progress_bar_dialog("Please wait...", "Generating Fictional Teams", database->teams.count());
    for (int32_t i = 0; i < world.leagues.count(); ++i) {
        LEAGUE *league = world.leagues.get(i);
        if (!league)
            continue;
        const LEAGUE *top = top_of(world, league);
        std::vector<TEAM *> teams = teams_of(*database, *league);
        if (league->league_inactive)
            continue;
        bool own_draft = !league->was_kvrn6 && league->parent_league_id == 0 && has_inaugural_draft(league);
        for (TEAM *team : teams) {
            fill_team(database, league, top, team, false);
            if (!team->deleted)
                step_progress_bar_dialog();
        }
        add_coach_pool(database, league, teams.size());
        if (own_draft)
            for (PLAYER *player : database->active_players)
                if (player && player->league_id == league->league_id)
                    make_draft_eligible(player, league->league_id);
        league->compute_average_ratings();
    }
    for (PLAYER *player : database->active_players)
        if (player)
            player->compute_values();
    recalc_league_rating_scales(&world);
    world.manage_all_ai_rosters(0, 0);
    recalc_league_rating_scales(&world);
    fill_carried_over_leagues(database, world);
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (LEAGUE *league = world.leagues.get(i))
            league->compute_average_ratings();
    close_progress_bar_dialog();
}

void generate_league_rosters(DATABASE *database, int32_t league_id)
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    LEAGUE *league = world.get_league(league_id);
    if (!league || league->league_inactive)
        return;
    const LEAGUE *top = top_of(world, league);
    std::vector<TEAM *> teams = teams_of(*database, *league);
    for (TEAM *team : teams)
        fill_team(database, league, top, team, true);
    add_coach_pool(database, league, teams.size());
    league->compute_average_ratings();
    world.manage_all_ai_rosters(0, 0);
    league->create_initial_contracts(nullptr, false);
    if (!has_inaugural_draft(league) && league->parent_league_id == 0)
        league->compute_team_budgets(nullptr, false, false);
}

void populate_nations(DATABASE *database, bool show_progress)
{
    if (!database || !database->world)
        return;
    WORLD &world = *database->world;
    std::unordered_set<int32_t> with_league;
    for (int32_t i = 0; i < world.leagues.count(); ++i)
        if (const LEAGUE *league = world.leagues.get(i))
            with_league.insert(league->nation_id);
    const int32_t count = world.nations.count();
    if (show_progress)
        open_progress_bar_dialog("Please wait...", "Populating Nations", count / 10);
    for (int32_t i = 0; i < count; ++i) {
        NATION *nation = world.nations.get(i);
        if (nation && !with_league.count(nation->id)) {
            nation->delete_pool_players(database);
            for (int p = pool_size(nation->baseball_quality); p > 0; --p) {
                const uint8_t kind = get_random_number(20) == 1 ? CREATED_ADULT : CREATED_YOUTH;
                nation->add_new_pool_player(database, kind, get_random_number(100) < 6);
            }
        }
        if (show_progress && (i + 1) % 10 == 0)
            step_progress_bar_dialog();
    }
    if (show_progress)
        close_progress_bar_dialog();
}
