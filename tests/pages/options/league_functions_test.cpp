// league_functions_test.cpp - the league functions of the league options
// page as a user runs them from the menus, the functions view and their
// question boxes: the league before and after each command, then the
// resets and database functions over two leagues.
#include "league_options_fixture.h"

#include <filesystem>
#include <memory>

#include "dialogs/league_setup/expansion_dialog.h"
#include "model/people/batting_lines.h"
#include "model/people/history_lines.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team_history.h"
#include "model/world/league_event.h"
#include "pages/options/league_functions.h"
#include "pages/world_editors/league_configuration_page.h"
#include "pages/world_editors/park_page.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/page_ids.h"
#include "utilities/calendar_date.h"
#include "utilities/player_history.h"
#include "support/buffered_txt_lines.h"

namespace {

// Drives the league functions by the command ids that the menus and question boxes send, then
// checks the league, team, player and manager objects that result. command() hands an id to the
// page now shown, so a test opens one first with functions() or open(). Most destructive commands
// come as a pair: the first id only asks, and the second, sent through confirm(), does the work.
// confirm() is command() under another name, so a confirmed id can also be sent with no question
// before it. A derived fixture fills a second league for the resets that reach beyond the league
// on screen.
class LeagueFunctionsTest : public LeagueOptionsPageTest {
protected:
    void SetUp() override
    {
        // The base set-up makes the world and the league, so major() can be used only after it.
        LeagueOptionsPageTest::SetUp();
        // The limit of 25 fixes the draft at 45 rounds in the tests below. Preseason is the state
        // in which editing the structure, expanding and the inaugural draft are all open.
        major()->rules_active_roster_limit = 25;
        major()->league_state = LEAGUE_STATE_PRESEASON;
    }
    // Builds and installs a new page on each call instead of reusing the shown one, so it also
    // brings the options page back after a command has gone to an editor.
    GAME_SETUP_PAGE *functions() { return open(major_id, SETUP_TAB_FUNCTIONS); }
    // The rosters filled as "Fill teams with fictional players" fills them.
    void fill_rosters()
    {
        functions();
        command(5016);
        confirm(5017);
    }
    // The database takes ownership of the manager; the returned pointer is only borrowed, which is
    // why it is read before the move.
    HUMAN_MANAGER *add_manager(bool commissioner)
    {
        auto made = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *added = made.get();
        database->add_human_manager(std::move(made));
        // Only the first manager added makes the settings file, and later ones share it. It is in
        // place before the rights code is set below.
        if (!database->settings_file) {
            FOLDER folder;
            folder.set_from_existing_path(home.path().c_str());
            database->settings_file = std::make_unique<CONFIG_FILE>(folder, "db.cfg");
        }
        added->set_rights_code(commissioner);
        return added;
    }
    // Calls get_roster() before counting, so a count taken after a command does not rest on a
    // player list built before it.
    static int roster_of(TEAM *team)
    {
        team->get_roster();
        return team->players.count();
    }
    // Expects a filled roster; the callers run the fill command for the team's league first.
    static PLAYER *first_player(TEAM *team)
    {
        team->get_roster();
        return team->players.get_as<PLAYER>(0);
    }
    // Counts the slots whose id is above 0 and still finds a team, so empty slots and ids of
    // missing teams add nothing.
    int affiliates_of(const TEAM &team)
    {
        int count = 0;
        for (int32_t id : team.affiliate_team_ids)
            count += id > 0 && database->get_team(id) != nullptr;
        return count;
    }
};

TEST_F(LeagueFunctionsTest, DeletingNeedsASecondLeagueAndSelectsTheLastOneLeft)
{
    functions();
    command(5);
    EXPECT_EQ(box_text(), "Cannot delete the only league!");
    EXPECT_EQ(live_leagues(), 1);
    close_dialogs();

    // Two more leagues are made so that after the deletion there is still a choice: the selection
    // must fall on the last one left, not on the first.
    const int32_t second = add_league(0, 1);
    const int32_t third = add_league(0, 1);
    open(second, SETUP_TAB_FUNCTIONS);
    command(5);
    EXPECT_EQ(box_text(), "ARE YOU SURE?\nThis will delete the league, its teams and release all their players.");
    confirm(30);
    EXPECT_EQ(live_leagues(), 2);
    // A deleted league keeps its object and is marked inactive, so it can still be looked up by
    // id. live_leagues() skips it, which is how 3 becomes 2.
    EXPECT_TRUE(league(second)->league_inactive);
    // The page and the application each hold a current league id, and both have to leave the
    // deleted league.
    EXPECT_EQ(page()->league_id, third);
    EXPECT_EQ(app_state.current_league_id, third);
}

TEST_F(LeagueFunctionsTest, TheInauguralDraftReleasesEveryoneIntoADraftOfTheRightSize)
{
    fill_rosters();
    const std::vector<TEAM *> teams = teams_of(*major());
    // Without players beforehand, the empty rosters checked after the draft command would prove
    // nothing.
    ASSERT_GT(roster_of(teams[0]), 0);
    EXPECT_EQ(inaugural_draft_rounds(*database, *major()), 45);   // no affiliates, limit 25: 25 + 20
    command(5028);
    EXPECT_EQ(box_text(), "ARE YOU SURE?\nThis will reset all rosters, turn all players to free agents and schedule "
                          "the inaugural draft!");
    confirm(5029);
    const LEAGUE &drafted = *major();
    EXPECT_EQ(drafted.inaugural_draft.rounds, 45);
    EXPECT_EQ(drafted.next_draft_type, DRAFT_TYPE_INAUGURAL);
    EXPECT_EQ(drafted.show_draft_pool, 1);
    const LEAGUE_EVENT *event = world().find_league_event(major_id, 1);
    ASSERT_NE(event, nullptr);
    // The event name begins with the league's abbreviation, which the fixture sets to ALP.
    EXPECT_EQ(std::string(event->name.c_str()), "ALP Inaugural Draft");
    EXPECT_TRUE(world().has_league_event_today(false, 1, major_id));
    for (TEAM *team : teams)
        EXPECT_EQ(roster_of(team), 0);
    // The pool holds the released players, best overall value first.
    const PTRARRAY &pool = drafted.inaugural_draft.pool;
    // At least two players are needed for the order check in the loop to run at all.
    ASSERT_GT(pool.count(), 1);
    for (int32_t i = 0; i < pool.count(); ++i) {
        const PLAYER *player = pool.get_as<PLAYER>(i);
        EXPECT_TRUE(player->free_agent && player->draft_eligible && player->draft_league_id == major_id);
        // The first player has no one before him. Equal values may stand side by side, so the
        // comparison is "not less" rather than "greater".
        if (i > 0) {
            EXPECT_GE(pool.get_as<PLAYER>(i - 1)->values.overall_value, player->values.overall_value);
        }
    }
    // An expansion waits for a draft still to be held.
    command(5039);
    // The same command opens the expansion dialog when no inaugural draft is pending, so the
    // refusal comes from the draft scheduled above and not from the season state.
    EXPECT_EQ(box_text(), "Cannot expand the league before the inaugural draft is held!");
}

TEST_F(LeagueFunctionsTest, AllLevelsAddFiveMinorLeaguesAndTwentyFiveRoundsAFeederNone)
{
    // Both round counts are read before the command, since the checks are on how much they grow
    // and not on fixed totals.
    const uint16_t rounds = major()->rules_amateur_draft_rounds;
    const uint8_t pool_rounds = major()->draft_generate_rounds;
    functions();
    // The minor league items go to the widget callback with the frame as source, so fire() is used
    // here and not command().
    fire(page()->frame, 10);
    EXPECT_EQ(live_leagues(), 6);
    // Five new leagues and the major one give the 6 above. The 25 extra rounds are for all five
    // together, and the second count grows by the same amount.
    EXPECT_EQ(major()->rules_amateur_draft_rounds, rounds + 25);
    EXPECT_EQ(major()->draft_generate_rounds, pool_rounds + 25);
    EXPECT_EQ(page()->league_id, major_id);
    // rfind with position 0 matches only at the start of the text, so the rest of the message is
    // left open.
    EXPECT_EQ(box_text().rfind("The minor leagues have been created!", 0), 0u) << box_text();
    // Every top team now heads an organisation of six: 6 x 25 rounds.
    EXPECT_EQ(affiliates_of(*teams_of(*major())[0]), 5);
    EXPECT_EQ(inaugural_draft_rounds(*database, *major()), 150);
    close_dialogs();

    open(major_id, SETUP_TAB_FUNCTIONS);
    fire(page()->frame, 20);
    // The feeder league is the seventh. The rounds stay at the starting value plus 25 from the
    // step before, so a feeder adds none.
    EXPECT_EQ(live_leagues(), 7);
    EXPECT_EQ(major()->rules_amateur_draft_rounds, rounds + 25);
    EXPECT_EQ(major()->draft_generate_rounds, pool_rounds + 25);
    EXPECT_NE(page()->league_id, major_id);   // the new league is selected
    EXPECT_EQ(league(page()->league_id)->league_level, 9);
}

TEST_F(LeagueFunctionsTest, ALevelThatCannotBeMadeLeavesTheRoundsAsTheyWere)
{
    // A parent the world does not hold: no league can be made under it.
    LEAGUE stray;
    // This league is never added to the world, so a lookup of id 999 finds no parent.
    stray.league_id = 999;
    stray.rules_amateur_draft_rounds = 40;
    stray.draft_generate_rounds = 7;
    LEAGUE_STRUCTURE_COUNTS counts;
    // The result of 0 means no league was made. The rounds may be raised only after a league
    // exists, or a failed command would leave the draft longer for nothing.
    EXPECT_EQ(create_minor_leagues(*database, stray, 13, counts), 0);
    EXPECT_EQ(stray.rules_amateur_draft_rounds, 40);
    EXPECT_EQ(stray.draft_generate_rounds, 7);
}

TEST_F(LeagueFunctionsTest, RosterControlReachesTheRightTeams)
{
    functions();
    fire(page()->frame, 14);   // Double A, selected
    // The command selected the new Double A league, so the major league must be opened again or
    // the next commands would act on the farm teams' league.
    open(major_id, SETUP_TAB_FUNCTIONS);
    std::vector<TEAM *> top = teams_of(*major());
    std::vector<TEAM *> farm;
    // With one minor league made, slot 0 holds each team's affiliate, and farm[i] belongs to
    // top[i].
    for (TEAM *team : top)
        farm.push_back(database->get_team(team->affiliate_team_ids[0]));
    ASSERT_NE(farm[0], nullptr);
    command(5022);
    EXPECT_EQ(box_text(), "Operation complete! No teams in this league allow any AI roster moves.");
    for (size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i]->prevent_any_moves, 1);
        EXPECT_EQ(farm[i]->prevent_any_moves, 0);
        // 5022 leaves the farm teams alone, so their flag is set by hand here. Only then can the
        // loop after 5023 show that giving the moves back reaches the affiliates too.
        farm[i]->prevent_any_moves = 1;
    }
    close_dialogs();
    command(5023);
    for (size_t i = 0; i < top.size(); ++i)
        EXPECT_EQ(top[i]->prevent_any_moves + farm[i]->prevent_any_moves, 0);
}

TEST_F(LeagueFunctionsTest, OnlyACommissionerTakesOrGivesUpTheTeams)
{
    const int32_t other_league = add_league(0, 1);
    HUMAN_MANAGER *rival = add_manager(false);
    HUMAN_MANAGER *me = add_manager(false);
    // The commands act for the active manager, so it is this one's rights that count below.
    database->active_human_manager = me;
    // The rival holds one team in this league and one in another, which shows how far each command
    // reaches.
    TEAM *rival_team = teams_of(*major())[1];
    rival_team->human_team = 1;
    rival_team->human_id = rival->player_id;
    TEAM *elsewhere = teams_of(*league(other_league))[0];
    elsewhere->human_team = 1;
    elsewhere->human_id = rival->player_id;
    functions();
    // Without the rights both are refused, however they arrive.
    command(5031);
    command(5032);
    // 5031 was sent without its question 5030, so the refusal has to come from the command itself
    // and not from a greyed menu item or a missing box.
    EXPECT_EQ(rival_team->human_id, rival->player_id);
    EXPECT_EQ(elsewhere->human_team, 1);

    ASSERT_TRUE(me->set_rights_code(true));
    functions();
    command(5030);
    EXPECT_EQ(box_text().rfind("ARE YOU SURE?\nThis will put you in the GM spot", 0), 0u);
    confirm(5031);
    // The loop includes the rival's team: taking over replaces another manager, not just the
    // computer.
    for (TEAM *team : teams_of(*major())) {
        EXPECT_EQ(team->human_team, 1);
        EXPECT_EQ(team->human_id, me->player_id);
    }
    EXPECT_EQ(elsewhere->human_id, rival->player_id);   // another league's team stays
    close_dialogs();
    // What a manager set for a team's players goes with him, in every league.
    elsewhere->strategy_flags[0] = 1;
    elsewhere->player_strategy[0][0] = 7;
    command(5032);
    EXPECT_EQ(box_text(), "Operation complete! All teams in this league are now computer-controlled again!");
    // Goes through every team in the database, since giving up the teams also frees the one in the
    // other league. The list can hold empty slots, which are skipped.
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (const TEAM *team = database->teams.get(i)) {
            EXPECT_EQ(team->human_team + team->human_id + team->prevent_any_moves, 0) << team->team_id;
        }
    EXPECT_EQ(elsewhere->strategy_flags[0] + elsewhere->player_strategy[0][0], 0);
    // Managers left without a team become free agents, the rival as well as the one who gave the
    // command.
    EXPECT_TRUE(me->free_agent && rival->free_agent);
}

TEST_F(LeagueFunctionsTest, RosterAndNameFunctionsChangeTheLeague)
{
    fill_rosters();
    TEAM *team = teams_of(*major())[0];
    ASSERT_GT(roster_of(team), 0);
    PLAYER *player = first_player(team);
    // The names are copied into strings because the objects they come from are about to be
    // renamed.
    const std::string name = player->get_full_name().c_str();
    const std::string city = team->name.c_str(), nickname = team->nickname.c_str();
    // The rebuild code makes act() mark the content area as changed, so the page is drawn again
    // with the new names.
    EXPECT_EQ(command(505), PMC_REBUILD_PAGE);
    EXPECT_EQ(command(506), PMC_REBUILD_PAGE);
    EXPECT_EQ(command(5015), PMC_REBUILD_PAGE);
    // City and nickname are compared joined, so a change in either one is enough.
    EXPECT_NE(std::string(team->name.c_str()) + team->nickname.c_str(), city + nickname);
    EXPECT_NE(std::string(player->get_full_name().c_str()), name);

    command(5021);
    EXPECT_EQ(box_text(), "Operation complete!");
    close_dialogs();
    command(5001);
    EXPECT_EQ(box_text(), "ARE YOU SURE?\nThis will reset all rosters and turn all players to free agents!");
    confirm(5002);
    EXPECT_EQ(roster_of(team), 0);
    // Releasing takes the player off the team but keeps his object, so the pointer taken earlier
    // still serves.
    EXPECT_TRUE(player->free_agent);
    EXPECT_EQ(player->draft_eligible, 0);   // released without draft marking
}

TEST_F(LeagueFunctionsTest, TheEditorsAndTheExpansionOpen)
{
    functions();
    command(5020);
    // command() needs the options page in the content area, which the editor has now taken, so
    // functions() must run before the next command.
    EXPECT_EQ(area_page(manager, AREA_CONTENT)->page_id, LEAGUE_CONFIGURATION_PAGE_ID);
    functions();
    command(5014);
    EXPECT_EQ(area_page(manager, AREA_CONTENT)->page_id, PARK_PAGE_ID);
    functions();
    command(5039);
    // Preseason with no draft pending lets the command through, and the cast tells the dialog from
    // a message box with a refusal.
    EXPECT_NE(dynamic_cast<EXPANSION_DIALOG *>(top_dialog()), nullptr);
    close_dialogs();
    // No schedule editor yet: its command stays on the page.
    if (!has_page_constructor(SCHEDULE_EDITOR_PAGE_ID)) {
        // With this code act() neither installs nor rebuilds anything, so the options page must
        // still be in the content area.
        EXPECT_EQ(command(5000), PMC_NOTHING);
        EXPECT_EQ(area_page(manager, AREA_CONTENT)->page_id, GAME_SETUP_PAGE_ID);
    }
}

// ---- The resets, over the players of two leagues.

class LeagueResetsTest : public LeagueFunctionsTest {
protected:
    // fill_rosters() works on the major league only, so the second league is opened and filled
    // with the same two commands. The last call returns to the major league, which makes "here" a
    // player of the league on screen and "there" one of the other.
    void SetUp() override
    {
        LeagueFunctionsTest::SetUp();
        other_id = add_league(0, 1);
        fill_rosters();
        open(other_id, SETUP_TAB_FUNCTIONS);
        command(5016);
        confirm(5017);
        here = first_player(teams_of(*major())[0]);
        there = first_player(teams_of(*league(other_id))[0]);
        ASSERT_TRUE(here && there);
        functions();
    }
    // The line carries nothing but a league id, which is what the erasure by league selects on.
    // The player's list takes ownership of it.
    static void add_line(PLAYER *player, int32_t league_id)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->league_id = league_id;
        player->batting_lines.add(std::move(line));
    }
    int32_t other_id = 0;
    // Borrowed from the database, which owns the players.
    PLAYER *here = nullptr, *there = nullptr;
};

TEST_F(LeagueResetsTest, ResetsReachThePlayersOfEveryLeague)
{
    for (PLAYER *player : {here, there}) {
        player->injury_is_injured = 1;
        player->injury_left = 30;
        player->is_on_dl = 1;
        player->fatigue_points = 90;
        player->morale = -300;
        player->free_agent_type = 3;
        player->mlb_service_years = 4;
        player->mlb_service_days = 120;
    }
    // Only this player is a free agent, so the reset of the free agent type must change him from 3
    // to 0 and leave the other at 3.
    there->free_agent = 1;
    for (int32_t id : {5124, 5125, 5126, 5127}) {
        command(id);
        // The four boxes say the same, so each is closed before the next command; one left open
        // could pass for the next answer.
        EXPECT_EQ(box_text(), "Operation complete!") << id;
        close_dialogs();
    }
    command(5018);
    confirm(5019);
    for (PLAYER *player : {here, there}) {
        EXPECT_EQ(player->injury_is_injured + player->injury_left + player->is_on_dl, 0);
        EXPECT_EQ(player->fatigue_points, 0);
        // Morale goes from -300 to a set level, not to 0 like the other values.
        EXPECT_EQ(player->morale, 100);   // level 60
        EXPECT_EQ(player->mlb_service_years + player->mlb_service_days, 0);
    }
    EXPECT_EQ(here->free_agent_type, 3);    // not a free agent
    EXPECT_EQ(there->free_agent_type, 0);
}

TEST_F(LeagueResetsTest, CareerStatsGoByLeagueOrAllAndTheLeagueIsSaved)
{
    // The erasure is expected to save the league, so the database needs a save name, its folders
    // and the initialized mark first.
    database->folder_name.set("OptionsSave");
    ASSERT_TRUE(database->set_up_league_folders());
    database->initialized = 1;
    // Each player gets one line per league. The counts then run from 2 to 1 after the erasure by
    // league, and to 0 after the erasure of all.
    for (PLAYER *player : {here, there}) {
        add_line(player, major_id);
        add_line(player, other_id);
    }
    command(5033);
    EXPECT_EQ(box_text(), "ARE YOU SURE?\nThis will erase this league's career stats of every player!");
    confirm(5034);
    EXPECT_EQ(box_text(), "Operation complete!");
    for (PLAYER *player : {here, there}) {
        // Stops the test here if the line is gone, because the next check reads entry 0.
        ASSERT_EQ(player->batting_lines.count(), 1);
        EXPECT_EQ(player->batting_lines.get(0)->league_id, other_id);
    }
    ASSERT_NE(database->league_folder, nullptr);
    EXPECT_TRUE(database->league_folder->file_exists("teams.dat"));
    close_dialogs();
    command(5035);
    confirm(5036);
    EXPECT_EQ(here->batting_lines.count() + there->batting_lines.count(), 0);
}

TEST_F(LeagueResetsTest, TheHistoryErasureClearsEveryRecordAndHistoryFile)
{
    database->folder_name.set("OptionsHistory");
    ASSERT_TRUE(database->set_up_league_folders());
    database->initialized = 1;
    ASSERT_TRUE(write_player_history_file(nullptr, here->player_id, "01/02/2031\tSigned.\n"));
    ASSERT_TRUE(write_player_history_file(nullptr, there->player_id, "01/02/2031\tTraded.\n"));
    const std::string file = "player_" + std::to_string(here->player_id) + "_history.txt";
    // The file has to exist before the erasure for its absence afterwards to mean anything.
    ASSERT_TRUE(database->player_news_folder->file_exists(file.c_str()));
    add_line(here, major_id);
    TEAM *team = teams_of(*major())[0];
    auto history = std::make_unique<TEAM_HISTORY>();
    team->history.add(std::move(history));
    command(5037);
    EXPECT_EQ(box_text(), "ARE YOU SURE?\nThis will erase the entire history of all leagues/teams/players of the "
                          "game!");
    confirm(5038);
    EXPECT_EQ(box_text(), "Operation complete!");
    EXPECT_EQ(here->batting_lines.count(), 0);
    EXPECT_EQ(team->history.count(), 0);
    EXPECT_FALSE(database->player_news_folder->file_exists(file.c_str()));
    // The second player is checked through the reader, which gives an empty text when there is no
    // history left.
    EXPECT_EQ(get_player_history_file_lines(nullptr, there->player_id), "");
}

TEST_F(LeagueResetsTest, TheInjuryAndNameFilesAreReadAgain)
{
    command(5094);
    EXPECT_EQ(box_text(), "ARE YOU SURE?\nThis will re-import the complete injury database.");
    confirm(5095);
    EXPECT_EQ(box_text(), "Re-import done!");
    close_dialogs();
    const INJURY *first = database->get_injury(1);
    ASSERT_NE(first, nullptr);
    // With the file gone the table stays whole and the failure is told.
    // The installed folder is a link to the source data: only the link goes.
    ASSERT_TRUE(std::filesystem::is_symlink(home.path() + "/installed/database"));
    std::filesystem::remove(home.path() + "/installed/database");
    confirm(5095);
    EXPECT_EQ(box_text(), "Could not re-import the injuries file!");
    // Compares the pointer itself, so a table cleared and rebuilt elsewhere with equal entries
    // would not pass.
    EXPECT_EQ(database->get_injury(1), first);
    close_dialogs();
    const std::string name = here->get_full_name().c_str();
    confirm(5093);
    EXPECT_EQ(std::string(here->get_full_name().c_str()), name);   // names merge: no one is renamed
    EXPECT_GT(world().ethnicities.count(), 0);
}

TEST_F(LeagueResetsTest, DeveloperFunctionsNeedTheDeveloperTools)
{
    database->folder_name.set("OptionsDeveloper");
    ASSERT_TRUE(database->set_up_league_folders());
    install_empty_txt_file_cache();
    // The entry is held in the text file cache for now: no file exists until 5111 writes it out,
    // as the checks below show.
    ASSERT_TRUE(here->add_history_entry("Signed.", HISTORY_GENERAL));
    const std::string file = "player_" + std::to_string(here->player_id) + "_history.txt";
    // A marker value: if it is still -1 after 5113, the ratings were not worked out again.
    here->values.overall_value = -1;
    command(5113);
    command(5111);
    // Both ids were sent straight to the page, so the handler itself must refuse them while the
    // tools are off; hiding the buttons would not be enough.
    EXPECT_EQ(here->values.overall_value, -1);
    EXPECT_FALSE(database->player_news_folder->file_exists(file.c_str()));
    app_state.config.set_for_run("enable_developer_tools", 1);
    command(5113);
    EXPECT_NE(here->values.overall_value, -1);
    command(5111);
    EXPECT_TRUE(database->player_news_folder->file_exists(file.c_str()));
    EXPECT_NE(get_player_history_file_lines(nullptr, here->player_id).find("Signed."), std::string::npos);
    // Drops the cache installed above before the fixture takes down the database.
    app_state.txt_file_cache.reset();
}

}  // namespace
