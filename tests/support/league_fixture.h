// league_fixture.h - a small league built field by field from a fixed seed,
// for the tests of the league's record files and of what reads them: one
// league of 4 teams, 2 parks, 60 players with lines and contracts, 8
// coaches with tasks and offers, 1 manager with notes, 3 weather records,
// 5 contract offers and 2 scouting sets, in a league folder of the test home.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/coach_task.h"
#include "model/people/contract_offer.h"
#include "model/people/fielding_lines.h"
#include "model/people/human_manager.h"
#include "model/people/manager_note.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/scoped_record_versions.h"
#include "support/test_home.h"
#include "utilities/game_random.h"

namespace league_fixture {

// Tests that pass another seed to fill_league get other drawn values but the same counts and ids,
// because the counts below never depend on a draw.
constexpr uint32_t DEFAULT_SEED = 4813;
constexpr int32_t TEAM_COUNT = 4;
constexpr int32_t PARK_COUNT = 2;
constexpr int32_t PLAYER_COUNT = 60;
constexpr int32_t PLAYERS_PER_TEAM = 13;   // the other 8 are free agents
// The first 10 of a team's 13 roster entries are also on its active roster; the last 3 are on the
// full roster only.
constexpr int32_t ACTIVE_PER_TEAM = 10;
constexpr int32_t COACH_COUNT = 8;
constexpr int32_t WEATHER_COUNT = 3;
constexpr int32_t OFFER_COUNT = 5;
constexpr int32_t SCOUTING_SET_COUNT = 2;
constexpr int32_t USA_NATION_ID = 1;
constexpr int32_t SEASON_YEAR = 2031;

// The result is narrowed to int16_t, so both ends must fit in that type. Larger amounts are scaled
// outside the draw, as in 500000 + 10000 * draw(0, 400) for a salary.
inline int16_t draw(int low, int high) { return static_cast<int16_t>(get_random_in_range(low, high)); }

// Must run before the other steps: the teams take their league from world->leagues, and the offers
// date themselves from the world's current date.
inline void add_world(DATABASE &database)
{
    database.world = std::make_unique<WORLD>(&database);
    WORLD &world = *database.world;
    world.current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SEASON_YEAR), CALENDAR_DAY(1));
    world.start_year = SEASON_YEAR - 2;
    auto usa = std::make_unique<NATION>();
    usa->id = USA_NATION_ID;
    usa->name.set("United States");
    usa->this_is_the_usa = 1;
    world.nations.add(std::move(usa));

    // The tree is built from the leaves up. Each unique_ptr is moved into its parent once filled,
    // so the local names are empty afterwards and must not be used again.
    auto league = std::make_unique<LEAGUE>();
    league->league_id = 1;
    league->world = &world;
    league->name.set("Fixture League");
    league->abbr.set("FL");
    league->league_level = 1;
    league->season_year = SEASON_YEAR;
    auto sub_league = std::make_unique<SUB_LEAGUE>();
    sub_league->name.set("Only");
    sub_league->abbr.set("ON");
    auto division = std::make_unique<DIVISION>();
    division->name.set("Central");
    sub_league->divisions.add(std::move(division));
    league->sub_leagues.add(std::move(sub_league));
    world.leagues.add(std::move(league));
}

// The parks must go into an empty database, because add_teams refers to them by the numbers 1 and
// 2.
inline void add_parks_and_weather(DATABASE &database)
{
    for (int32_t i = 0; i < PARK_COUNT; ++i) {
        auto park = std::make_unique<PARK>();
        park->name.set(("Fixture Park " + std::to_string(i + 1)).c_str());
        // The sum is made in int, not in the draw's int16_t: the top value, 20000 + 20000 = 40000,
        // would not fit there.
        park->capacity = 20000 + draw(0, 20000);
        for (int16_t &temperature : park->temperature)
            temperature = draw(40, 90);
        database.add_park(std::move(park));
    }
    for (int32_t i = 0; i < WEATHER_COUNT; ++i) {
        auto record = std::make_unique<WEATHER>();
        record->nation_id = USA_NATION_ID;
        // Each record gets a value for each month. All of them are for the same nation and differ
        // only by what is drawn.
        for (int month = 0; month < WEATHER_MONTHS; ++month) {
            record->temperature[month] = draw(20, 95);
            record->rain[month] = draw(0, 30);
        }
        record->wind = draw(0, 20);
        database.add_weather(std::move(record));
    }
}

// Needs the league from add_world and the parks. The drawn values are wins and losses only; names,
// parks and the human team are fixed by the index.
inline void add_teams(DATABASE &database)
{
    static const char *const NAMES[TEAM_COUNT][3] = {
        {"Harbourton", "HAR", "Gulls"}, {"Easton", "EAS", "Pilots"},
        {"Millbrook", "MIL", "Otters"}, {"Stonefield", "STO", "Rams"}};
    LEAGUE *league = database.world->leagues.get(0);
    for (int32_t i = 0; i < TEAM_COUNT; ++i) {
        auto team = std::make_unique<TEAM>(NAMES[i][0], NAMES[i][1], NAMES[i][2]);
        team->league_id = league->league_id;
        team->level = league->league_level;
        // Teams share the parks in turn: i = 0, 1, 2, 3 gives parks 1, 2, 1, 2.
        team->park_id = i % PARK_COUNT + 1;
        team->nation_id = USA_NATION_ID;
        // Only the first team is run by a human. Its human_id of 1 has to agree with add_manager,
        // which puts the manager on team 1 and makes 1 the current manager id.
        team->human_team = i == 0 ? 1 : 0;
        team->human_id = i == 0 ? 1 : 0;
        team->w = draw(30, 50);
        team->l = draw(30, 50);
        // Games are derived from the two draws, so w + l == g holds for each team, with g between
        // 60 and 100.
        team->g = static_cast<int16_t>(team->w + team->l);
        // The plain pointer is taken before the move empties the unique_ptr. The team's id is read
        // through it once the database has the team.
        TEAM *added = team.get();
        database.add_team(std::move(team));
        league->get_division(0, 0)->add_team_id(added->team_id);
    }
}

// Adds one batting and one fielding line for last season and this one, plus a pitching line for a
// pitcher. Team, league and position are copied from the player, so they must be set before this
// call.
inline void add_lines(PLAYER *player, bool is_pitcher)
{
    for (int16_t year = SEASON_YEAR - 1; year <= SEASON_YEAR; ++year) {
        auto batting = std::make_unique<BASIC_BATTING_STATS>();
        batting->year = year;
        batting->team_id = player->team_id;
        batting->league_id = player->league_id;
        batting->level_id = 1;
        batting->pa = draw(0, 600);
        // At bats and hits follow from the plate appearances, which keeps h <= ab <= pa. A draw of
        // 600 gives 540 at bats and 135 hits; a draw of 0 gives zeros.
        batting->ab = static_cast<int16_t>(batting->pa * 9 / 10);
        batting->h = static_cast<int16_t>(batting->ab / 4);
        batting->g = draw(1, 160);
        batting->hr = static_cast<uint8_t>(draw(0, 40));
        player->batting_lines.add(std::move(batting));
        auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
        fielding->year = year;
        fielding->team_id = player->team_id;
        fielding->league_id = player->league_id;
        fielding->level_id = 1;
        fielding->position = player->position;
        fielding->po = draw(0, 300);
        fielding->a = draw(0, 200);
        player->fielding_lines.add(std::move(fielding));
        // A pitcher takes one more draw a season than the others, so changing who pitches also
        // shifts the values of everyone added later.
        if (is_pitcher) {
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->year = year;
            pitching->team_id = player->team_id;
            pitching->league_id = player->league_id;
            pitching->level_id = 1;
            pitching->ip = draw(10, 200);
            pitching->ab = static_cast<int16_t>(pitching->ip * 3);
            player->pitching_lines.add(std::move(pitching));
        }
    }
}

// Hands out players in blocks of 13 per team and leaves the rest without one. The teams must exist
// already, since each signed player is written into his team's rosters here.
inline void add_players(DATABASE &database)
{
    static const char *const FIRST_NAMES[] = {"Ada", "Ben", "Cal", "Dov", "Eli", "Fox", "Gus", "Hal"};
    static const char *const LAST_NAMES[] = {"Quill", "Marsh", "Stone", "Reed", "Vale", "Brook", "Hart"};
    for (int32_t i = 0; i < PLAYER_COUNT; ++i) {
        auto player = std::make_unique<PLAYER>();
        // Players 0 to 12 give index 0 and players 39 to 51 give 3. Players 52 to 59 give 4, which
        // is no team, so they become free agents.
        const int32_t team_index = i / PLAYERS_PER_TEAM;
        const bool has_team = team_index < TEAM_COUNT;
        // The draw counts from 1, hence the minus one. The 8 here and the 7 below must match the
        // lengths of the two name tables, or the index could run past the end.
        player->set_first_name(&database, FIRST_NAMES[get_random_number(8) - 1]);
        player->set_last_name(&database, LAST_NAMES[get_random_number(7) - 1]);
        // Days stop at 28, so the date exists in whatever month is drawn.
        player->date_of_birth.set_date(CALENDAR_MONTH(draw(1, 12)), CALENDAR_YEAR(draw(1990, 2010)),
                                       CALENDAR_DAY(draw(1, 28)));
        player->nation_id = USA_NATION_ID;
        // Positions cycle through 1 to 9. Players 0, 9, 18 and so on up to 54 get position 1,
        // which makes 7 pitchers, the ones add_lines gives pitching lines.
        player->position = static_cast<uint8_t>(i % 9 + 1);
        player->bats = static_cast<uint8_t>(draw(1, 3));
        player->throws = static_cast<uint8_t>(draw(1, 2));
        // Numbers run from 1 to 13 within a block, so no two players of a team share one.
        player->uniform_number = static_cast<uint8_t>(i % PLAYERS_PER_TEAM + 1);
        if (has_team) {
            player->team_id = team_index + 1;
            player->league_id = 1;
            player->organization_id = team_index + 1;
            player->contract.years = static_cast<uint8_t>(draw(1, 5));
            // Only the years the contract runs for get a drawn salary, so the number of draws
            // depends on the length drawn just before.
            for (int year = 0; year < player->contract.years; ++year)
                player->contract.salary[year] = 500000 + 10000 * draw(0, 400);
            player->contract.contract_team_id = player->team_id;
            player->contract.contract_league_id = 1;
        } else {
            player->free_agent = 1;
        }
        // Written before the player is added, on the assumption that ids run from 1 in the order
        // of adding. It holds only when the database starts without players.
        player->contract.player_id = i + 1;
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        add_lines(added, added->position == 1);
        if (has_team) {
            TEAM *team = database.get_team(added->team_id);
            // The place inside the team's block, 0 to 12, is also the roster slot. Player 15 is on
            // team 2 in slot 2.
            const int32_t entry = i % PLAYERS_PER_TEAM;
            team->roster.set(entry, added->player_id);
            if (entry < ACTIVE_PER_TEAM)
                team->active_roster[entry] = added->player_id;
        }
    }
}

// Adds coaches after teams and players: the tasks name players by id, and the staff slots of the
// teams are filled here.
inline void add_coaches(DATABASE &database)
{
    static const char *const COACH_NAMES[] = {"Ivo", "Jon", "Kit", "Lou"};
    for (int32_t i = 0; i < COACH_COUNT; ++i) {
        auto coach = std::make_unique<COACH>();
        coach->set_first_name(&database, COACH_NAMES[i % 4]);
        coach->set_last_name(&database, "Marsh");
        coach->date_of_birth.set_date(CALENDAR_MONTH(draw(1, 12)), CALENDAR_YEAR(draw(1950, 1985)),
                                      CALENDAR_DAY(draw(1, 28)));
        coach->nation_id = USA_NATION_ID;
        // Coaches 0 to 5 go in pairs to teams 1, 2 and 3, so team 4 has no staff.
        const bool has_team = i < 2 * TEAM_COUNT - 2;   // the last two are free agents
        if (has_team) {
            coach->team_id = i / 2 + 1;
            coach->league_id = 1;
            coach->organization_id = coach->team_id;
            coach->contract_salary = 100000 + 1000 * draw(0, 300);
            coach->contract_years = static_cast<uint8_t>(draw(1, 4));
        } else {
            coach->free_agent = 1;
        }
        // Free agents get queued tasks too; only a coach with a team also has a task in progress,
        // set below.
        for (int task = 0; task < 2; ++task) {
            auto queued = std::make_unique<COACH_TASK>();
            queued->type = TASK_SCOUT_PLAYER;
            // A number from 1 to 60, used as a player id. The two tasks are drawn separately and
            // can name the same player.
            queued->data = get_random_number(PLAYER_COUNT);
            queued->days_left = draw(1, 10);
            coach->tasks.push_back(std::move(queued));
        }
        if (has_team) {
            coach->current_task.busy = 1;
            coach->current_task.data = get_random_number(PLAYER_COUNT);
            coach->current_task.days_left = draw(1, 5);
        }
        COACH *added = coach.get();
        database.add_coach(std::move(coach));
        auto offer = std::make_unique<COACH_CONTRACT>();
        // The id is read from the coach after add_coach, as nothing here sets it beforehand.
        offer->coach_id = added->player_id;
        // Offers go round all four teams, whether or not the coach is employed: coach 0 is on team
        // 1 and has an offer from it, coach 1 is on team 1 with an offer from team 2.
        offer->offering_team_id = i % TEAM_COUNT + 1;
        offer->job_team_id = offer->offering_team_id;
        offer->salary = 90000 + 1000 * draw(0, 200);
        offer->years = static_cast<uint8_t>(draw(1, 3));
        offer->staff_slot = draw(1, 13);
        added->offers.push_back(std::move(offer));
        // The conditional picks which of the two fields is assigned. In each pair the even coach
        // becomes the manager and the odd one the pitching coach: coach 2 manages team 2 and coach
        // 3 is its pitching coach.
        if (has_team) {
            TEAM *team = database.get_team(added->team_id);
            (i % 2 == 0 ? team->manager : team->pitching_coach) = added->player_id;
        }
    }
}

// Name, birth date and team are fixed; only the two notes draw values.
inline void add_manager(DATABASE &database)
{
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->set_first_name(&database, "Ada");
    manager->set_last_name(&database, "Quill");
    manager->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1980), CALENDAR_DAY(12));
    manager->nation_id = USA_NATION_ID;
    manager->team_id = 1;
    manager->league_id = 1;
    manager->organization_id = 1;
    for (int i = 0; i < 2; ++i) {
        auto note = std::make_unique<MANAGER_NOTE>();
        note->player_id = get_random_number(PLAYER_COUNT);
        // One note with its reminder off and one with it on, so both states appear in the records.
        note->reminder_on = static_cast<uint8_t>(i);
        note->days_left = draw(0, 14);
        manager->notes.push_back(std::move(note));
    }
    database.add_human_manager(std::move(manager));
    // Entry 0 is the manager just added only because the database had none before. The local
    // unique_ptr is empty by now and cannot be used for this.
    database.active_human_manager = database.human_managers.get(0);
    database.world->current_manager_id = 1;
}

// Offers to the free agents (players after the teams' blocks), one of them
// answered, all dated within the last 60 days.
inline void add_offers(DATABASE &database)
{
    for (int32_t i = 0; i < OFFER_COUNT; ++i) {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        // Ids 53 to 57, the first five of the eight free agents. The formula follows the block
        // sizes, so it stays right if the team constants change, as long as enough free agents are
        // left.
        offer->player_id = TEAM_COUNT * PLAYERS_PER_TEAM + 1 + i;
        offer->contract_team_id = i % TEAM_COUNT + 1;
        offer->contract_league_id = 1;
        offer->years = static_cast<uint8_t>(draw(1, 3));
        offer->salary[0] = 600000 + 10000 * draw(0, 100);
        offer->offer_date = database.world->current_date;
        // The date is copied first and then moved back, so the world's own date stays. With the
        // current date of July 1, the earliest offer is from May 12.
        offer->offer_date.subtract_days(draw(0, 50));
        offer->submitted = 1;
        offer->answered = i == 0 ? 1 : 0;
        offer->offer_number = static_cast<int16_t>(i + 1);
        database.add_contract_offer(std::move(offer));
    }
}

inline void add_scouting_sets(DATABASE &database)
{
    for (int32_t i = 0; i < SCOUTING_SET_COUNT; ++i) {
        auto set = std::make_unique<SCOUTING_SET>();
        // Coaches 1 and 2, the first pair added, who are the manager and pitching coach of team 1.
        set->coach_id = i + 1;
        for (int r = 0; r < 3; ++r) {
            auto report = std::make_unique<SCOUTING_REPORT>();
            report->scout_id = set->coach_id;
            // Players are drawn independently, so one set can hold two reports on the same player.
            report->player_id = get_random_number(PLAYER_COUNT);
            set->reports.add(std::move(report));
        }
        database.scouting_sets.add(std::move(set));
    }
}

// Fills an empty database (no world yet) with the whole fixture league;
// the same seed gives the same league. The database must be the loaded
// league (app_state.database) while it is filled.
inline void fill_league(DATABASE &database, uint32_t seed = DEFAULT_SEED)
{
    // Every later value comes from this one sequence. Adding, removing or moving a draw in any
    // step changes the values of all that follows it, and so does reordering the steps.
    set_game_random_seed(seed);
    add_world(database);
    add_parks_and_weather(database);
    add_teams(database);
    add_players(database);
    add_coaches(database);
    add_manager(database);
    add_offers(database);
    add_scouting_sets(database);
}

}   // namespace league_fixture

// A test with the fixture league as the loaded league, in the league folder
// "$SAVEDGAMES/Fixture.lg" of a scratch home; record versions are put back
// when the test ends.
class LeagueFixture : public TestHomeFixture {
protected:
    // The database member is already built here. The body gives it a folder, makes it the loaded
    // league and then fills it, in that order.
    LeagueFixture()
    {
        league.league_folder = std::make_unique<FOLDER>();
        // EXPECT is used because ASSERT returns from the function with an expression, which a
        // constructor does not allow.
        EXPECT_TRUE(league.league_folder->set_path("$SAVEDGAMES/Fixture.lg", true));
        saved_database = app_state.database;
        app_state.database = &league;
        league_fixture::fill_league(league);
    }
    // The body runs before the members are destroyed, so app_state stops pointing at this database
    // while it still exists.
    ~LeagueFixture() override { app_state.database = saved_database; }

    // Turns the name of a record file into its full path in the league folder.
    std::string path(const char *name) const { return league.league_folder->native_path(name); }

    // Declared before the database, so it is destroyed after it. The scratch home belongs to the
    // base class and outlives both.
    SCOPED_RECORD_VERSIONS versions;
    DATABASE league{"Fixture.lg"};

private:
    // Borrowed, not owned: the database that was loaded before this test, null if there was none.
    DATABASE *saved_database = nullptr;
};
