// create_game_test.cpp - the checks before a new game is built, the media
// scaling and birth-date rules, and a small game created and saved.
#include "setup/new_game/create_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/staff/staff_links.h"
#include "app/app_state.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/league.h"
#include "model/links/faces.h"
#include "model/links/league_passes.h"
#include "model/people/batting_lines.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "setup/setup_area.h"
#include "support/file_contents.h"
#include "setup/world/new_world_builders.h"
#include "support/headless_platform.h"
#include "support/test_home.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"

namespace {

// Runs create_game on small worlds and checks what it refuses, what it changes while building and
// what it leaves behind. The fixture puts an unfinished database into the new-game slot, and the
// tests add leagues and managers to it before the call. A refusal leaves the database in that
// slot, whereas success empties the slot and fills app_state.database. Pointers to leagues,
// managers and players taken before the call are read again after it, so the tests count on the
// same objects being carried over. Two tests call prepare_first_game_day instead, which takes no
// argument and therefore needs app_state.database pointed at their world first.
class CreateGame : public TestHomeFixture {
protected:
    CreateGame()
    {
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        set_game_random_seed(77);
        auto database = std::make_unique<DATABASE>("Korven.lg");
        database->is_new_game_database = 1;
        database->world = std::make_unique<WORLD>(database.get());
        database->world->start_year = 2012;
        database->world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
        database->world->hidden_players = 0;
        set_new_game_database(std::move(database));
    }
    // A test may end with its database in either slot, so both are emptied. The new-game slot owns
    // its database, while app_state.database is a plain pointer that has to be cleared, deleted
    // and set to null by hand, or the next test would start with a dangling game.
    ~CreateGame() override
    {
        set_new_game_database(nullptr);
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }

    DATABASE &db() { return *get_new_game_database(); }

    // Builds a fictional league with one division in each sub-league and dates that pass the
    // start-date check. Both rows of team_count are filled whatever the number of sub-leagues, but
    // only the rows in use yield teams: add_league(1, 4) makes 4 teams, not 8.
    LEAGUE *add_league(int sub_leagues = 1, int teams = 2)
    {
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.sub_league_count = sub_leagues;
        counts.team_count[0][0] = teams;
        counts.team_count[1][0] = teams;
        int32_t id = create_fictional_league(&db(), counts, 0, 1, 0, nullptr);
        LEAGUE *league = db().world->get_league(id);
        league->preferred_start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(2));
        league->rules_schedule_games_per_team = 12;
        return league;
    }

    HUMAN_MANAGER *add_manager()
    {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        manager->set_first_name(&db(), "Ada");
        manager->set_last_name(&db(), "Vond");
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        // The database owns the manager from then on.
        HUMAN_MANAGER *added = manager.get();
        db().add_human_manager(std::move(manager));
        return added;
    }
};

// The refusals are met one after another on the same database: each step removes the cause of the
// last refusal, so that the next check is reached. Swapping two steps would make an earlier check
// answer in place of the one meant.
TEST_F(CreateGame, ChecksInOrder)
{
    HEADLESS_BACKEND *backend = install_headless_platform();
    // One year below the lowest allowed. The refusal also corrects the year to 1800, which is why
    // the second call gets past this check without the test setting a year.
    db().world->start_year = 1799;
    CREATE_GAME_RESULT result = create_game();
    EXPECT_FALSE(result.created);
    EXPECT_EQ(30000024, result.help_code);
    EXPECT_EQ(1800, db().world->start_year);
    ASSERT_EQ(1u, backend->message_boxes().size());
    EXPECT_EQ("Error!", backend->message_boxes()[0].title_utf8);
    EXPECT_EQ("No start years before 1800 or after 3000 are allowed!", backend->message_boxes()[0].text_utf8);
    EXPECT_EQ("help:30000024:0", backend->message_boxes()[0].identifier_utf8);

    result = create_game();
    EXPECT_EQ(30000025, result.help_code);
    EXPECT_EQ("No leagues have been included!", result.text);

    // With a league in place the missing manager is what stops the game; adding one below clears
    // help code 30000026.
    LEAGUE *league = add_league();
    result = create_game();
    EXPECT_EQ(30000026, result.help_code);

    HUMAN_MANAGER *manager = add_manager();
    manager->use_password = 1;
    set_new_game_manager_passwords(manager, "", "");
    result = create_game();
    EXPECT_EQ(30000027, result.help_code);
    EXPECT_EQ("This manager wants to use a password but has not entered one: Ada Vond", result.text);

    // A mismatch carries the same help code as a missing password, 30000027, so only the text
    // tells the two refusals apart.
    set_new_game_manager_passwords(manager, "secret", "secrets");
    result = create_game();
    EXPECT_EQ(30000027, result.help_code);
    EXPECT_NE(std::string::npos, result.text.find("confirmation password does not match: Ada Vond"));
    // Both fields were emptied: the next try has no password.
    EXPECT_NE(std::string::npos, create_game().text.find("has not entered one"));
    // Without this the password check would go on refusing and the start-date check below would
    // not be reached.
    manager->use_password = 0;

    // January 6 is the last day the rule refuses, one short of the January 7 named in the message.
    league->preferred_start_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(6));
    league->rules_schedule_force_start_day = 0;
    result = create_game();
    EXPECT_EQ(30000012, result.help_code);
    EXPECT_EQ(std::string("A league cannot have a start date before January the 7th!\n"
                          "The error occurred in this league: Fictional Baseball League"),
              result.text);
    // The year moved to 1800 with check 1.
    EXPECT_EQ(1800, league->preferred_start_date.year);

    league->preferred_start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2012), CALENDAR_DAY(2));
    // The extra division gives the second sub-league one more than the first, and such an uneven
    // league is refused with 30000013.
    LEAGUE *uneven = add_league(2, 2);
    uneven->get_sub_league(1)->divisions.add(std::make_unique<DIVISION>());
    result = create_game();
    EXPECT_EQ(30000013, result.help_code);
    // After all these refusals nothing has been handed over: no game is open, and the database can
    // still be corrected and tried again.
    EXPECT_EQ(nullptr, app_state.database);
    EXPECT_NE(nullptr, get_new_game_database());
}

TEST_F(CreateGame, ExistingFolderIsRefused)
{
    add_league();
    add_manager();
    // The folder name is the saved name plus .lg, so "Korven" collides with the Korven.lg folder
    // made below. The refusal has to name that folder.
    db().saved_game_name.set("Korven");
    FOLDER taken;
    ASSERT_TRUE(taken.set_path("$SAVEDGAMES/Korven.lg", true));
    CREATE_GAME_RESULT result = create_game();
    EXPECT_FALSE(result.created);
    EXPECT_NE(std::string::npos, result.text.find("Korven.lg"));
    EXPECT_NE(nullptr, get_new_game_database());
}

// The rule keeps the month and the age and works out the year. With today at January 1, 2012,
// someone aged 30 and born on June 15 has not had this year's birthday, so the year is 2012 - 30 -
// 1 = 1981. Born on January 1, he has his birthday today, which gives 2012 - 30 = 1982. February
// 29 at age 25 leads to 1986, not a leap year, so the day drops to 28.
TEST_F(CreateGame, BirthDateRule)
{
    CALENDAR_DATE today;
    today.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2012), CALENDAR_DAY(1));
    struct CASE {
        int month, day, age, expected_year, expected_day, expected_age;
    };
    for (CASE c : {CASE{6, 15, 30, 1981, 15, 30}, CASE{1, 1, 30, 1982, 1, 30}, CASE{2, 29, 25, 1986, 28, 25}}) {
        CALENDAR_DATE birth;
        // 1952 is a leap year, so February 29 is a real date before the rule replaces the year.
        birth.set_date(CALENDAR_MONTH(c.month), CALENDAR_YEAR(1952), CALENDAR_DAY(c.day));
        auto age = static_cast<int16_t>(c.age);
        apply_birth_date_rule(&birth, &age, today);
        EXPECT_EQ(c.expected_year, birth.year) << c.month;
        EXPECT_EQ(c.expected_day, birth.day) << c.month;
        EXPECT_EQ(c.expected_age, age) << c.month;
    }
}

TEST_F(CreateGame, SmallGameIsBuiltAndSaved)
{
    LEAGUE *league = add_league(1, 4);
    league->start_fantasy_draft = 0;
    league->rules_financials = 1;
    league->rules_schedule_games_per_team = 81;
    league->rules_average_national_media_contract = 30000000;
    league->rules_minimum_salary = 480000;
    HUMAN_MANAGER *manager = add_manager();
    manager->date_of_birth.set_date(CALENDAR_MONTH(5), CALENDAR_YEAR(1980), CALENDAR_DAY(3));
    // The fixture's dates all lie in 2012, so starting in 1950 also shows that the season year and
    // the manager's birth date follow the start year.
    db().world->start_year = 1950;
    db().saved_game_name.set("Korven");
    auto faceless = std::make_unique<PLAYER>();
    faceless->facial_type = 0;
    faceless->free_agent = 1;
    PLAYER *added = faceless.get();
    db().add_player(std::move(faceless));
    // A lambda without captures can still reach a static variable. Being static, it outlives the
    // test, hence the reset to null before each run.
    static WORLD *pictured;
    pictured = nullptr;
    faces_fictional_pictures_link.generate_fictional_pictures = [](WORLD *world) { pictured = world; };
    FOLDER custom_images("$MYCUSTDATA/templates/images", true);
    write_file_text(custom_images.native_path("house_banner.png"), "banner");
    CREATE_GAME_RESULT result = create_game();
    // The link is global, so it gets a function that does nothing before the first ASSERT: a
    // failing ASSERT leaves the test at once and would skip a later reset.
    faces_fictional_pictures_link = FACES_FICTIONAL_PICTURES_LINK{[](WORLD *) {}};
    ASSERT_TRUE(result.created) << result.text;
    EXPECT_EQ(pictured, app_state.database->world.get());
    // A player without a face group takes one of his nation's (4 without
    // shares to draw on).
    EXPECT_EQ(added->facial_type, 4);
    ASSERT_NE(nullptr, app_state.database);
    EXPECT_EQ(nullptr, get_new_game_database());
    // The contract was entered as 30000000, so creation rescales the amount instead of keeping it.
    EXPECT_EQ(40000000, league->rules_average_national_media_contract);
    EXPECT_EQ(1950, league->season_year);
    // Money rounds to the step a load of the league would give it.
    EXPECT_EQ(10000, league->salary_step);
    // The manager was entered as born in 1980. Moved to 1919, he turns 31 during 1950.
    EXPECT_EQ(1919, manager->date_of_birth.year);
    EXPECT_TRUE(app_state.database->world->schedule.count() > 0);
    EXPECT_EQ(1, app_state.database->world->just_created);
    FOLDER saved;
    EXPECT_TRUE(app_state.database->open_league_folder(&saved));
    // The user's own template images go with the league's report pages.
    ASSERT_NE(app_state.database->images_folder, nullptr);
    EXPECT_EQ(file_text(app_state.database->images_folder->native_path("house_banner.png")), "banner");
    // The agency has looked at every player once, and every player knows
    // what role he expects.
    ASSERT_FALSE(app_state.database->active_players.empty());
    for (const PLAYER *player : app_state.database->active_players) {
        EXPECT_NE(nullptr, app_state.database->find_scouting_report(-1, player->player_id)) << player->player_id;
        EXPECT_NE(0, player->expectation) << player->player_id;
    }
}

// A fictional league that follows an era takes its tendencies and creation
// modifiers; a historical league its year's parks, and its child league
// its totals, modifiers and tendencies.
TEST_F(CreateGame, EraDataReachesTheLeagues)
{
    FOLDER era("$MYCUSTDATA/database", true);
    // The year comes first in the row, and the tenth value after it, 1.5, is the one expected
    // below as the fielding modifier.
    write_file_text(era.native_path("era_modifiers.txt"), "1950,0.9,0.8,0.7,0.6,0.5,0.4,0.3,0.2,0.1,1.5\n");
    write_file_text(era.native_path("era_ballparks.txt"), "1950,x,BOS,x,x,Fenway Park,x,1,1,1,1,x,x,x,35000\n");
    LEAGUE *fictional = add_league(1, 2);
    fictional->auto_adjust_league_strategy = 1;
    fictional->import_historical_creation_modifiers = 1;
    fictional->historical_year = 1950;
    LEAGUE *historical = add_league(1, 2);
    historical->historical_league = 1;
    historical->historical_year = 1950;
    // These three values are set on the parent alone, so finding 4321, 1.5 and 2 in the child
    // proves they were copied.
    historical->league_totals_ab = 4321;
    historical->engine_mod_balks = 1.5;
    historical->strategy.strategy_stealing = 2;
    historical->recalc_ratings_from_stats = 1;
    // His real 1949 line is what the league's reference totals start from.
    auto owned_veteran = std::make_unique<PLAYER>();
    PLAYER *veteran = owned_veteran.get();
    db().add_player(std::move(owned_veteran));
    veteran->league_id = historical->league_id;
    veteran->ratings_stats_year = 1949;
    auto line = std::make_unique<BASIC_BATTING_STATS>();
    line->year = 1949;
    line->league_id = historical->league_id;
    // The league's totals come out at 550 at-bats and 22 home runs, 1.1 times this line in both,
    // so the rate of 20 in 500 (0.04) is kept.
    line->ab = 500;
    line->h = 150;
    line->hr = 20;
    veteran->batting_lines_2.add(std::move(line));
    LEAGUE *child = add_league(1, 2);
    child->parent_league_id = historical->league_id;
    TEAM *boston = nullptr;
    // The database lists the teams of all three leagues together, so the league id has to be
    // compared. The first match gets the id BOS, which ties it to the ballpark row above.
    for (int32_t i = 0; i < db().teams.count() && !boston; ++i)
        if (TEAM *team = db().teams.get(i); team && team->league_id == historical->league_id)
            boston = team;
    ASSERT_NE(boston, nullptr);
    boston->historical_id.set("BOS");
    add_manager();
    db().world->start_year = 1950;
    db().saved_game_name.set("Era");
    const CREATE_GAME_RESULT result = create_game();
    ASSERT_TRUE(result.created) << result.text;
    EXPECT_EQ(fictional->strategy.strategy_rotation_size, 4);
    EXPECT_EQ(fictional->strategy.strategy_stealing, -1);
    EXPECT_DOUBLE_EQ(fictional->player_creation_modifier_fielding, 1.5);
    const PARK *park = app_state.database->get_park(boston->park_id);
    ASSERT_NE(park, nullptr);
    EXPECT_STREQ(park->name.c_str(), "Fenway Park");
    EXPECT_EQ(park->capacity, 35000);
    EXPECT_EQ(historical->league_batting_totals.ab, 550);
    EXPECT_EQ(historical->league_batting_totals.hr, 22);
    EXPECT_EQ(historical->season_year, 1950);
    EXPECT_EQ(child->league_totals_ab, 4321);
    EXPECT_DOUBLE_EQ(child->engine_mod_balks, 1.5);
    EXPECT_EQ(child->strategy.strategy_stealing, 2);
}

// A league that replays the real moves and lineups gives up its own
// trading, money, draft and roster limits; its players retire and miss
// seasons as they really did, and the world's injuries and fatigue go off.
TEST_F(CreateGame, RealMovesAndLineupsReplaceTheLeaguesOwnRules)
{
    LEAGUE *league = add_league(1, 2);
    league->historical_league = 1;
    league->historical_year = 1950;
    league->start_fantasy_draft = 0;
    league->use_historical_transactions = 1;
    league->use_historical_lineups = 1;
    // These rules start at 1 so that the zeros expected below can only come from creation
    // switching them off.
    league->rules_financials = 1;
    league->rules_trading = 1;
    league->postseason_roster_rules = 1;
    add_manager();
    db().world->start_year = 1950;
    db().saved_game_name.set("Replay");
    WORLD *world = db().world.get();
    const CREATE_GAME_RESULT result = create_game();
    ASSERT_TRUE(result.created) << result.text;
    EXPECT_EQ(league->rules_trading, 0);
    EXPECT_EQ(league->rules_financials, 0);
    EXPECT_EQ(league->rules_amateur_draft, 0);
    EXPECT_EQ(league->retire_per_history, 1);
    EXPECT_EQ(league->miss_seasons_per_history, 1);
    EXPECT_EQ(league->rules_active_roster_limit, 0);
    EXPECT_EQ(league->postseason_roster_rules, 0);
    EXPECT_EQ(world->injuries_enabled, 0);
    EXPECT_EQ(world->position_player_fatigue, 0);
}

// A world of one historical league without spring training opens the day
// before its opening day; any other world keeps its date.
TEST_F(CreateGame, FirstDayOfAHistoricalLeague)
{
    struct CASE {
        int leagues;
        uint8_t historical, spring_training;
        int16_t season_year;
        bool moved;
    };
    // The first case meets every condition, and each of the others breaks just one: not
    // historical, spring training on, season 1900 in a world of 1927, or a second league. Opening
    // day is April 12, so the moved date is April 11. The player, born March 5, 1900, is 26 on
    // January 1, 1927, and has turned 27 by April 11.
    for (CASE c : {CASE{1, 1, 0, 1927, true}, CASE{1, 0, 0, 1927, false}, CASE{1, 1, 1, 1927, false},
                   CASE{1, 1, 0, 1900, false}, CASE{2, 1, 0, 1927, false}}) {
        DATABASE database("First.lg");
        database.world = std::make_unique<WORLD>(&database);
        WORLD &world = *database.world;
        world.current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(1927), CALENDAR_DAY(1));
        for (int l = 0; l < c.leagues; ++l) {
            auto league = std::make_unique<LEAGUE>();
            league->league_id = l + 1;
            league->historical_league = c.historical;
            league->rules_spring_training = c.spring_training;
            league->season_year = c.season_year;
            league->start_fantasy_draft = 0;
            league->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(1927), CALENDAR_DAY(12));
            world.leagues.add(std::move(league));
        }
        auto player = std::make_unique<PLAYER>();
        player->date_of_birth.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(1900), CALENDAR_DAY(5));
        player->age = 26;
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        DATABASE *before = app_state.database;
        // The database lives on the stack and is only lent to app_state. The old pointer returns
        // right after the call, since the fixture's destructor deletes whatever app_state.database
        // holds.
        app_state.database = &database;
        prepare_first_game_day();
        app_state.database = before;
        const CALENDAR_DATE &today = world.current_date;
        SCOPED_TRACE(::testing::Message() << c.leagues << " " << int(c.historical) << " " << int(c.spring_training)
                                          << " " << c.season_year);
        EXPECT_EQ(c.moved ? 4 : 1, today.month);
        EXPECT_EQ(c.moved ? 11 : 1, today.day);
        EXPECT_EQ(c.moved ? 27 : 26, added->age);
    }
}

// The managers without a team hear from every team that needs a general
// manager; one with a team hears nothing.
TEST_F(CreateGame, FirstDayOffersJobsToManagersWithoutATeam)
{
    LEAGUE *league = add_league(1, 2);
    league->next_draft_type = 0;
    HUMAN_MANAGER *unemployed = add_manager();
    HUMAN_MANAGER *hired = add_manager();
    DATABASE *before = app_state.database;
    // Only borrowed: the new-game slot still owns this database. Were the old pointer not put
    // back, the destructor would free it through the slot and then reach it again through
    // app_state.
    app_state.database = &db();
    PTRARRAY teams;
    league->get_teams(&teams, true);
    ASSERT_EQ(teams.count(), 2);
    hired->team_id = teams.get_as<TEAM>(0)->team_id;
    // The world's job-offer pass asks the staff rules through its link.
    install_staff_links();
    prepare_first_game_day();
    // The link is global as well, so it is taken out again and later tests run without it.
    install_ai_passes_link(nullptr);
    app_state.database = before;
    // The size is asserted, not just expected, because the next line indexes the second mark.
    ASSERT_EQ(unemployed->team_marks.size(), 2U);
    EXPECT_EQ(unemployed->team_marks[1].team_id, teams.get_as<TEAM>(1)->team_id);
    EXPECT_TRUE(hired->team_marks.empty());
}

}   // namespace

// Every team of a new game has its logo at once, as a reopened league reads
// it: the uniform colours drawn after the logo once dropped the pictures
// just made, so the pages asked for a 150 x 150 logo the disk holds only
// as the full picture and showed none until the league was opened again.
TEST_F(CreateGame, ANewGamesTeamsShowTheirLogosBeforeItIsReopened)
{
    add_league(1, 4);
    add_manager();
    db().saved_game_name.set("Korven");
    const CREATE_GAME_RESULT result = create_game();
    ASSERT_TRUE(result.created) << result.text;
    const DATABASE *database = app_state.database;
    ASSERT_EQ(database->teams.count(), 4);
    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        SCOPED_TRACE(team->name.c_str());
        const IMAGE *logo = team->get_logo_image(150, 150);
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->has_pixels());
        EXPECT_NE(team->get_logo_image(50, 50), nullptr);
    }
}
