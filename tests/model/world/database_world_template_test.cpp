// database_world_template_test.cpp - a league saved as a world template and
// merged into another league or a new game: new ids, matched geography,
// moved dates, and nothing changed by a damaged or foreign file.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/people/coach.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "support/file_contents.h"
#include "support/file_faults.h"
#include "support/league_fixture.h"
#include "support/memory_device.h"
#include "support/sample_world.h"

namespace {

// The two years are 25 apart, which is the distance a merge into the target moves the template's
// dates.
constexpr int32_t TEMPLATE_YEAR = 1985;
constexpr int32_t TARGET_YEAR = 2010;
// He is left out of the template, so players with higher ids come out one lower: 6 becomes 5 and 7
// becomes 6.
constexpr int32_t DELETED_PLAYER_ID = 5;    // on the first team's roster
constexpr int32_t LEAP_DAY_PLAYER_ID = 7;   // born 29 February 1960
constexpr int32_t KORVENLAND_ID = 12;

// The link's function takes no argument, so the database it returns has to be reachable from
// namespace scope.
DATABASE *database_world_template_new_game_database = nullptr;
DATABASE *database_world_template_the_new_game_database() { return database_world_template_new_game_database; }

// A league-less world of every geographic kind (a league record alone
// takes most of a megabyte) with two teams, three players (one deleted),
// a coach, a park, a climate and a scouting set.
void fill_small_database(DATABASE &database)
{
    database.world = std::make_unique<WORLD>(&database);
    sample_world::fill_sample_world(*database.world);
    database.world->leagues.clear();
    database.world->associations.clear();
    for (int i = 0; i < 2; ++i) {
        auto team = std::make_unique<TEAM>("Harbourton", "HAR", "Gulls");
        team->league_id = 1;
        // The teams are numbered 1 and 2 in the order they are added; the rosters and the coach
        // below rely on that.
        database.add_team(std::move(team));
    }
    for (int i = 0; i < 3; ++i) {
        auto player = std::make_unique<PLAYER>();
        player->set_first_name(&database, "Ada");
        player->set_last_name(&database, i == 1 ? "Quill" : "Marsh");
        player->team_id = 1;
        player->league_id = 1;
        // The third player is deleted and still stands in team 1's roster below, so a save has a
        // dangling entry to deal with. Two of the three players are left after a merge.
        player->deleted = i == 2 ? 1 : 0;
        player->date_of_birth.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2000), CALENDAR_DAY(29));
        database.add_player(std::move(player));
    }
    database.get_team(1)->roster.set(0, 1);
    database.get_team(1)->roster.set(1, 3);
    auto coach = std::make_unique<COACH>();
    coach->set_last_name(&database, "Vale");
    coach->team_id = 2;
    database.add_coach(std::move(coach));
    auto park = std::make_unique<PARK>();
    park->name.set("Seed Park");
    database.add_park(std::move(park));
    auto climate = std::make_unique<WEATHER>();
    climate->city_name.set("Harbourton");
    climate->nation_id = 12;
    database.add_weather(std::move(climate));
    auto set = std::make_unique<SCOUTING_SET>();
    set->coach_id = 1;
    auto report = std::make_unique<SCOUTING_REPORT>();
    report->scout_id = 1;
    // The report is about player 2, who isn't deleted, so its subject is still there after the
    // merge.
    report->player_id = 2;
    set->reports.add(std::move(report));
    database.scouting_sets.add(std::move(set));
}

// The loaded league for a scope.
class AS_LOADED {
public:
    // Whatever was loaded before is remembered and put back at the end of the scope. Declare it
    // after the database it points to: locals are destroyed in reverse order, so `app_state` lets
    // go of the database before that dies.
    explicit AS_LOADED(DATABASE *database) : saved(app_state.database) { app_state.database = database; }
    ~AS_LOADED() { app_state.database = saved; }
    // A copy would put the old pointer back a second time, perhaps after another database had been
    // loaded.
    AS_LOADED(const AS_LOADED &) = delete;
    AS_LOADED &operator=(const AS_LOADED &) = delete;

private:
    DATABASE *saved;
};

// The fixture league moved to 1985, with geography of two nations, a
// "Punjab" in one of them, a "Santiago" climate in each, a deleted player,
// a leap-day birthday and a dated event.
class WorldTemplate : public LeagueFixture {
protected:
    // Everything the tests look for in the template has to be set before the save at the end,
    // since the file holds the league as it is at that moment. Later changes to `league` don't
    // reach it.
    WorldTemplate()
    {
        WORLD &world = *league.world;
        world.current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(TEMPLATE_YEAR), CALENDAR_DAY(1));
        world.financial_coefficient = 2.5;
        NATION *usa = world.get_nation(league_fixture::USA_NATION_ID);
        STATE *north = sample_world::add_state(world, 31, "North", usa);
        auto city = std::make_unique<CITY>();
        city->name.set("Harbourton");
        city->population = 5000;
        world.add_city(std::move(city), usa, north);
        NATION *korvenland = sample_world::add_nation(world, KORVENLAND_ID, "Korvenland", 0);
        sample_world::add_state(world, 40, "Punjab", korvenland);

        LEAGUE *fixture_league = world.leagues.get(0);
        fixture_league->season_year = TEMPLATE_YEAR;
        fixture_league->start_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(TEMPLATE_YEAR), CALENDAR_DAY(2));
        // The name starts with the year, so a merge has text to change as well as a date: in the
        // 2010 world it has to read "2010 Opening Day".
        world.add_league_event(fixture_league->start_date, 12, 1, "1985 Opening Day");

        // Both climates carry the same city name and differ in their nation, so a merge that
        // compared names alone would drop one too many.
        league.weather.get(0)->city_name.set("Santiago");
        league.weather.get(1)->city_name.set("Santiago");
        league.weather.get(1)->nation_id = KORVENLAND_ID;

        league.get_player(DELETED_PLAYER_ID)->deleted = 1;
        league.get_player(LEAP_DAY_PLAYER_ID)->date_of_birth.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(1960),
                                                                       CALENDAR_DAY(29));
        // GoogleTest's fatal assertions can't be used in a constructor, so a failed save is only
        // recorded here and the test body still runs.
        EXPECT_TRUE(league.save_world_template("fixture"));
    }

    std::string template_path(const char *name = "fixture") const
    {
        FOLDER folder("$MYCUSTDATA/world_templates");
        return folder.native_path((std::string(name) + ".wtp").c_str());
    }

    // A target world of 2010 with leagues 100 and 101, the United States
    // with a Santiago climate, and another nation's "Punjab".
    static void fill_target(DATABASE &target)
    {
        target.world = std::make_unique<WORLD>(&target);
        WORLD &world = *target.world;
        world.current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(TARGET_YEAR), CALENDAR_DAY(1));
        // Ids 100 and 101 are taken, so the imported league has to become 102.
        for (int32_t id : {100, 101}) {
            auto taken = std::make_unique<LEAGUE>();
            taken->league_id = id;
            taken->world = &world;
            world.leagues.add(std::move(taken));
        }
        auto usa = std::make_unique<NATION>();
        usa->id = 3;
        // The name is in capitals, yet looking up "United States" has to find this nation under id
        // 3 and no second one may appear beside it.
        usa->name.set("UNITED STATES");
        usa->short_name.set("USA");
        world.add_nation(std::move(usa));
        NATION *aland = sample_world::add_nation(world, 4, "Aland", 0);
        // The template has a state of this name in Korvenland. The two may not be joined, because
        // their nations differ.
        sample_world::add_state(world, 7, "Punjab", aland);
        // This climate matches the template's first one in both city and nation, which makes that
        // one the duplicate to drop.
        auto climate = std::make_unique<WEATHER>();
        climate->city_name.set("Santiago");
        climate->nation_id = 3;
        target.add_weather(std::move(climate));
    }

    // The sizes of the tables and of the world's lists.
    static std::vector<int32_t> sizes(const DATABASE &target)
    {
        const WORLD &world = *target.world;
        // Comparing the whole vector before and after a refused load shows a record added to or
        // lost from any of these lists. It can't show a changed field, so the tests compare the
        // world's saved bytes as well.
        return {target.teams.count(),         target.players_by_id.count(),
                target.coaches.count(),       target.parks.count(),
                target.weather.count(),       target.person_names.count(),
                target.scouting_sets.count(), static_cast<int32_t>(target.active_players.size()),
                world.leagues.count(),        world.continents.count(),
                world.nations.count(),        world.states.count(),
                world.cities.count(),         world.regions.count(),
                world.schedule.count(),       world.league_events.count()};
    }
};

TEST_F(WorldTemplate, MergingIntoTheLoadedLeagueRenumbersMatchesAndMovesByTheYears)
{
    DATABASE target("Target.lg");
    fill_target(target);
    // It is declared after `target` and so ends first, leaving no pointer to a destroyed database.
    AS_LOADED as_loaded(&target);
    // The league the user is in isn't the imported one, and the merge has to leave that choice
    // alone.
    app_state.current_league_id = 101;
    ASSERT_TRUE(target.load_world_template("fixture"));
    WORLD &world = *target.world;
    EXPECT_EQ(app_state.current_league_id, 101);
    EXPECT_FALSE(database_needs_resave);

    LEAGUE *imported = world.get_league(102);
    ASSERT_NE(imported, nullptr);
    // The season moves from 1985 to 2010, and the start date goes from 2 April 1985 to 2 April
    // 2010: the year changes and the day stays.
    EXPECT_EQ(imported->season_year, TARGET_YEAR);
    EXPECT_EQ(imported->historical_year, TARGET_YEAR);
    EXPECT_EQ(imported->start_date.year, TARGET_YEAR);
    EXPECT_EQ(imported->start_date.day, 2);
    EXPECT_EQ(imported->world, &world);

    // One United States, which receives the template's state and city; the
    // template's Punjab stays in its own nation.
    const int32_t usa_id = world.get_nation_id_by_name("United States");
    EXPECT_EQ(usa_id, 3);
    const int32_t korvenland_id = world.get_nation_id_by_name("Korvenland");
    ASSERT_NE(korvenland_id, 0);
    // The target's United States and Aland, plus Korvenland from the template. A fourth would mean
    // the United States was added twice.
    EXPECT_EQ(world.nations.count(), 3);
    const int32_t harbourton_id = world.get_city_id_by_name("Harbourton", usa_id);
    ASSERT_NE(harbourton_id, 0);
    // The city is followed through its state up to the nation, so the check covers the links
    // between the records and not just the lookup by name.
    EXPECT_EQ(world.get_city(harbourton_id)->state->nation->id, usa_id);
    EXPECT_NE(world.get_state_id_by_name_in_nation("Punjab", korvenland_id), 0);
    EXPECT_EQ(world.get_state_id_by_name_in_nation("Punjab", 4), 7);

    // The template's US climate of Santiago is a duplicate; the other
    // nation's is not.
    ASSERT_EQ(target.weather.count(), 1 + league_fixture::WEATHER_COUNT - 1);
    // The added climate goes in after the target's own, so it sits in slot 1 with id 2, and its
    // nation id has been changed to the one Korvenland received here.
    EXPECT_EQ(target.weather.get(1)->nation_id, korvenland_id);
    EXPECT_EQ(target.weather.get(1)->id, 2);

    // The target had no teams, so the template's take ids from 1 up and team 1 is still the first.
    ASSERT_EQ(target.teams.count(), league_fixture::TEAM_COUNT);
    const TEAM *first_team = target.get_team(1);
    EXPECT_EQ(first_team->league_id, 102);
    EXPECT_EQ(first_team->human_id, 0);
    // The deleted player's roster entries name no one; the next player's
    // name him under his new id.
    EXPECT_EQ(first_team->roster[DELETED_PLAYER_ID - 1], 0);
    EXPECT_EQ(first_team->active_roster[DELETED_PLAYER_ID - 1], 0);
    // Slot 5 held player 6. With player 5 gone he is numbered 5, which happens to be the value of
    // `DELETED_PLAYER_ID`.
    EXPECT_EQ(first_team->roster[DELETED_PLAYER_ID], DELETED_PLAYER_ID);
    ASSERT_EQ(target.players_by_id.count(), league_fixture::PLAYER_COUNT - 1);
    for (int32_t slot = 0; slot < target.players_by_id.count(); ++slot) {
        const PLAYER *player = target.players_by_id.get(slot);
        SCOPED_TRACE(slot);
        // Ids follow the slots without a gap, although the template lost a player from the middle.
        EXPECT_EQ(player->player_id, slot + 1);
        // The name entries have to be relinked to records here. These are fatal checks because
        // `get_last_name` below needs an entry to read.
        ASSERT_NE(player->first_name_entry, nullptr);
        ASSERT_NE(player->last_name_entry, nullptr);
        EXPECT_NE(std::string(player->get_last_name()), "Unknown");
        // A player without a team is passed over; his league isn't checked.
        if (player->team_id != 0) {
            EXPECT_EQ(player->league_id, 102);
        }
        // Scout id -1 stands for the agency. A merge into a running game has to leave each player
        // with its report.
        EXPECT_NE(target.find_scouting_report(-1, player->player_id), nullptr);
    }
    const PLAYER *leap_day = target.get_player(LEAP_DAY_PLAYER_ID - 1);   // the deleted one before him
    EXPECT_EQ(leap_day->date_of_birth.year, TEMPLATE_YEAR);
    EXPECT_EQ(leap_day->date_of_birth.month, 2);
    // 29 February 1960 moved by 25 years falls in 1985, which has no such day, so it becomes the
    // 28th.
    EXPECT_EQ(leap_day->date_of_birth.day, 28);
    // Born on 28 February 1985, he has turned 25 by the target's 1 July 2010.
    EXPECT_EQ(leap_day->age, 25);

    // This stays false if the event is missing, kept its old name, or was renamed without its date
    // being moved.
    bool renamed_event = false;
    for (int32_t i = 0; i < world.league_events.count(); ++i) {
        const LEAGUE_EVENT *event = world.league_events.get(i);
        if (event->league_id == 102 && std::string(event->name.c_str()) == "2010 Opening Day")
            renamed_event = event->start_date.year == TARGET_YEAR;
    }
    EXPECT_TRUE(renamed_event);
}

TEST_F(WorldTemplate, ANewGameTakesTheTemplatesSettingsYearAndDate)
{
    DATABASE building("New.lg");
    // The flag and the link installed below both present this database as the one a new game is
    // being built in, and the load then takes over the template's settings instead of moving the
    // template to 2010.
    building.is_new_game_database = 1;
    building.world = std::make_unique<WORLD>(&building);
    // The date is deliberately different from the template's 1 July 1985, so the check below can
    // see it replaced.
    building.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(TARGET_YEAR), CALENDAR_DAY(1));
    database_world_template_new_game_database = &building;
    const SETUP_NEW_GAME_DATABASE_LINK link{database_world_template_the_new_game_database};
    install_setup_new_game_database_link(&link);
    // The result is kept and the link reset before anything is asserted. A fatal assertion returns
    // at once and would leave the link installed for the tests that follow.
    const bool loaded = building.load_world_template("fixture");
    reset_setup_new_game_database_link();
    ASSERT_TRUE(loaded);

    WORLD &world = *building.world;
    EXPECT_TRUE(world.current_date.same_day(league.world->current_date));
    EXPECT_EQ(world.start_year, TEMPLATE_YEAR);
    EXPECT_EQ(world.financial_coefficient, 2.5);
    ASSERT_EQ(world.leagues.count(), 1);
    // With no leagues in the world, an import is numbered from 100.
    EXPECT_EQ(world.leagues.get(0)->league_id, 100);
    EXPECT_EQ(world.leagues.get(0)->season_year, TEMPLATE_YEAR);
    // Same year: the leap day stays.
    EXPECT_EQ(building.get_player(LEAP_DAY_PLAYER_ID - 1)->date_of_birth.day, 29);
    // Teams read back whole in their short form: every one of them.
    ASSERT_EQ(building.teams.count(), league_fixture::TEAM_COUNT);
    EXPECT_STREQ(building.get_team(4)->name.c_str(), league.get_team(4)->name.c_str());
    // No agency reports in a game not yet begun.
    EXPECT_EQ(building.find_scouting_report(-1, 1), nullptr);
}

TEST_F(WorldTemplate, MarkersOtherThanTheTwoKindsChangeNothing)
{
    const std::vector<uint8_t> saved = file_bytes(template_path());
    // This guards the writes to bytes 1 and 2 below.
    ASSERT_GT(saved.size(), 5u);
    DATABASE target("Target.lg");
    fill_target(target);
    AS_LOADED as_loaded(&target);
    const std::vector<int32_t> before = sizes(target);
    const std::vector<uint8_t> world_before = saved_bytes(*target.world);

    std::vector<uint8_t> foreign = saved;
    // The low byte comes first: 0xCF is 207, and 7 times 256 is 1792, together 1999.
    foreign[1] = 0xCF;   // 1999, after the byte-order byte
    foreign[2] = 0x07;
    write_file_bytes(template_path("foreign"), foreign);
    EXPECT_FALSE(target.load_world_template("foreign"));
    EXPECT_FALSE(target.load_world_template("missing"));
    EXPECT_EQ(sizes(target), before);
    EXPECT_EQ(saved_bytes(*target.world), world_before);

    std::vector<uint8_t> older = saved;
    // 0x67 is 103, and 0x4E is 78, times 256 is 19968, together 20071. This marker is accepted,
    // and the merge goes through without asking for a resave.
    older[1] = 0x67;   // 20071
    older[2] = 0x4E;
    write_file_bytes(template_path("older"), older);
    EXPECT_TRUE(target.load_world_template("older"));
    EXPECT_FALSE(database_needs_resave);
    EXPECT_NE(target.world->get_league(102), nullptr);
}

TEST_F(WorldTemplate, TemplatesAreNeverOverwrittenAndNamesStayInTheirFolder)
{
    const std::vector<uint8_t> saved = file_bytes(template_path());
    // With the name changed, a second save would write other bytes. If the league were the same,
    // an overwritten file couldn't be told from an untouched one.
    league.world->leagues.get(0)->name.set("Renamed League");
    EXPECT_FALSE(league.save_world_template("fixture"));
    EXPECT_EQ(file_bytes(template_path()), saved);
    for (const char *name : {"../x", "a/b", "a\\b", "..", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(league.save_world_template(name));
        EXPECT_FALSE(league.load_world_template(name));
    }
    // Had "../x" been followed, the file would have landed here, one folder above the templates.
    EXPECT_FALSE(FOLDER("$MYCUSTDATA").file_exists("x.wtp"));
}

TEST_F(WorldTemplate, ACutTemplateChangesNothing)
{
    {
        // The block destroys the small database and gives back `app_state` before the target is
        // set up, so the target can only get the records from the file.
        DATABASE small("Small.lg");
        AS_LOADED as_loaded(&small);
        fill_small_database(small);
        ASSERT_TRUE(small.save_world_template("small"));
    }
    const std::vector<uint8_t> saved = file_bytes(template_path("small"));
    DATABASE target("Target.lg");
    fill_target(target);
    AS_LOADED as_loaded(&target);
    // An arbitrary value that a load broken off halfway must not reset.
    app_state.current_team_id = 3;
    const std::vector<int32_t> before = sizes(target);
    const std::vector<uint8_t> world_before = saved_bytes(*target.world);
    // The file is cut every 10 bytes, starting from nothing at all and stopping short of the full
    // length, so each attempt is missing at least one byte.
    for (size_t cut = 0; cut < saved.size(); cut += 10) {
        SCOPED_TRACE(cut);
        write_file_bytes(template_path("cut"), std::vector<uint8_t>(saved.begin(), saved.begin() + cut));
        // Fatal, because once a cut file has got in, later cuts would start from an altered target
        // and their failures would mean nothing.
        ASSERT_FALSE(target.load_world_template("cut"));
        ASSERT_EQ(sizes(target), before);
    }
    EXPECT_EQ(saved_bytes(*target.world), world_before);
    EXPECT_EQ(app_state.current_team_id, 3);
    EXPECT_FALSE(database_needs_resave);
    // Whole, it merges.
    EXPECT_TRUE(target.load_world_template("small"));
    // Both teams and the two living players arrive, which also shows that the refusals above came
    // from the cuts and not from the file or the target.
    EXPECT_EQ(target.teams.count(), 2);
    EXPECT_EQ(target.players_by_id.count(), 2);
}

TEST_F(WorldTemplate, ASaveThatFailsLeavesNoTemplate)
{
    // The same unchanged league has to give the same bytes again, so the fixture's template serves
    // as the pattern for a complete copy.
    const std::vector<uint8_t> expected = file_bytes(template_path());
    const FOLDER templates("$MYCUSTDATA/world_templates");
    // Saving never overwrites a template, so a copy left by an earlier attempt has to go, or the
    // next save would be refused for that reason and not for the fault.
    check_each_file_fault([&] { templates.delete_file("copy.wtp"); },
                          [&] { return league.save_world_template("copy"); },
                          [&](bool ok, const FILE_FAULT &fault) {
                              SCOPED_TRACE(describe_file_fault(fault));
                              // There are two permitted outcomes: a save that reports success with
                              // every byte in place, or one that reports failure with no file
                              // under that name. A partly written template fits neither.
                              if (ok) {
                                  EXPECT_EQ(file_bytes(template_path("copy")), expected);
                              } else {
                                  EXPECT_FALSE(path_exists(template_path("copy")));
                              }
                          });
}

}   // namespace
