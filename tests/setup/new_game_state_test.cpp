// new_game_state_test.cpp - the new-game page's operations on the new-game
// database: built-in boxes, structure, names, regions, affiliations, the
// start year, commands, the import result, and starting the game.
#include "setup/new_game/new_game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/organization/affiliates.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/region.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "platform/ptr_array.h"
#include "setup/links/historical_import.h"
#include "setup/new_game/create_game.h"
#include "setup/new_game/headless_new_game.h"
#include "setup/presets/league_presets.h"
#include "setup/setup_area.h"
#include "setup/world/team_names.h"
#include "setup/world/world_completion.h"
#include "support/headless_platform.h"
#include "support/source_data.h"
#include "support/test_home.h"
#include "ui/toolkit/page_ids.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Drives the new-game page through its two numeric entry points, new_game_callback and
// new_game_command, and checks the answers, the page state and the league, team and world objects
// behind them. Each test starts with a fixed random seed, an empty new-game database and a default
// page state. State and database work as a pair: the state holds the selected league id and the
// structure counts, and edits to a league go to the one selected there. A start request only sets
// a flag, and a later creation step acts on it and puts the finished game in app_state. Since
// app_state outlives a test, the fixture's destructor clears what the tests leave in it.
class NewGameState : public TestHomeFixture {
protected:
    NewGameState()
    {
        // A fixed seed makes the random names and cities repeat from run to run.
        set_game_random_seed(11);
        FOLDER installed;
        EXPECT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        // The headless backend records message boxes instead of showing them, so a test can count
        // and read them.
        backend = install_headless_platform();
        install_setup_area();
        create_new_saved_game();
    }
    // Undoes process-wide state. Only tests that finish creating a game leave app_state.database
    // set, and its contents are cleared before it is deleted. The request flag and keep_it_real go
    // back to the values other tests start from, since one test switches keep_it_real to 0.
    ~NewGameState() override
    {
        set_new_game_database(nullptr);
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
        app_state.new_game_start_requested = false;
        app_state.config.set_for_run("keep_it_real", 1);
    }

    // Looked up on each use and not cached, because a test may call create_new_saved_game again
    // and replace the database. Pointers to leagues and teams taken before that must not be used
    // afterwards.
    DATABASE &db() { return *get_new_game_database(); }
    WORLD &world() { return *db().world; }

    // Sends one control change to the page. Which of item, text and checked matters depends on the
    // id: a box reads checked, a name field reads text, a choice reads item.
    NEW_GAME_ANSWER call(int32_t id, int32_t item = 0, const char *text = "", bool checked = false)
    {
        NEW_GAME_VALUE value;
        value.item = item;
        value.text = text;
        value.checked = checked;
        return new_game_callback(&state, id, &value);
    }
    // Sends a menu-style command. The extra number carries a second id where one is needed, such
    // as the team for command 50000, whose new nation travels in item.
    NEW_GAME_ANSWER command(int32_t id, int32_t extra = 0, int32_t item = 0, const char *text = "")
    {
        NEW_GAME_VALUE value;
        value.item = item;
        value.text = text;
        return new_game_command(&state, id, extra, value);
    }

    // Returns ids in the order of the world's list, skipping empty slots. The list is not sorted,
    // so a caller that compares against ascending ids has to sort first.
    std::vector<int32_t> league_ids()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < world().leagues.count(); ++i)
            if (const LEAGUE *league = world().leagues.get(i))
                ids.push_back(league->league_id);
        return ids;
    }
    // The league must exist, as the lookup result is used at once. The untyped pointer array is
    // copied into a typed vector; the teams themselves still belong to the database.
    std::vector<TEAM *> teams_of(int32_t league_id)
    {
        PTRARRAY list;
        db().get_league(league_id)->get_teams_in_new_game(&list);
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < list.count(); ++i)
            teams.push_back(list.get_as<TEAM>(i));
        return teams;
    }
    // A fictional league of two sub-leagues of three divisions.
    int32_t add_fictional(int32_t parent = 0, uint8_t level = 1)
    {
        // Each sub-league gets 4 + 6 + 2 = 12 teams, 24 in the league. The three sizes differ so
        // that a check can tell which division it is looking at.
        LEAGUE_STRUCTURE_COUNTS counts;
        counts.sub_league_count = 2;
        for (int s = 0; s < 2; ++s) {
            counts.division_count[s] = 3;
            counts.team_count[s][0] = 4;
            counts.team_count[s][1] = 6;
            counts.team_count[s][2] = 2;
        }
        return create_fictional_league(&db(), counts, parent, level, 0, nullptr);
    }

    // Shared by call, command and the direct calls to load_structure. It is not reset when a test
    // replaces the database.
    NEW_GAME_STATE state;
    // Its list of message boxes grows through the whole test, so expected counts are running
    // totals.
    HEADLESS_BACKEND *backend = nullptr;
};

// Checking a box must create exactly its group of leagues and select the main one; unchecking must
// remove them all. Each round ends with no leagues, which is what lets the next box compare the
// whole league list with its own ids.
TEST_F(NewGameState, BuiltInBoxesAddAndRemoveTheirLeagues)
{
    struct BOX {
        int32_t setup_id;
        std::vector<int32_t> ids;
    };
    // Ids are in ascending order because they are compared with a sorted list. The first id of
    // each row is also the league the page selects.
    const BOX boxes[] = {
        {6020, {1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53}},
        {6021, {2, 12}}, {6022, {4}}, {6023, {5}}, {6025, {7}}, {6024, {6}},
        {6026, {61}}, {6029, {64}}, {6027, {62}}, {6028, {63}},
    };
    for (const BOX &box : boxes) {
        SCOPED_TRACE(box.setup_id);
        NEW_GAME_ANSWER answer = call(box.setup_id, 0, "", true);
        EXPECT_EQ(0, answer.code);
        EXPECT_TRUE(answer.rebuild);
        std::vector<int32_t> made = league_ids();
        std::sort(made.begin(), made.end());
        EXPECT_EQ(box.ids, made);
        EXPECT_EQ(box.ids.front(), state.selected_league_id);
        // The page must have loaded the counts of the league it just selected, not kept those of
        // the previous box.
        EXPECT_EQ(static_cast<int32_t>(db().get_league(box.ids.front())->sub_league_count()),
                  state.structure.sub_league_count);
        // A second check of a checked box makes no second group.
        call(box.setup_id, 0, "", true);
        EXPECT_EQ(box.ids.size(), league_ids().size());

        answer = call(box.setup_id, 0, "", false);
        EXPECT_TRUE(answer.rebuild);
        EXPECT_TRUE(league_ids().empty());
        EXPECT_EQ(0, state.selected_league_id);
    }
}

// Builds both expected nickname lists directly, then repeats the work through the box with the
// same seed. With keep_it_real on, the preset's nicknames stay; with it off, they are replaced by
// random ones.
TEST_F(NewGameState, KeepItRealDecidesTheNicknames)
{
    // Goes through teams_of each time, so the same lambda still works after the database has been
    // replaced.
    auto nicknames = [this]() {
        std::vector<std::string> names;
        for (int32_t id : {2, 12})
            for (TEAM *team : teams_of(id))
                names.push_back(team->nickname.c_str());
        return names;
    };
    // Seeded right before the build. The random draws further down continue the same sequence, so
    // the page matches only if it builds the group first and then draws for league 2 and league 12
    // in that order.
    set_game_random_seed(3);
    create_japanese_league_group(&db());
    const std::vector<std::string> real = nicknames();
    // The same nicknames drawn league by league in id order.
    for (int32_t id : {2, 12})
        get_random_team_nickname(&db(), db().get_league(id));
    const std::vector<std::string> drawn = nicknames();
    // If the two lists were equal, the checks below could not tell the two settings apart, so the
    // test stops here.
    ASSERT_NE(real, drawn);

    create_new_saved_game();
    set_game_random_seed(3);
    call(6021, 0, "", true);
    EXPECT_EQ(real, nicknames());
    // The state outlives the database swap below, so the box is unchecked first to drop the
    // selection it made.
    call(6021, 0, "", false);

    app_state.config.set_for_run("keep_it_real", 0);
    create_new_saved_game();
    set_game_random_seed(3);
    call(6021, 0, "", true);
    EXPECT_EQ(drawn, nicknames());
}

TEST_F(NewGameState, StructureCounts)
{
    // The defaults of a new page.
    EXPECT_EQ(2, state.structure.sub_league_count);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(2, state.structure.division_count[s]);
        EXPECT_EQ(4, state.structure.team_count[s][0]);
        EXPECT_EQ(4, state.structure.team_count[s][1]);
        // A slot far beyond the two default divisions holds 2, the count a division starts with
        // when it is added later.
        EXPECT_EQ(2, state.structure.team_count[s][49]);
    }
    // No league is selected yet, so loading replaces the page defaults with zeros.
    load_structure(&state);
    EXPECT_EQ(0, state.structure.sub_league_count);
    EXPECT_EQ(0, state.structure.team_count[0][0]);

    state.selected_league_id = add_fictional();
    load_structure(&state);
    EXPECT_EQ(2, state.structure.sub_league_count);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(3, state.structure.division_count[s]);
        EXPECT_EQ(4, state.structure.team_count[s][0]);
        EXPECT_EQ(6, state.structure.team_count[s][1]);
        EXPECT_EQ(2, state.structure.team_count[s][2]);
        // The league has only three divisions; the fourth slot is filled with the starting count
        // of 2 and not with 0.
        EXPECT_EQ(2, state.structure.team_count[s][3]);
    }

    // One sub-league of three divisions, then two: the second copies the first.
    state.structure.division_count[0] = 1;
    state.structure.team_count[0][0] = 8;
    state.structure.division_count[1] = 4;
    state.structure.team_count[1][0] = 3;
    // Choosing two sub-leagues overwrites the second one's 4 divisions and 3 teams with the first
    // one's 1 and 8, then rebuilds the league from those counts.
    call(27, 2);
    EXPECT_EQ(1, state.structure.division_count[1]);
    EXPECT_EQ(8, state.structure.team_count[1][0]);
    // Fetched by the selected id after the rebuild, so the check does not depend on a league
    // pointer from before it.
    const LEAGUE *rebuilt = db().get_league(state.selected_league_id);
    ASSERT_NE(nullptr, rebuilt);
    EXPECT_EQ(2, rebuilt->sub_league_count());
    EXPECT_EQ(8, rebuilt->get_division(1, 0)->team_count());
}

TEST_F(NewGameState, ATeamCountRebuildsTheLeagueAndFlagsItsGames)
{
    state.selected_league_id = add_fictional();
    load_structure(&state);
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = state.selected_league_id;
    game->day = 1;
    game->month = 5;
    game->year = 2012;
    // The world takes ownership of the game, and the returned pointer is used to watch it. It must
    // stay readable after the rebuild: the league's games are flagged as deleted, not freed.
    SCHEDULED_GAME *added = world().add_scheduled_game(std::move(game));
    ASSERT_NE(nullptr, added);

    // Id 103 is the team count of the third division in the second sub-league. It goes from 2 to
    // 5, while the 6 teams of division (0, 1) must survive the rebuild.
    NEW_GAME_ANSWER answer = call(103, 5);
    EXPECT_EQ(0, answer.code);
    EXPECT_TRUE(answer.rebuild);
    const LEAGUE *league = db().get_league(state.selected_league_id);
    ASSERT_NE(nullptr, league);
    EXPECT_EQ(5, league->get_division(1, 2)->team_count());
    EXPECT_EQ(6, league->get_division(0, 1)->team_count());
    EXPECT_EQ(1, added->deleted);

    // A built-in league keeps its structure.
    call(6022, 0, "", true);
    const int32_t teams = db().get_league(4)->count_teams(-1);
    call(50, 9);
    EXPECT_EQ(teams, db().get_league(4)->count_teams(-1));
    EXPECT_EQ(4, state.selected_league_id);
}

// One callback adds a whole ladder of minor leagues and others add a single league of a given
// level. All of them hang under the selected league and leave the selection where it was.
TEST_F(NewGameState, MinorLeaguesUnderTheSelectedLeague)
{
    state.selected_league_id = add_fictional();
    // The first fictional league in an empty database gets id 100, which the parent checks below
    // rely on.
    ASSERT_EQ(100, state.selected_league_id);
    call(10);
    EXPECT_EQ(100, state.selected_league_id);
    std::vector<int> levels;
    for (int32_t i = 0; i < world().leagues.count(); ++i)
        if (const LEAGUE *league = world().leagues.get(i); league && league->league_id != 100) {
            EXPECT_EQ(100, league->parent_league_id);
            levels.push_back(league->league_level);
        }
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6}), levels);

    struct LEVEL_CASE {
        int32_t id;
        int level;
    };
    // The level is the id minus 11: 13 makes a level 2 league and 21 a level 10 one. Id 12 gives a
    // level 1 league that still has a parent.
    for (LEVEL_CASE c : {LEVEL_CASE{12, 1}, LEVEL_CASE{13, 2}, LEVEL_CASE{17, 6}, LEVEL_CASE{18, 7},
                         LEVEL_CASE{20, 9}, LEVEL_CASE{21, 10}}) {
        SCOPED_TRACE(c.id);
        const size_t before = league_ids().size();
        EXPECT_TRUE(call(c.id).rebuild);
        ASSERT_EQ(before + 1, league_ids().size());
        // A new league is appended, so the last entry is the one just made.
        const LEAGUE *made = world().leagues.get(world().leagues.count() - 1);
        EXPECT_EQ(c.level, made->league_level);
        EXPECT_EQ(100, made->parent_league_id);
        EXPECT_EQ(100, state.selected_league_id);
    }
    // Without a selected league nothing is added.
    state.selected_league_id = 0;
    const size_t before = league_ids().size();
    call(10);
    call(13);
    EXPECT_EQ(before, league_ids().size());
}

TEST_F(NewGameState, NationAndRegionMoveEveryTeam)
{
    state.selected_league_id = add_fictional();
    const int32_t child_id = add_fictional(state.selected_league_id, 2);
    LEAGUE *league = db().get_league(state.selected_league_id);
    LEAGUE *child = db().get_league(child_id);
    NATION *canada = world().get_nation(world().get_nation_id_by_name("Canada"));
    ASSERT_NE(nullptr, canada);

    call(25, 7);
    EXPECT_EQ(7, league->league_level);
    // A negative marker. If it is positive after the parent changes nation, the child league's
    // value was worked out again too.
    child->ml_equivalencies_avg = -1;
    EXPECT_EQ(5, call(26, canada->id).code);
    EXPECT_EQ(canada->id, league->nation_id);
    for (const TEAM *team : teams_of(league->league_id)) {
        EXPECT_EQ(canada->id, team->nation_id);
        // Changing the nation alone is not enough: each team must also get a city that belongs to
        // the new nation.
        EXPECT_NE(nullptr, world().get_city_of_nation(canada->id, team->city_id)) << team->name.c_str();
    }
    EXPECT_GT(child->ml_equivalencies_avg, 0);

    ASSERT_GT(world().regions.count(), 0);
    const REGION *region = world().regions.get(0);
    std::vector<NATION *> members;
    world().get_region_areas(&members, region->id);
    ASSERT_FALSE(members.empty());
    // Choosing a region sets the foreigner percentage to 0 and picks one of the region's nations
    // for the league. Choosing region 0 further down clears the region and brings the percentage
    // back to 30.
    EXPECT_EQ(5, call(1074, region->id).code);
    EXPECT_EQ(0, league->foreigner_percentage);
    EXPECT_EQ(region->id, league->region_id);
    EXPECT_TRUE(std::any_of(members.begin(), members.end(),
                            [&](const NATION *nation) { return nation->id == league->nation_id; }));
    // The teams take cities anywhere in the region.
    for (const TEAM *team : teams_of(league->league_id))
        EXPECT_TRUE(std::any_of(members.begin(), members.end(),
                                [&](const NATION *nation) { return nation->id == team->nation_id; }));

    call(1074, 0);
    EXPECT_EQ(30, league->foreigner_percentage);
    EXPECT_EQ(0, league->region_id);
}

// Sends each name field its text and reads the result from the object it belongs to, then follows
// how a team's place name is matched to a city.
TEST_F(NewGameState, NameEdits)
{
    state.selected_league_id = add_fictional();
    LEAGUE *league = db().get_league(state.selected_league_id);
    TEAM *team = teams_of(league->league_id).front();
    const int32_t id = team->team_id;
    struct EDIT {
        int32_t id;
        const char *text;
        // Points into the live league or team, so it sees the edit directly. It is valid only
        // while nothing rebuilds the league.
        const VOND_STRING *field;
    };
    // Division ids run on from one sub-league to the next: 252 is division 2 of the first and 301
    // is division 0 of the second, which fits 250 + 51 per sub-league + division. Team fields add
    // the team id to a base, so team 7 would have its nickname at 20007.
    const EDIT edits[] = {
        {400, "KBL", &league->abbr},
        {201, "North", &league->get_sub_league(0)->name},
        {402, "SO", &league->get_sub_league(1)->abbr},
        {252, "Third", &league->get_division(0, 2)->name},
        {301, "Lake", &league->get_division(1, 0)->name},
        {500, "Arm", &league->pitcher_award_name},
        {501, "Bat", &league->hitter_award_name},
        {502, "New", &league->rookie_award_name},
        {503, "Glove", &league->defense_award_name},
        {514, "Heart", &league->custom_award_name},
        {20000 + id, "Herons", &team->nickname},
        {30000 + id, "HER", &team->abbr},
    };
    for (const EDIT &edit : edits) {
        SCOPED_TRACE(edit.id);
        EXPECT_EQ(0, call(edit.id, 0, edit.text).code);
        EXPECT_STREQ(edit.text, edit.field->c_str());
    }
    // Kept out of the table because the league name must also ask for the page to be rebuilt.
    EXPECT_TRUE(call(200, 0, "Korven League").rebuild);
    EXPECT_STREQ("Korven League", league->name.c_str());

    // A team's place finds its city in the team's own nation only.
    const int32_t usa = team->nation_id;
    call(10000 + id, 0, "Toronto");
    EXPECT_EQ(0, team->city_id);
    NATION *canada = world().get_nation(world().get_nation_id_by_name("Canada"));
    // Moving the team to Canada looks its place name up again, so "Toronto", which gave city 0
    // before, now finds a city without being retyped.
    EXPECT_EQ(0, command(50000, id, canada->id).code);
    EXPECT_EQ(canada->id, team->nation_id);
    EXPECT_NE(0, team->city_id);
    EXPECT_EQ(world().get_city_id_by_name("Toronto", canada->id), team->city_id);
    call(10000 + id, 0, "Boston");
    EXPECT_EQ(0, team->city_id);
    // Setting the field directly triggers no lookup, so the name is sent again on the next line to
    // match it in the restored nation.
    team->nation_id = usa;
    call(10000 + id, 0, "Boston");
    EXPECT_EQ(world().get_city_id_by_name("Boston", usa), team->city_id);
    EXPECT_NE(0, team->city_id);
}

// The link is stored on both sides, as the team's parent id and in the parent's affiliate slots.
// Every move has to update both.
TEST_F(NewGameState, AffiliationMovesATeamBetweenParents)
{
    const int32_t top = add_fictional();
    const int32_t minor = add_fictional();
    std::vector<TEAM *> parents = teams_of(top);
    TEAM *team = teams_of(minor).front();
    TEAM *first = parents[0];
    TEAM *second = parents[1];
    // Held twice in the first parent's slots.
    add_affiliate(first, team->team_id, false);
    // A duplicate entry: the move must clear every slot that holds the team, not just the first
    // one found.
    first->affiliate_team_ids[5] = team->team_id;
    team->parent_team_id = first->team_id;

    call(40000 + team->team_id, second->team_id);
    EXPECT_EQ(second->team_id, team->parent_team_id);
    EXPECT_EQ(std::end(first->affiliate_team_ids),
              std::find(std::begin(first->affiliate_team_ids), std::end(first->affiliate_team_ids), team->team_id));
    EXPECT_NE(std::end(second->affiliate_team_ids), std::find(std::begin(second->affiliate_team_ids),
                                                              std::end(second->affiliate_team_ids), team->team_id));

    // Itself as parent: it leaves the old one and joins none.
    call(40000 + team->team_id, team->team_id);
    EXPECT_EQ(0, team->parent_team_id);
    EXPECT_EQ(std::end(team->affiliate_team_ids),
              std::find(std::begin(team->affiliate_team_ids), std::end(team->affiliate_team_ids), team->team_id));

    call(40000 + team->team_id, second->team_id);
    // No team has this id. The team still leaves its current parent and ends with parent 0, as it
    // does when it is made its own parent.
    call(40000 + team->team_id, 9999);
    EXPECT_EQ(0, team->parent_team_id);
    EXPECT_EQ(std::end(second->affiliate_team_ids), std::find(std::begin(second->affiliate_team_ids),
                                                              std::end(second->affiliate_team_ids), team->team_id));
}

// The start year is typed as text, limited to 1800 to 3000, and moves dates with it. Dates keep
// their distance from the start year, so an event one year ahead stays one year ahead.
TEST_F(NewGameState, StartYearMovesTheCalendar)
{
    state.selected_league_id = add_fictional();
    LEAGUE *league = db().get_league(state.selected_league_id);
    league->draft_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(2012), CALENDAR_DAY(4));
    league->allstar_date.set_date(CALENDAR_MONTH(2), CALENDAR_YEAR(2012), CALENDAR_DAY(29));
    auto game = std::make_unique<SCHEDULED_GAME>();
    game->league_id = league->league_id;
    game->day = 3;
    game->month = 4;
    game->year = 2012;
    SCHEDULED_GAME *added = world().add_scheduled_game(std::move(game));
    CALENDAR_DATE next_year;
    next_year.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2013), CALENDAR_DAY(15));
    LEAGUE_EVENT *event = world().add_league_event(next_year, 4, league->league_id, "2013 Draft of 2013");

    // Above the upper limit: the start year is held at 3000, but the league's dates, the game and
    // the event stay where they were.
    call(504, 0, "3500");
    EXPECT_EQ(3000, world().start_year);
    EXPECT_EQ(2012, league->draft_date.year);
    EXPECT_EQ(2012, added->year);
    EXPECT_EQ(2013, event->start_date.year);

    call(504, 0, "1750");
    EXPECT_EQ(1800, world().start_year);
    EXPECT_EQ(1800, league->draft_date.year);
    EXPECT_EQ(4, league->draft_date.day);
    EXPECT_EQ(0, league->allstar_date.day);   // 1800 has no 29 February
    EXPECT_EQ(1800, league->historical_year);
    EXPECT_EQ(1800, added->year);
    EXPECT_EQ(1801, event->start_date.year);
    // Only the year at the front of the event's name is rewritten; the later 2013 is left alone.
    EXPECT_STREQ("1801 Draft of 2013", event->name.c_str());
    EXPECT_EQ(1800, world().current_date.year);

    // Text without a leading number changes nothing. In "1999x" the digits before the letter
    // count, which moves the event from 1801 by 199 years to 2000.
    call(504, 0, "abc");
    EXPECT_EQ(1800, world().start_year);
    call(504, 0, "1999x");
    EXPECT_EQ(1999, world().start_year);
    EXPECT_EQ(2000, event->start_date.year);
}

TEST_F(NewGameState, LeagueCommands)
{
    const int32_t first = add_fictional();
    const int32_t second = add_fictional();
    call(6022, 0, "", true);
    // Checking the box selected its league; this clears that, so the selections below come from
    // the commands alone.
    state.selected_league_id = 0;
    // The command reaches the built-in ids; fictional ones come by the callback.
    EXPECT_EQ(0, command(100000 + first).code);
    EXPECT_EQ(0, state.selected_league_id);
    EXPECT_EQ(5, command(100000 + KOREAN_BASEBALL_ORGANIZATION_ID).code);
    EXPECT_EQ(KOREAN_BASEBALL_ORGANIZATION_ID, state.selected_league_id);
    EXPECT_EQ(db().get_league(KOREAN_BASEBALL_ORGANIZATION_ID)->sub_league_count(),
              state.structure.sub_league_count);
    // Deletes the selected league, here the Korean one. The same command later removes the second
    // fictional league, which leaves only the first in the list.
    EXPECT_EQ(5, command(5).code);
    EXPECT_TRUE(call(100000 + first).rebuild);
    EXPECT_EQ(first, state.selected_league_id);
    EXPECT_EQ(2, state.structure.sub_league_count);
    EXPECT_TRUE(call(100000 + second).rebuild);
    EXPECT_EQ(second, state.selected_league_id);

    // Place and nickname are joined so that a change in either one shows up. The comparison covers
    // commands 505 and 506 together and needs just one team to differ.
    std::vector<std::string> names;
    for (const TEAM *team : teams_of(second))
        names.push_back(std::string(team->name.c_str()) + "/" + team->nickname.c_str());
    EXPECT_EQ(5, command(505).code);
    EXPECT_EQ(5, command(506).code);
    std::vector<std::string> after;
    for (const TEAM *team : teams_of(second))
        after.push_back(std::string(team->name.c_str()) + "/" + team->nickname.c_str());
    EXPECT_NE(names, after);

    EXPECT_EQ(5, command(5).code);
    EXPECT_EQ(0, state.selected_league_id);
    EXPECT_EQ((std::vector<int32_t>{first}), league_ids());
    // An unknown command is ignored and answers 0.
    EXPECT_EQ(0, command(12345).code);
}

// Covers what the page does once a historical import has ended. Success selects the imported
// league, loads its structure and moves the calendar; failure shows an error box and still
// rebuilds the page.
TEST_F(NewGameState, ImportResult)
{
    const int32_t league_id = add_fictional();
    LEAGUE *league = db().get_league(league_id);
    league->trade_deadline_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2012), CALENDAR_DAY(31));
    // The game starts in the season after the imported one, so 1927 gives 1928, and the league's
    // 2012 trade deadline moves to that year too.
    historical_import_settings.import_year = 1927;
    historical_import_settings.keep_season_statistics = 1;
    NEW_GAME_ANSWER answer = new_game_import_result(&state, true, league_id);
    EXPECT_TRUE(answer.rebuild);
    EXPECT_EQ(0, answer.code);
    EXPECT_EQ(league_id, state.selected_league_id);
    EXPECT_EQ(1928, world().start_year);
    EXPECT_EQ(1928, world().current_date.year);
    EXPECT_EQ(1, world().current_date.day);
    EXPECT_EQ(1928, league->trade_deadline_date.year);
    EXPECT_EQ(3, state.structure.division_count[0]);

    state.selected_league_id = 0;
    answer = new_game_import_result(&state, false, 0);
    EXPECT_TRUE(answer.rebuild);
    EXPECT_EQ(0, state.structure.sub_league_count);
    // Exactly one box in the whole test, so the successful import above showed none.
    ASSERT_EQ(1u, backend->message_boxes().size());
    EXPECT_EQ("Error!", backend->message_boxes()[0].title_utf8);
    EXPECT_EQ("The historical league import failed!", backend->message_boxes()[0].text_utf8);
    EXPECT_EQ("help:30000005:0", backend->message_boxes()[0].identifier_utf8);
    // These settings are global and the fixture does not reset them, so later tests would
    // otherwise see 1927.
    historical_import_settings = HISTORICAL_IMPORT_SETTINGS{};
}

// Walks the start in its three stages: the command checks the game name and asks for the manager
// dialog, new_game_start_game stores the manager's name and raises the request flag, and
// new_game_creation_step does the creation.
TEST_F(NewGameState, StartingTheGame)
{
    NEW_GAME_VALUE name;
    name.text = "Korven";
    new_game_callback(&state, NEW_GAME_GAME_NAME_ID, &name);
    FOLDER taken;
    // Puts a folder with the game's name in place, so the first start attempt finds it taken.
    ASSERT_TRUE(taken.set_path("$SAVEDGAMES/Korven.lg", true));
    NEW_GAME_ANSWER answer = command(NEW_GAME_START_GAME_COMMAND);
    EXPECT_FALSE(answer.open_add_manager_dialog);
    ASSERT_EQ(1u, backend->message_boxes().size());
    EXPECT_EQ("A game with the same name already exists!", backend->message_boxes()[0].text_utf8);
    EXPECT_EQ("help:30000023:0", backend->message_boxes()[0].identifier_utf8);

    // A name that is no single folder is refused too.
    for (const char *bad : {"../Korven", "A/B", ""}) {
        name.text = bad;
        new_game_callback(&state, NEW_GAME_GAME_NAME_ID, &name);
        EXPECT_FALSE(command(NEW_GAME_START_GAME_COMMAND).open_add_manager_dialog) << bad;
        EXPECT_EQ("The game name cannot be used as a folder name!", backend->message_boxes().back().text_utf8);
    }

    name.text = "Korven 2";
    new_game_callback(&state, NEW_GAME_GAME_NAME_ID, &name);
    EXPECT_TRUE(command(NEW_GAME_START_GAME_COMMAND).open_add_manager_dialog);
    // One box for the taken name and three for the bad ones. The accepted name must add none.
    EXPECT_EQ(4u, backend->message_boxes().size());

    // No league yet: the creation fails, clears the request, keeps the state.
    auto added = std::make_unique<HUMAN_MANAGER>();
    // The raw pointer is taken before ownership moves to the database, because the unique_ptr is
    // empty after that.
    HUMAN_MANAGER *manager = added.get();
    db().add_human_manager(std::move(added));
    EXPECT_EQ(4, new_game_start_game(&state, manager, "Ada", "Vond").code);
    EXPECT_STREQ("Ada", manager->get_first_name());
    EXPECT_STREQ("Vond", manager->get_last_name());
    EXPECT_EQ("Ada", app_state.remembered_manager_first_name);
    EXPECT_EQ("Vond", app_state.remembered_manager_last_name);
    EXPECT_TRUE(app_state.new_game_start_requested);
    NEW_GAME_FIRST_PAGE first_page;
    CREATE_GAME_RESULT created;
    // The step consumes the request even when it fails. Otherwise the creation would be tried
    // again, and fail again, each time the step runs.
    EXPECT_EQ(0, new_game_creation_step(&state, &first_page, &created).code);
    EXPECT_FALSE(app_state.new_game_start_requested);
    EXPECT_EQ(30000025, created.help_code);
    EXPECT_EQ(0, first_page.page_id);
    // Not retried until Start Game again.
    created = CREATE_GAME_RESULT{};
    EXPECT_EQ(0, new_game_creation_step(&state, &first_page, &created).code);
    EXPECT_EQ(0, created.help_code);

    call(6022, 0, "", true);
    EXPECT_EQ(4, state.selected_league_id);
    // An entry to lose: the check below proves that starting a game empties the recent pages.
    app_state.recent_page_links.emplace_back();
    // Null manager and names are accepted here. The request flag is raised all the same, and the
    // manager added earlier is still in the database.
    new_game_start_game(&state, nullptr, nullptr, nullptr);
    EXPECT_EQ(11, new_game_creation_step(&state, &first_page, &created).code) << created.text;
    EXPECT_EQ(MANAGER_HOME_PAGE_ID, first_page.page_id);
    EXPECT_EQ(1, first_page.manager_id);
    EXPECT_TRUE(app_state.recent_page_links.empty());
    EXPECT_NE(nullptr, app_state.database);
}

// All three saves answer 4, so only the message boxes tell success from refusal. The second fails
// because the name exists, the third because it tries to leave the folder.
TEST_F(NewGameState, TemplatesAreNeverOverwritten)
{
    call(6022, 0, "", true);
    EXPECT_EQ(4, command(NEW_GAME_SAVE_TEMPLATE_COMMAND, 0, 0, "korea").code);
    EXPECT_EQ(4, command(NEW_GAME_SAVE_TEMPLATE_COMMAND, 0, 0, "korea").code);
    EXPECT_EQ(4, command(NEW_GAME_SAVE_TEMPLATE_COMMAND, 0, 0, "../korea").code);
    ASSERT_EQ(3u, backend->message_boxes().size());
    EXPECT_EQ("Information", backend->message_boxes()[0].title_utf8);
    EXPECT_EQ("Saved template successfully!", backend->message_boxes()[0].text_utf8);
    EXPECT_EQ("help:20000004:0", backend->message_boxes()[0].identifier_utf8);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ("Could not save template! File already exists?", backend->message_boxes()[i].text_utf8);
        EXPECT_EQ("help:20000013:0", backend->message_boxes()[i].identifier_utf8);
    }
}

// Lives outside the fixture because the presenter is a plain function pointer and cannot carry a
// test object.
std::vector<std::string> error_boxes;

void new_game_state_capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    error_boxes.push_back(text ? text : "");
}

TEST_F(NewGameState, InvalidObjectIsReported)
{
    error_boxes.clear();
    set_message_box_presenter(new_game_state_capture_box);
    // First a missing page state, then a missing value. Each must be reported once and leave the
    // database without leagues.
    EXPECT_EQ(0, new_game_callback(nullptr, 3, nullptr).code);
    EXPECT_EQ(0, new_game_callback(&state, 3, nullptr).code);
    // Removed before the checks, so that later boxes no longer end up in error_boxes.
    set_message_box_presenter(nullptr);
    EXPECT_TRUE(league_ids().empty());
    EXPECT_EQ(2u, error_boxes.size());
    EXPECT_EQ("GAME_CREATE_NEW_GAME_PAGE::handle_callback - invalid object", error_boxes.back());
}

// Creates a game without the page and compares it with the preset built directly. Order counts as
// well as content, because neither list is sorted.
TEST_F(NewGameState, HeadlessGameHasThePresetsLeaguesAndTeams)
{
    create_japanese_league_group(&db());
    std::vector<std::string> expected;
    for (int32_t id : league_ids())
        for (const TEAM *team : teams_of(id))
            expected.push_back(std::to_string(id) + " " + team->name.c_str() + " " + team->nickname.c_str());
    // The expected strings are copies, so the database they came from can be let go before
    // create_new_game does its own setup.
    set_new_game_database(nullptr);

    NEW_GAME_REQUEST request;
    request.game_name = "Japan";
    request.setup_id = 6021;
    NEW_GAME_RESULT result = create_new_game(request);
    ASSERT_TRUE(result.created) << result.error;
    std::vector<std::string> made;
    // The finished game is read from app_state, not through db(), which serves only the database
    // being set up.
    DATABASE &game = *app_state.database;
    for (int32_t i = 0; i < game.world->leagues.count(); ++i) {
        const LEAGUE *league = game.world->leagues.get(i);
        PTRARRAY teams;
        league->get_teams(&teams, true);
        for (int32_t t = 0; t < teams.count(); ++t) {
            const TEAM *team = teams.get_as<TEAM>(t);
            made.push_back(std::to_string(league->league_id) + " " + team->name.c_str() + " " +
                           team->nickname.c_str());
        }
    }
    EXPECT_EQ(expected, made);
    // The request names no manager, so the default first name is the one remembered.
    EXPECT_EQ("Human", app_state.remembered_manager_first_name);
    EXPECT_FALSE(app_state.new_game_start_requested);
}

}   // namespace
