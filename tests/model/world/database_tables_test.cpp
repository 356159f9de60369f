// database_tables_test.cpp - the league database's tables: ids and slot
// reuse, the player clean-up and clone, lookups and finders, the nation's
// pool, the team rules of the person code and the database's lifetime.
#include "model/world/database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/file_contents.h"
#include "support/test_home.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Texts of the message boxes caught by capture_box, in order of arrival. It lives outside the
// fixture because the presenter is a plain function with nowhere to keep state, so a test has to
// clear it before counting.
std::vector<std::string> boxes;

// Keeps the third argument and drops the rest. A null text is stored as an empty string, since a
// std::string can't be built from a null pointer.
void capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    boxes.push_back(text ? text : "");
}

// The optional face is made with owner id 0, because the player has no id until a table takes him.
// The slot test relies on this: after add_player the face must carry the new id.
std::unique_ptr<PLAYER> make_player(bool with_face = false)
{
    auto player = std::make_unique<PLAYER>();
    if (with_face)
        player->face = std::make_unique<PERSON_FACE>(0, PERSON_TYPE_PLAYER);
    return player;
}

// The loaded league "Tables.lg" with its player news folder.
class DatabaseTables : public TestHomeFixture {
protected:
    // Points app_state.database at the fixture's league, since static functions such as
    // delete_player and clone_player take no database and work on the loaded one. The league gets
    // its own FOLDER, so the tests can go on using news to build paths.
    DatabaseTables()
    {
        news = std::make_unique<FOLDER>("$SAVEDGAMES/Tables.lg/news/txt/players", true);
        loaded.player_news_folder = std::make_unique<FOLDER>(*news);
        app_state.database = &loaded;
    }
    // The body runs before the members are destroyed, so the global pointer is already null while
    // the league is torn down and doesn't dangle into the next test.
    ~DatabaseTables() override { app_state.database = nullptr; }

    // Builds the path from the id: 8 gives player_8_history.txt in the player news folder.
    std::string history_path(int32_t id) const
    {
        return news->native_path(("player_" + std::to_string(id) + "_history.txt").c_str());
    }
    // Players 1..count, ids 4 and 8 deleted, every history file written.
    void fill_players(DATABASE &database, int count)
    {
        // The whole batch is added before anyone is deleted, otherwise a later player would take a
        // freed slot and the ids would not run 1..count. The count must be at least 8, since
        // players 4 and 8 are dereferenced below.
        for (int i = 0; i < count; ++i)
            database.add_player(make_player(true));
        for (int32_t id = 1; id <= count; ++id)
            write_file_text(history_path(id), "history");
        // delete_player works on the loaded league only.
        for (int32_t id : {4, 8})
            if (&database == &loaded)
                DATABASE::delete_player(database.get_player(id));
            else
                database.get_player(id)->deleted = 1;
        // In a database that isn't the loaded one the deleted flag was set by hand, past
        // delete_player, so the deleted players are counted afresh before a test adds anyone.
        database.recount_deleted_players();
        // delete_player removes the history file of the player it deletes. Writing both files
        // again lets a test see whether reusing the slot removes the file as well.
        for (int32_t id : {4, 8})
            write_file_text(history_path(id), "history");
    }

    std::unique_ptr<FOLDER> news;
    DATABASE loaded{"Tables.lg"};
};

// Each table is filled, given deleted records and added to again; the id of the new record shows
// which slot it took. Raw pointers are taken before the move because the table owns the record
// afterwards.
TEST_F(DatabaseTables, SlotRulesOfEveryTable)
{
    // Players: the deleted player in the highest slot goes first.
    fill_players(loaded, 9);
    auto newcomer = make_player(true);
    PLAYER *added = newcomer.get();
    loaded.add_player(std::move(newcomer));
    EXPECT_EQ(added->player_id, 8);
    EXPECT_EQ(added->face->owner_id, 8);
    EXPECT_EQ(loaded.get_player(8), added);
    // Taking slot 8 removes the history left there, so the newcomer doesn't inherit it. Slot 4 is
    // still free and keeps its file.
    EXPECT_FALSE(path_exists(history_path(8)));
    EXPECT_TRUE(path_exists(history_path(4)));
    auto second = make_player();
    PLAYER *then = second.get();
    loaded.add_player(std::move(second));
    EXPECT_EQ(then->player_id, 4);
    auto third = make_player();
    PLAYER *appended = third.get();
    loaded.add_player(std::move(third));
    // With 8 and then 4 used up no deleted slot is left, so the third player goes after the nine
    // and gets id 10.
    EXPECT_EQ(appended->player_id, 10);
    // Nine players less two deleted plus three added make ten.
    EXPECT_EQ(loaded.active_players.size(), 10u);

    // Coaches: the first deleted slot.
    for (int i = 0; i < 9; ++i)
        loaded.add_coach(std::make_unique<COACH>());
    loaded.get_coach(4)->deleted = 1;
    loaded.get_coach(8)->deleted = 1;
    auto coach = std::make_unique<COACH>();
    COACH *new_coach = coach.get();
    loaded.add_coach(std::move(coach));
    // Coaches go the other way from players: with 4 and 8 both free, the lower one is taken. A
    // coach's id is held in player_id too.
    EXPECT_EQ(new_coach->player_id, 4);
    EXPECT_EQ(loaded.get_coach(4), new_coach);

    // Teams: never reused.
    for (int i = 0; i < 30; ++i)
        loaded.add_team(std::make_unique<TEAM>());
    loaded.get_team(5)->deleted = 1;
    loaded.add_team(std::make_unique<TEAM>());
    // Team 5 is marked deleted, yet the new team is appended as number 31, so a team id keeps
    // meaning the same team.
    EXPECT_EQ(loaded.teams.count(), 31);
    EXPECT_EQ(loaded.get_team(31)->team_id, 31);
    EXPECT_EQ(loaded.get_team(31)->jersey_style, -1);
    EXPECT_EQ(loaded.get_team(31)->logo_needed, 1);

    // Parks and weather: the first deleted slot.
    for (int i = 0; i < 3; ++i) {
        loaded.add_park(std::make_unique<PARK>());
        loaded.add_weather(std::make_unique<WEATHER>());
    }
    loaded.get_park(2)->deleted = 1;
    loaded.get_weather(1)->deleted = 1;
    loaded.add_park(std::make_unique<PARK>());
    loaded.add_weather(std::make_unique<WEATHER>());
    // The fourth park replaced the deleted second one, so the table stays at three and the id is
    // again the slot number.
    EXPECT_EQ(loaded.parks.count(), 3);
    EXPECT_EQ(loaded.get_park(2)->deleted, 0);
    EXPECT_EQ(loaded.get_park(2)->park_id, 2);
    EXPECT_EQ(loaded.get_weather(1)->id, 1);
    EXPECT_EQ(loaded.get_weather(1)->deleted, 0);

    // Lookups: null outside 1..size, a deleted record as it is.
    EXPECT_EQ(loaded.get_player(0), nullptr);
    EXPECT_EQ(loaded.get_player(loaded.players_by_id.count() + 1), nullptr);
    // A lookup doesn't filter on the deleted flag; a caller that wants live records has to test
    // it.
    EXPECT_EQ(loaded.get_team(5)->deleted, 1);
}

TEST_F(DatabaseTables, TheNewGameDatabaseKeepsTheHistoryFileOfAReusedSlot)
{
    DATABASE new_game("New.lg");
    new_game.is_new_game_database = 1;
    // new_game is not the loaded league, so fill_players marks 4 and 8 by hand instead of calling
    // delete_player. The next player then takes slot 8, as in a loaded league, but the history
    // file stays.
    fill_players(new_game, 9);
    write_file_text(history_path(8), "history");
    new_game.add_player(make_player());
    EXPECT_EQ(new_game.get_player(8)->deleted, 0);
    EXPECT_TRUE(path_exists(history_path(8)));
}

TEST_F(DatabaseTables, ManagersTakeTheFirstFreeSlotAndOnlyAnAppendedOneBecomesActive)
{
    auto first = std::make_unique<HUMAN_MANAGER>();
    HUMAN_MANAGER *first_added = first.get();
    loaded.add_human_manager(std::move(first));
    EXPECT_EQ(loaded.active_human_manager, first_added);
    loaded.add_human_manager(std::make_unique<HUMAN_MANAGER>());
    loaded.get_human_manager(1)->deleted = 1;
    // Cleared so that the next add would show if it set the pointer. The manager goes into slot 1,
    // freed above, and the pointer stays null, whereas the appended first manager became active at
    // once.
    loaded.active_human_manager = nullptr;
    loaded.add_human_manager(std::make_unique<HUMAN_MANAGER>());
    EXPECT_EQ(loaded.get_human_manager(1)->player_id, 1);
    EXPECT_EQ(loaded.active_human_manager, nullptr);
}

TEST_F(DatabaseTables, DeletingAPlayerTwiceOnlyRepeatsTheActiveListRemoval)
{
    loaded.add_player(make_player(true));
    PLAYER *player = loaded.get_player(1);
    write_file_text(history_path(1), "history");
    DATABASE::delete_player(player);
    EXPECT_EQ(player->deleted, 1);
    EXPECT_EQ(player->face, nullptr);
    EXPECT_TRUE(loaded.active_players.empty());
    EXPECT_FALSE(path_exists(history_path(1)));
    DATABASE::delete_player(player);
    DATABASE::delete_player(nullptr);
    // Deletion leaves the record in the table, so the pointer stays valid for the second call.
    EXPECT_EQ(loaded.get_player(1), player);
    // Still one after two deletions of the same player and one call with null: neither of the
    // later calls is counted.
    EXPECT_EQ(loaded.deleted_player_count, 1);
}

// A player added into a deleted player's slot joins the active list at its
// end, and one retired since stays on it; the day's rebuild leaves the list
// as the table, and so a load, has it.
TEST_F(DatabaseTables, TheActivePlayersFollowTheTableOnceRebuilt)
{
    fill_players(loaded, 9);   // 4 and 8 deleted
    loaded.add_player(make_player());
    PLAYER *newcomer = loaded.active_players.back();
    ASSERT_EQ(newcomer->player_id, 8);
    // Set straight on the player, so the active list isn't told and still holds him.
    loaded.get_player(2)->retired = 1;
    const auto active_ids = [this] {
        std::vector<int32_t> ids;
        for (const PLAYER *player : loaded.active_players)
            ids.push_back(player->player_id);
        return ids;
    };
    // Slot order without 4, who is deleted, and 2, who is retired. Before the rebuild the list
    // reads 1, 2, 3, 5, 6, 7, 9, 8, because the newcomer in slot 8 was put at the end.
    const std::vector<int32_t> in_table = {1, 3, 5, 6, 7, 8, 9};
    ASSERT_NE(active_ids(), in_table);   // 2 still there, 8 after 9
    loaded.rebuild_active_players();
    EXPECT_EQ(active_ids(), in_table);
    // The rebuilt list points at the same player object as before, so pointers to him taken
    // earlier still hold.
    EXPECT_NE(std::find(loaded.active_players.begin(), loaded.active_players.end(), newcomer),
              loaded.active_players.end());
}

// The second argument picks the table: 0 for players, 1 for coaches, 2 for human managers, and 3
// gives null. Each table holds one record here, so id 2 is past the end and id 0 is before the
// start.
TEST_F(DatabaseTables, PersonByIdReadsTheLoadedLeaguesTables)
{
    loaded.add_player(make_player());
    loaded.add_coach(std::make_unique<COACH>());
    loaded.add_human_manager(std::make_unique<HUMAN_MANAGER>());
    EXPECT_EQ(DATABASE::get_person_by_id(1, 0), loaded.get_player(1));
    EXPECT_EQ(DATABASE::get_person_by_id(1, 1), loaded.get_coach(1));
    EXPECT_EQ(DATABASE::get_person_by_id(1, 2), loaded.get_human_manager(1));
    EXPECT_EQ(DATABASE::get_person_by_id(1, 3), nullptr);
    EXPECT_EQ(DATABASE::get_person_by_id(2, 0), nullptr);
    EXPECT_EQ(DATABASE::get_person_by_id(0, 1), nullptr);
}

TEST_F(DatabaseTables, ACloneIsAFreeAgentWithTheSourcesNamesRatingsAndTexts)
{
    auto source = make_player();
    source->first_name_id = 11;
    source->last_name_id = 12;
    source->team_id = 3;
    source->league_id = 1;
    source->height = 190;
    source->batting_ratings = BATTING_RATINGS{};
    source->historical_id.set("smithj01");
    source->player_text_1.set("note");
    source->contract.years = 4;
    loaded.add_player(std::move(source));
    PLAYER *clone = DATABASE::clone_player(*loaded.get_player(1));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->player_id, 2);
    EXPECT_EQ(clone->free_agent, 1);
    EXPECT_EQ(clone->first_name_id, 11);
    EXPECT_EQ(clone->last_name_id, 12);
    EXPECT_EQ(clone->height, 190);
    EXPECT_STREQ(clone->historical_id.c_str(), "smithj01");
    EXPECT_STREQ(clone->player_text_1.c_str(), "note");
    // The source has team 3, league 1 and a four-year contract. None of these is carried over, so
    // the clone belongs to no club even though his names, height and texts match.
    EXPECT_EQ(clone->team_id, 0);
    EXPECT_EQ(clone->league_id, 0);
    EXPECT_EQ(clone->contract.years, 0);
    EXPECT_EQ(loaded.active_players.back(), clone);
}

TEST_F(DatabaseTables, FindersMatchExactlyAndSkipDeletedPlayers)
{
    for (const char *id : {"a1", "", "b2", "a1"}) {
        auto player = make_player();
        player->historical_id.set(id);
        loaded.add_player(std::move(player));
    }
    DATABASE::delete_player(loaded.get_player(1));
    // Players 1 and 4 share the id a1. With player 1 deleted the search passes over him and
    // reaches player 4.
    EXPECT_EQ(loaded.find_player_by_historical_id("a1"), loaded.get_player(4));
    EXPECT_EQ(loaded.find_player_by_historical_id(""), loaded.get_player(2));
    EXPECT_EQ(loaded.find_player_by_historical_id("A1"), nullptr);

    for (const char *name : {"Lions", "Tigers"}) {
        // The name serves as abbreviation and as nickname, so Lions can be found through
        // find_team_by_abbr and Tigers through get_team_id.
        auto team = std::make_unique<TEAM>("Detroit", name, name);
        team->league_id = 2;
        team->historical_id.set(name);
        loaded.add_team(std::move(team));
    }
    loaded.add_team(std::make_unique<TEAM>("Houston", "HOU", "Astros"));
    boxes.clear();
    set_message_box_presenter(capture_box);
    EXPECT_EQ(loaded.get_team_id("Detroit", "Tigers"), 2);
    EXPECT_EQ(loaded.get_team_id("Detroit", ""), 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(loaded.get_team_id("Detroit", "Bears"), 0);
    // An unknown team gives id 0 and exactly one box. The size is asserted first because the next
    // line indexes the vector.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "DATABASE::get_team_id - unknown team name (Detroit, Bears)");
    // The presenter is set for the whole program, so capture_box is taken out again before other
    // tests run.
    set_message_box_presenter(nullptr);
    EXPECT_EQ(loaded.find_team_by_abbr("Lions"), loaded.get_team(1));
    EXPECT_EQ(loaded.find_team_by_abbr(""), nullptr);
    EXPECT_EQ(loaded.find_houston_astros(), loaded.get_team(3));
    loaded.get_team(2)->deleted = 1;
    // The last argument decides whether deleted teams count: team 2 is deleted, so false finds
    // nothing and true finds it.
    EXPECT_EQ(loaded.find_team_by_historical_id("Tigers", 2, false), nullptr);
    EXPECT_EQ(loaded.find_team_by_historical_id("Tigers", 2, true), loaded.get_team(2));
    // The league has to match as well: the Lions play in league 2 and are asked for in league 3.
    EXPECT_EQ(loaded.find_team_by_historical_id("Lions", 3, true), nullptr);
}

TEST_F(DatabaseTables, TeamsByTheirAbbreviationOfAYearFallBackOnTheHistoricalId)
{
    for (const char *abbr : {"DET", "CLE", "DET"}) {
        auto team = std::make_unique<TEAM>("Club", abbr, abbr);
        team->league_id = 2;
        // Teams 1 and 3 get the abbreviation DET with the historical id OLD, so a match through
        // one can be told from a match through the other.
        team->historical_id.set(abbr[0] == 'D' ? "OLD" : abbr);
        loaded.add_team(std::move(team));
    }
    // Teams 1 and 3 both match, and the later one wins. Once team 3 is deleted the answer falls
    // back to team 1.
    EXPECT_EQ(loaded.find_team_by_abbr_in_year(1990, "DET", 2), loaded.get_team(3));
    EXPECT_EQ(loaded.find_team_by_abbr_in_year(1990, "DET", 3), nullptr);
    EXPECT_EQ(loaded.find_team_by_abbr_in_year(1990, "", 2), nullptr);
    loaded.get_team(3)->deleted = 1;
    EXPECT_EQ(loaded.find_team_by_abbr_in_year(1990, "DET", 2), loaded.get_team(1));
    loaded.get_team(1)->deleted = 1;
    EXPECT_EQ(loaded.find_team_by_abbr_in_year(1990, "DET", 2), nullptr);
    EXPECT_EQ(loaded.find_team_by_abbr_in_year(1990, "OLD", 2), nullptr);
    loaded.get_team(3)->deleted = 0;
    // No team is abbreviated OLD, so this match comes from the historical id. Team 1 is still
    // deleted, which leaves team 3.
    EXPECT_EQ(loaded.find_team_by_abbr_in_year(1990, "OLD", 2), loaded.get_team(3));
}

TEST_F(DatabaseTables, OffersGoToTheLoadedLeagueAndTakeAWithdrawnOffersSlot)
{
    DATABASE other("Other.lg");
    for (int i = 0; i < 3; ++i)
        other.add_contract_offer(std::make_unique<CONTRACT_OFFER>());
    // Adding and looking up both go to app_state.database, whichever DATABASE they are called on:
    // other stays empty, yet its lookup returns an offer held by loaded.
    EXPECT_EQ(other.contract_offers.count(), 0);
    ASSERT_EQ(loaded.contract_offers.count(), 3);
    EXPECT_EQ(other.get_contract_offer(3), loaded.contract_offers.get(2));
    EXPECT_EQ(loaded.get_contract_offer(3)->offer_id, 3);
    for (int32_t id : {0, 4, -1})
        EXPECT_EQ(loaded.get_contract_offer(id), nullptr) << id;

    loaded.get_contract_offer(2)->withdrawn = 1;
    auto offer = std::make_unique<CONTRACT_OFFER>();
    CONTRACT_OFFER *added = offer.get();
    loaded.add_contract_offer(std::move(offer));
    // The new offer replaces the withdrawn one in slot 2 and takes its id, so the count stays at
    // three. Adding null changes nothing.
    EXPECT_EQ(loaded.contract_offers.count(), 3);
    EXPECT_EQ(loaded.get_contract_offer(2), added);
    EXPECT_EQ(added->offer_id, 2);
    loaded.add_contract_offer(nullptr);
    EXPECT_EQ(loaded.contract_offers.count(), 3);

    // Without a loaded league an added offer is filed nowhere and lookups give null, although the
    // three offers are still in the table.
    app_state.database = nullptr;
    loaded.add_contract_offer(std::make_unique<CONTRACT_OFFER>());
    EXPECT_EQ(loaded.get_contract_offer(1), nullptr);
    EXPECT_EQ(loaded.contract_offers.count(), 3);
}

TEST_F(DatabaseTables, AssociationsAreTheWorldsBySlot)
{
    EXPECT_EQ(loaded.get_association(1), nullptr);
    loaded.world = std::make_unique<WORLD>(&loaded);
    for (int i = 0; i < 2; ++i)
        loaded.world->associations.add(std::make_unique<ASSOCIATION>());
    // Ids start at 1 and slots at 0, so association 2 is in slot 1. Before the world exists the
    // lookup gives null.
    EXPECT_EQ(loaded.get_association(2), loaded.world->associations.get(1));
    for (int32_t id : {0, 3})
        EXPECT_EQ(loaded.get_association(id), nullptr) << id;
}

TEST_F(DatabaseTables, CurrentLeagueAndTeamComeFromTheActiveManager)
{
    loaded.world = std::make_unique<WORLD>(&loaded);
    for (int32_t id : {1, 2}) {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = id;
        league->parent_league_id = id == 2 ? 1 : 0;
        loaded.world->leagues.add(std::move(league));
    }
    EXPECT_EQ(loaded.get_parent_league(2), loaded.get_league(1));
    // A league without a parent is its own answer; null is kept for an unknown id such as 9.
    EXPECT_EQ(loaded.get_parent_league(1), loaded.get_league(1));
    EXPECT_EQ(loaded.get_parent_league(9), nullptr);
    for (int32_t league : {1, 2, 2}) {
        auto team = std::make_unique<TEAM>();
        team->league_id = league;
        loaded.add_team(std::move(team));
    }
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->league_id = 2;
    loaded.add_human_manager(std::move(manager));
    // No team has id 9, so a selection that left the old value alone would show. The manager has
    // league 2 but no team, and team 2 is the first of that league.
    app_state.current_team_id = 9;
    loaded.select_current_league_and_team();
    EXPECT_EQ(app_state.current_league_id, 2);
    EXPECT_EQ(app_state.current_team_id, 2);
    EXPECT_EQ(app_state.current_scouting_director_id, -1);
    loaded.active_human_manager->team_id = 3;
    loaded.select_current_league_and_team();
    EXPECT_EQ(app_state.current_team_id, 3);
    // app_state outlives the fixture, whose destructor resets the database pointer alone, so the
    // selection is undone here.
    app_state.current_league_id = 0;
    app_state.current_team_id = 0;
}

TEST_F(DatabaseTables, PoolPlayersAreAddedAndOnlyIdsInTheTableDeleted)
{
    NATION nation;
    nation.id = 6;
    loaded.world = std::make_unique<WORLD>(&loaded);
    loaded.world->current_date.set_date(CALENDAR_MONTH(3), CALENDAR_YEAR(2026), CALENDAR_DAY(1));
    loaded.add_player(make_player());
    nation.add_new_pool_player(&loaded);
    ASSERT_EQ(nation.amateur_pool.size(), 1u);
    EXPECT_EQ(nation.amateur_pool[0], 2);
    // A youth of the nation, hidden until he is found.
    const PLAYER *youth = loaded.get_player(2);
    EXPECT_EQ(youth->nation_id, 6);
    EXPECT_EQ(youth->hidden, 1);
    EXPECT_GE(youth->age, 15);
    EXPECT_LE(youth->age, 19);
    EXPECT_EQ(youth->experience, 0);
    // Neither 0 nor 99 is a player in the table. Deleting the pool must pass over both, delete
    // player 2 and still empty the list; player 1 was never in the pool and stays.
    nation.add_pool_player(0);
    nation.add_pool_player(99);
    nation.delete_pool_players(&loaded);
    EXPECT_TRUE(nation.amateur_pool.empty());
    EXPECT_EQ(loaded.get_player(2)->deleted, 1);
    EXPECT_EQ(loaded.get_player(1)->deleted, 0);
}

TEST_F(DatabaseTables, ATeamWithoutBeardsGivesNoBeard)
{
    // Each list gets two styles, neither of them 0, so a result of 0 below can't come from a list
    // that has nothing to offer.
    for (std::vector<BEARD_STYLE> &list : beard_style_lists().lists)
        list = {{3, 50}, {5, 50}};
    auto team = std::make_unique<TEAM>();
    team->beards_allowed = 0;
    loaded.add_team(std::move(team));
    PLAYER person;
    person.team_id = 1;
    set_game_random_seed(3);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(person.choose_beard_style(), 0);
    // The counter-check: with no team, the same lists must give at least one beard in fifty draws,
    // which shows that the zeros above came from the team's rule.
    person.team_id = 0;
    int bearded = 0;
    for (int i = 0; i < 50; ++i)
        bearded += person.choose_beard_style() != 0;
    EXPECT_GT(bearded, 0);
    // The lists are shared by the whole program and are emptied for the tests that follow.
    for (std::vector<BEARD_STYLE> &list : beard_style_lists().lists)
        list.clear();

    // A picture that matches him in every other way is outdated once his
    // team refuses beards, and the beard goes.
    person.team_id = 1;
    person.age = 30;
    person.weight = 200;
    person.face = std::make_unique<PERSON_FACE>(0, PERSON_TYPE_PLAYER);
    person.face->beard_style = 3;
    person.face->profile_picture_outdated = 0;
    person.face->profile_picture_age = 30;
    person.face->profile_picture_team_id = 1;
    person.face->profile_picture_weight = 200;
    person.face->profile_picture_beard = 3;
    // This call also changes the face: it sets the refused beard to 0, which the next check reads,
    // so the two can't be swapped.
    EXPECT_TRUE(person.profile_picture_is_outdated());
    EXPECT_EQ(person.face->beard_style, 0);
}

TEST_F(DatabaseTables, AnUninitialisedDatabaseWritesNothingWhenDestroyed)
{
    const std::filesystem::path folder = FOLDER("$SAVEDGAMES").native_path("Quiet.lg");
    {
        auto quiet = std::make_unique<DATABASE>("Quiet.lg");
        quiet->add_player(make_player());
        quiet->add_team(std::make_unique<TEAM>());
        // An uninitialised database refuses to save and says so with false. The inner scope then
        // destroys it before the folder is looked for, so a write by the destructor would be
        // noticed too.
        EXPECT_FALSE(quiet->save_database(true));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// An engine that counts the database's calls on it.
struct COUNTING_ENGINE : STORYLINE_ENGINE_BASE {
    using STORYLINE_ENGINE_BASE::STORYLINE_ENGINE_BASE;
    // The counters are static because the database creates and owns the engine. They keep their
    // values from one engine to the next, so each round of the test sets them to zero.
    static inline int statistics_written = 0;
    static inline int resets = 0;
    bool write_debug_stats() override
    {
        ++statistics_written;
        return true;
    }
    void reset() override { ++resets; }
};

TEST(DatabaseStorylineEngine, MadeByTheLinkAndClosedWithStatisticsOnlyWhenTracing)
{
    const STORYLINE_ENGINE_LINK link = {[](DATABASE *owner) -> std::unique_ptr<STORYLINE_ENGINE_BASE> {
        return std::make_unique<COUNTING_ENGINE>(owner);
    }};
    // Must come before the DATABASE is made, since the engine is already there once the
    // constructor returns.
    install_storyline_engine_link(&link);
    for (bool tracing : {false, true}) {
        SCOPED_TRACE(tracing ? "storyline trace on" : "storyline trace off");
        COUNTING_ENGINE::statistics_written = COUNTING_ENGINE::resets = 0;
        set_storyline_trace_switch(tracing);
        DATABASE league("Stories.lg");
        ASSERT_NE(dynamic_cast<COUNTING_ENGINE *>(league.storyline_engine.get()), nullptr);
        EXPECT_EQ(league.storyline_engine->database, &league);
        league.storylines_enabled = 1;
        league.clear_database();
        // Clearing the database resets the engine once in either round, but the statistics are
        // written only in the round with tracing on.
        EXPECT_EQ(COUNTING_ENGINE::statistics_written, tracing ? 1 : 0);
        EXPECT_EQ(COUNTING_ENGINE::resets, 1);
    }
    set_storyline_trace_switch(false);
    // link is local to this test, so its address is withdrawn before it goes out of scope.
    install_storyline_engine_link(nullptr);
}

TEST(DatabaseNamesOfTables, CapitalEndingIsKeptAndShortNamesStay)
{
    DATABASE capital("X.LG");
    // The ending is cut from the saved game name whatever its case, so X.LG gives X, while the
    // folder name keeps it as written. The name .lg has nothing in front of the ending and stays
    // whole.
    EXPECT_STREQ(capital.saved_game_name.c_str(), "X");
    EXPECT_STREQ(capital.folder_name.c_str(), "X.LG");
    DATABASE short_name(".lg");
    EXPECT_STREQ(short_name.saved_game_name.c_str(), ".lg");
    EXPECT_STREQ(short_name.folder_name.c_str(), ".lg");
    EXPECT_NE(capital.rates_player, nullptr);
    EXPECT_NE(capital.storyline_engine, nullptr);
}

}  // namespace
