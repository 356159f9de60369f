// league_import_test.cpp - a whole historical season as a league: its
// teams filled with their season's players and managers from the CSV files
// and the packed file alike, the random-era roster slots, the players'
// build from their rows, and the runs the wizard and season steps call.
#include "history_import/historical_importer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "app/app_state.h"
#include "history_fixture.h"
#include "history_import/db_historical_importer.h"
#include "history_import/importer_choice.h"
#include "history_import/packed_conversion.h"
#include "model/leagues/league.h"
#include "model/links/history_import.h"
#include "model/leagues/league_structure.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/split_ratios.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "setup/links/historical_import.h"
#include "utilities/game_random.h"
#include "utilities/program_log.h"

namespace {

// Answers OK to each message box, so that a conversion run by a test does not wait for a person.
int league_import_answer_ok(const MSGBOX_REQUEST &)
{
    return MSGBOX_ANSWER_OK;
}

// The base of the tests that import a whole season. Its helpers turn a league into teams, rosters
// and comparable text, so that the CSV files and the packed file can be held against each other.
class HistoricalLeagueImport : public HistoricalDatabaseFixture {
protected:
    HistoricalLeagueImport()
    {
        // The world takes ownership through the move, so usa must not be used after add_nation.
        auto usa = std::make_unique<NATION>();
        usa->name.set("The United States");
        usa->this_is_the_usa = 1;
        loaded.world->add_nation(std::move(usa));
    }

    // Makes the packed file from the CSV files. Tests with two passes call it at the start of the
    // second, so the first pass runs from the CSV files. The presenter is global and is taken out
    // again after the conversion.
    void convert()
    {
        set_msgbox_presenter(league_import_answer_ok);
        ASSERT_TRUE(convert_db(loaded));
        set_msgbox_presenter(nullptr);
    }

    // The league's teams in structure order.
    std::vector<TEAM *> teams_of(const LEAGUE &league) const
    {
        // The order is sub-league, division, then place in the division. Tests rely on it: front()
        // is the first team of the first division, the Yankees in 1927, and two imports can be
        // compared team by team.
        std::vector<TEAM *> teams;
        for (int32_t s = 0; s < league.sub_leagues.count(); ++s) {
            const SUB_LEAGUE *sub_league = league.sub_leagues.get(s);
            for (int32_t d = 0; d < sub_league->division_count(); ++d) {
                const DIVISION *division = sub_league->get_division(d);
                for (int32_t i = 0; i < division->team_count(); ++i)
                    teams.push_back(loaded.get_team(division->get_team_id(i)));
            }
        }
        return teams;
    }

    // Skips the empty roster slots, which hold 0, so the size of the result is the number of
    // players. The order is that of the slots.
    std::vector<const PLAYER *> roster_of(const TEAM &team) const
    {
        std::vector<const PLAYER *> players;
        for (int32_t id : team.roster)
            if (id != 0)
                players.push_back(loaded.get_player(id));
        return players;
    }

    // Each team's players and manager as comparable text, team by team.
    std::vector<std::string> league_records(const LEAGUE &league) const
    {
        // The text leaves out player, team and coach numbers, because two leagues imported into
        // one database get different ones. It names people by their historical id instead.
        std::vector<std::string> records;
        for (const TEAM *team : teams_of(league)) {
            std::vector<std::string> players;
            for (const PLAYER *player : roster_of(*team)) {
                std::ostringstream text;
                // The int casts make the stream print numbers; a field one byte wide would
                // otherwise come out as a character.
                text << player->historical_id.c_str() << ' ' << player->get_first_name() << ' '
                     << player->get_last_name() << ' ' << player->date_of_birth.year << '/'
                     << player->date_of_birth.month << '/' << player->date_of_birth.day << ' ' << player->height
                     << ' ' << player->weight << ' ' << int(player->bats) << int(player->throws) << ' '
                     << int(player->position) << ' ' << player->batting_lines_2.count() << ' '
                     << player->pitching_lines_2.count() << ' ' << player->ratings_stats_year << ' '
                     << player->facial_type;
                players.push_back(text.str());
            }
            // The order within a roster may differ between imports and does not count as a
            // difference. The teams are not sorted, so their order does count.
            std::sort(players.begin(), players.end());
            // A team without a manager gives the text "none", so a manager missing from one import
            // shows up in the comparison.
            const COACH *coach = loaded.get_coach(team->manager);
            records.push_back(std::string(team->abbr.c_str()) + " " + team->name.c_str() + " "
                              + team->nickname.c_str() + " manager "
                              + (coach ? coach->historical_id.c_str() : std::string("none")));
            records.insert(records.end(), players.begin(), players.end());
        }
        return records;
    }

    // The fixture's Master.csv cut to the public data's columns 0 to 33.
    void strip_own_master_columns() const
    {
        // Finds the 34th comma of each line and keeps what stands before it, which is fields 0 to
        // 33. With a limit of 2 commas, "a,b,c" would be cut at index 3 to "a,b". A line with
        // fewer commas is kept whole.
        std::ifstream in(file_path("Master.csv"));
        std::string text, line;
        while (std::getline(in, line)) {
            size_t cut = 0;
            for (int commas = 0; commas < 34 && cut != std::string::npos; ++commas)
                cut = line.find(',', cut == 0 && commas == 0 ? 0 : cut + 1);
            text += (cut == std::string::npos ? line : line.substr(0, cut)) + "\n";
        }
        // The file is read to its end and closed before the same path is written.
        in.close();
        write_file("Master.csv", text);
    }
};

TEST_F(HistoricalLeagueImport, Season1927FillsEveryTeamFromCsvAndPackedAlike)
{
    // The bool of the pass is the index: 0 holds the league from the CSV files, 1 the one from the
    // packed file.
    std::vector<std::string> records[2];
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        if (packed)
            convert();
        // Both passes start from the same seed, so that values drawn at random, too, can agree
        // between them.
        set_game_random_seed(1927);
        std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(&loaded);
        bool done = false;
        // The two importers start a whole league through functions with different parameters, so
        // the call needs the concrete class. The static_cast below is right as long as
        // make_historical_importer returns one of these two kinds.
        if (auto *packed_importer = dynamic_cast<DB_HISTORICAL_IMPORTER *>(importer.get()))
            done = packed_importer->import_historical_league(true);
        else
            done = static_cast<HISTORICAL_IMPORTER *>(importer.get())->import_historical_league();
        ASSERT_TRUE(done);
        // Each pass adds a league of its own to the same world, so it must be fetched by this
        // importer's id.
        LEAGUE *league = loaded.world->get_league(importer->league_id);
        ASSERT_NE(league, nullptr);
        EXPECT_STREQ(league->name.c_str(), "Major League 1927");
        const std::vector<TEAM *> teams = teams_of(*league);
        ASSERT_EQ(teams.size(), 16u);
        for (const TEAM *team : teams) {
            SCOPED_TRACE(team->abbr.c_str());
            // 20 players a team a season in the fixture.
            const std::vector<const PLAYER *> roster = roster_of(*team);
            EXPECT_EQ(roster.size(), 20u);
            for (const PLAYER *player : roster) {
                // The team in the player's record must be the one whose roster he is on, which
                // catches players handed to the wrong team.
                EXPECT_STREQ(player->historical_team_id.c_str(), team->abbr.c_str());
                EXPECT_EQ(player->free_agent, 0);
                EXPECT_EQ(player->ratings_stats_year, 1927);
                EXPECT_EQ(player->draft_league_id, loaded.historical_import_league_id);
                // Lines after his season, and of it, are trimmed.
                for (int32_t i = 0; i < player->batting_lines_2.count(); ++i)
                    EXPECT_LT(player->batting_lines_2.get(i)->year, 1927);
                EXPECT_EQ(player->facial_type, 4);   // 1927 less his experience is before 1947
                EXPECT_NE(player->hidden_number_1, 0);
                EXPECT_EQ(player->language_ids[0], 0);
            }
            // The link is checked from both ends: the team names its manager, and the coach names
            // the team.
            const COACH *coach = loaded.get_coach(team->manager);
            ASSERT_NE(coach, nullptr);
            EXPECT_EQ(coach->team_id, team->team_id);
        }
        EXPECT_STREQ(teams.front()->name.c_str(), "New York");
        EXPECT_STREQ(teams.front()->nickname.c_str(), "Yankees");
        const std::vector<const PLAYER *> yankees = roster_of(*teams.front());
        // Position 1 is the pitcher.
        const int pitchers = static_cast<int>(
            std::count_if(yankees.begin(), yankees.end(), [](const PLAYER *p) { return p->position == 1; }));
        EXPECT_EQ(pitchers, 8);
        records[packed] = league_records(*league);
    }
    // Compared after the loop, when both passes have filled their entry.
    EXPECT_EQ(records[0], records[1]);
}

// Runs the same import with the setting off and on. Each turn has a new importer and a new league,
// so the second result does not depend on the first.
TEST_F(HistoricalLeagueImport, SeasonStatisticsStayOnlyWhenKept)
{
    for (uint8_t keep : {0, 1}) {
        SCOPED_TRACE(keep);
        loaded.historical_keep_season_stats = keep;
        HISTORICAL_IMPORTER importer(&loaded);
        ASSERT_TRUE(importer.import_historical_league());
        const std::vector<TEAM *> teams = teams_of(*loaded.world->get_league(importer.league_id));
        const PLAYER *player = roster_of(*teams.front()).front();
        // Looks through batting and pitching lines alike, since the first player on the roster may
        // be a hitter or a pitcher. One line of 1927 in either list is enough.
        bool has_season = false;
        for (int32_t i = 0; i < player->batting_lines_2.count(); ++i)
            has_season |= player->batting_lines_2.get(i)->year == 1927;
        for (int32_t i = 0; i < player->pitching_lines_2.count(); ++i)
            has_season |= player->pitching_lines_2.get(i)->year == 1927;
        EXPECT_EQ(has_season, keep != 0);
    }
}

TEST_F(HistoricalLeagueImport, SecondStintOnlyPlayersAreRetired)
{
    // A player of the season whose only line of it has stint 2.
    std::ofstream(file_path("Master.csv"), std::ios::app)
        << "999,latejo01,,,1900,3,3,USA,IN,Springfield,,,,,,,Joe,Late,,Joe,,175,71,R,R,4/13/1920,,,,,,,\n";
    // The third field is the stint, here 2, and the player has no line with stint 1. The temporary
    // stream closes at the end of the statement, so the row is in the file before the import reads
    // it.
    std::ofstream(file_path("Batting.csv"), std::ios::app)
        << "latejo01,1927,2,NYA,AL,10,10,30,3,8,1,0,0,2,0,0,2,3,0,0,0,0,0,0\n";
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.import_historical_league());
    // He is still built and can be found by his id, but he is retired, has no team and is not in
    // the list of active players.
    const PLAYER *late = loaded.find_player_by_historical_id("latejo01");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->retired, 1);
    EXPECT_TRUE(late->historical_team_id.is_empty());
    EXPECT_EQ(std::count(loaded.active_players.begin(), loaded.active_players.end(), late), 0);
}

// Checks how a random-era roster of 44 is shared out among the slots, without importing anything:
// random_roster_slot_counts is handed a bare league with its strategy settings.
TEST_F(HistoricalLeagueImport, RandomRosterSlotCountsFollowTheLeaguesPitching)
{
    struct CASE {
        int rotation, relievers, stamina;
        int starters, relief, infield, outfield;
    };
    // The extra moves places from relief to the bench and is split evenly. Extra 0 gives 7
    // relievers, 3 infielders and 3 outfielders; extra 2 gives 5, 4 and 4; extra 6 gives 1, 6 and
    // 6. The three always add up to 13 here, and a rotation of 5 gives 6 starters in each case.
    const CASE cases[] = {
        {5, 1, 0, 6, 7, 3, 3},     // "Often": no extra
        {5, 0, 0, 6, 5, 4, 4},     // both "Normal": extra 2
        {5, -2, 2, 6, 1, 6, 6},    // "Very Rarely", "Very High": extra 6
    };
    for (const CASE &c : cases) {
        LEAGUE league;
        league.strategy.strategy_rotation_size = static_cast<int16_t>(c.rotation);
        league.strategy.strategy_relievers = static_cast<int16_t>(c.relievers);
        league.strategy.strategy_pitcher_stamina = static_cast<int16_t>(c.stamina);
        const std::array<int, 16> counts = random_roster_slot_counts(league);
        EXPECT_EQ(counts[2], 2);
        for (int slot = 3; slot <= 10; ++slot)
            EXPECT_EQ(counts[slot], 1);
        EXPECT_EQ(counts[11], c.starters);
        EXPECT_EQ(counts[12], c.relief);
        EXPECT_EQ(counts[13], c.infield);
        EXPECT_EQ(counts[14], c.outfield);
        EXPECT_EQ(counts[15], 15);
        int total = 0;
        for (int count : counts)
            total += count;
        // Slot 2 has 2, slots 3 to 10 have 8, the starters 6, the three shifting groups 13 and
        // slot 15 has 15, which makes 44. Slots 0 and 1 are not checked by themselves, but the
        // total leaves no room for them.
        EXPECT_EQ(total, 44);
    }
}

TEST_F(HistoricalLeagueImport, RandomErasFillCatchersWithoutOurOwnColumns)
{
    // Must come before the import, so that the players are chosen without the columns from 34 on
    // and catchers have to be recognised some other way.
    strip_own_master_columns();
    loaded.historical_era_option = 1;
    // Players are drawn at random here, so a fixed seed keeps the checks on the first team
    // repeatable.
    set_game_random_seed(7);
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.import_historical_league());
    const LEAGUE &league = *loaded.world->get_league(importer.league_id);
    const std::vector<TEAM *> teams = teams_of(league);
    const std::vector<const PLAYER *> first = roster_of(*teams.front());
    // The pool (about 400 rows) fills the first teams whole.
    EXPECT_EQ(first.size(), 44u);
    int catchers = 0;
    for (const PLAYER *player : first) {
        // Adds up the games of all the player's fielding lines and, apart from them, those at
        // position 2, catcher.
        int games = 0, caught = 0;
        for (int32_t i = 0; i < player->fielding_lines_2.count(); ++i) {
            games += player->fielding_lines_2.get(i)->g;
            if (player->fielding_lines_2.get(i)->position == 2)
                caught += player->fielding_lines_2.get(i)->g;
        }
        // A catcher is someone with at least a third of his games there. 40 of 120 counts, as 40 x
        // 3 = 120; 39 does not, as 117 is less. Without games > 0 a player with no fielding lines
        // would count, since 0 >= 0.
        catchers += games > 0 && caught * 3 >= games;
    }
    // Two is also the number random_roster_slot_counts gives slot 2.
    EXPECT_GE(catchers, 2);
    // No row is built twice.
    std::set<std::string> ids;
    // insert reports false in second for an id already in the set. The set spans all teams, so a
    // player used by two teams is caught as well as one used twice by the same team.
    for (const TEAM *team : teams)
        for (const PLAYER *player : roster_of(*team))
            EXPECT_TRUE(ids.insert(player->historical_id.c_str()).second) << player->historical_id.c_str();
}

// Drives the imports through the table of functions that the setup code calls, not through the
// importer classes: step by step for the packed file, in one call for the CSV files.
TEST_F(HistoricalLeagueImport, WizardAndSeasonLinksRunTheImporters)
{
    install_history_import_links();
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        if (packed)
            convert();
        // The run carries the state from one step to the next: the importer in use and the id of
        // the league made. Each pass needs a fresh one.
        HISTORICAL_IMPORT_RUN run;
        run.database = &loaded;
        run.folder_path = folder_path;
        const SETUP_HISTORICAL_IMPORT_LINK &link = setup_historical_import_link;
        bool done = false;
        // The steps depend on this order: the file is opened, the teams are made, the data is
        // sorted, and then the players are built and given their birthplaces. && stops at the
        // first step that fails.
        if (packed) {
            done = link.read_odb_file(&run) && link.import_league_structure(&run) && link.sort_database(&run, 0)
                   && link.import_players(&run) && link.import_birthplaces(&run);
            // Stands outside the chain, so the importer is released even when a step has failed.
            // The run keeps its league_id, which the lookup below needs.
            link.end_packed_import(&run);
            EXPECT_EQ(run.importer, nullptr);
        } else {
            done = link.import_historical_league(&run);
        }
        ASSERT_TRUE(done);
        const LEAGUE *league = loaded.world->get_league(run.league_id);
        ASSERT_NE(league, nullptr);
        for (const TEAM *team : teams_of(*league)) {
            EXPECT_EQ(roster_of(*team).size(), 20u);
            EXPECT_NE(loaded.get_coach(team->manager), nullptr);
        }
    }
    // The links are global, so they are removed for the sake of the tests that run afterwards.
    install_setup_historical_import_link(nullptr);
    reset_history_import_rates_link();
}

TEST_F(HistoricalLeagueImport, SeasonStepLinksImportRookiesAndPlayers)
{
    install_history_import_links();
    // Makes the league and its teams without players; the season steps below then work on this
    // existing league.
    HISTORICAL_IMPORTER structure(&loaded);
    ASSERT_TRUE(structure.import_league_structure());
    HISTORICAL_IMPORT_SETTINGS &settings = historical_import_settings;
    // A copy, not a reference: the settings are global and are put back from it at the end.
    const HISTORICAL_IMPORT_SETTINGS saved = settings;
    // The season steps fill an existing league, and this is how they learn which one.
    settings.target_league_id = structure.league_id;
    const SETUP_HISTORICAL_IMPORT_LINK &link = setup_historical_import_link;

    // The 1926 debuts into the draft pool, the loaded importer kept between
    // the two calls.
    settings.import_year = 1926;
    ASSERT_TRUE(link.load_database(&loaded, folder_path.c_str(), false));
    ASSERT_TRUE(link.import_new_players(&loaded, folder_path.c_str(), false, 0));
    // Counts the players who can be drafted by this league; a player in the pool of another league
    // would not count.
    int pool = 0;
    for (const PLAYER *player : loaded.active_players)
        pool += player->draft_eligible && player->draft_league_id == structure.league_id;
    EXPECT_EQ(pool, 32);

    settings.import_year = 1927;
    // The same teams, empty until now, are filled with their 1927 players. The 1926 debuts stay
    // out of this count as long as they are in the draft pool and not on a roster.
    ASSERT_TRUE(link.import_players_only(&loaded, folder_path.c_str(), false));
    const LEAGUE *league = loaded.world->get_league(structure.league_id);
    for (const TEAM *team : teams_of(*league))
        EXPECT_EQ(roster_of(*team).size(), 20u) << team->abbr.c_str();
    settings = saved;
    install_setup_historical_import_link(nullptr);
    reset_history_import_rates_link();
}

// The base of the tests that add one historical team to a league that already exists.
class HistoricalTeamImport : public HistoricalLeagueImport {
protected:
    // The 1927 league's structure as the current league, without players.
    LEAGUE *current_league()
    {
        HISTORICAL_IMPORTER structure(&loaded);
        EXPECT_TRUE(structure.import_league_structure());
        // import_historical_team is given a sub-league, a division and a team but no league, so
        // the current league of the application has to be set before it is called.
        app_state.current_league_id = structure.league_id;
        return loaded.world->get_league(structure.league_id);
    }
    // app_state is global, so the choice is cleared after each test, also when a check has ended
    // the test early.
    ~HistoricalTeamImport() override { app_state.current_league_id = 0; }

    // Counts the division that the tests import into, the one they name with the arguments 0, 0.
    int32_t division_team_count(const LEAGUE &league) const
    {
        return league.sub_leagues.get(0)->get_division(0)->team_count();
    }
};

TEST_F(HistoricalTeamImport, SeasonTeamJoinsWithItsPlayersAndColours)
{
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        if (packed)
            convert();
        // Each pass makes a new league and makes it the current one, so the packed pass does not
        // find the team added by the CSV pass.
        LEAGUE *league = current_league();
        ASSERT_NE(league, nullptr);
        const int32_t before = division_team_count(*league);
        std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(&loaded);
        ASSERT_TRUE(importer->import_historical_team(0, 0, "NYA"));
        ASSERT_EQ(division_team_count(*league), before + 1);
        const DIVISION &division = *league->sub_leagues.get(0)->get_division(0);
        // A team that joins is put at the end of its division.
        const TEAM *team = loaded.get_team(division.get_team_id(division.team_count() - 1));
        EXPECT_STREQ(team->name.c_str(), "New York");
        // The season is added to the nickname, which tells the new team from the Yankees the 1927
        // league already has.
        EXPECT_STREQ(team->nickname.c_str(), "Yankees 1927");
        EXPECT_STREQ(team->abbr.c_str(), "NYA");
        // Found by "New York Yankees", not the placeholders 1, 2, 0.
        EXPECT_NE(team->background_color_id, 1u);
        EXPECT_GT(team->park_id, 0);
        const std::vector<const PLAYER *> roster = roster_of(*team);
        EXPECT_EQ(roster.size(), 20u);
        for (const PLAYER *player : roster)
            EXPECT_EQ(player->team_id, team->team_id);
        // The players are aged to the world's year.
        EXPECT_GT(roster.front()->date_of_birth.year, 1880 + loaded.world->current_date.year - 1927);
    }
}

// Covers two kinds of failure: a team that is not found, where nothing may be made, and one that
// fails later, where what was made must be taken back.
TEST_F(HistoricalTeamImport, FailureLeavesNoTeamBehind)
{
    LEAGUE *league = current_league();
    const int32_t teams = loaded.teams.count();
    const int32_t before = division_team_count(*league);
    HISTORICAL_IMPORTER other_season(&loaded);
    EXPECT_FALSE(other_season.import_historical_team(0, 0, "KCA"));   // no such team in 1927
    EXPECT_FALSE(other_season.import_historical_team(0, 0, "nya"));   // the case counts
    // A team that is not found fails before a TEAM is added, so even the length of the list is
    // unchanged.
    EXPECT_EQ(loaded.teams.count(), teams);
    // The team is made before its players' rows fail to load.
    remove_file("Master.csv");
    HISTORICAL_IMPORTER no_players(&loaded);
    EXPECT_FALSE(no_players.import_historical_team(0, 0, "NYA"));
    // The division must have lost the team again, or it would list one without players.
    EXPECT_EQ(division_team_count(*league), before);
    // teams is the length from before, so the loop visits just what the failed import added. Such
    // a team may stay in the list, but it must be marked deleted.
    for (int32_t i = teams; i < loaded.teams.count(); ++i)
        EXPECT_EQ(loaded.teams.get(i)->deleted, 1);
}

// The same import through the link that the structure editor uses, with the folder passed in the
// call.
TEST_F(HistoricalTeamImport, StructureEditorLinkImportsTheTeam)
{
    install_history_import_links();
    LEAGUE *league = current_league();
    const int32_t before = division_team_count(*league);
    EXPECT_TRUE(setup_historical_import_link.import_team(&loaded, folder_path.c_str(), false, 0, 0, "BOS"));
    EXPECT_EQ(division_team_count(*league), before + 1);
    install_setup_historical_import_link(nullptr);
    reset_history_import_rates_link();
}

}   // namespace

namespace {

// Binary mode keeps the bytes as they are, line ends included, so a file can be put back exactly.
// A file that cannot be opened gives an empty string.
std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}   // namespace

// A damaged table stops the import with its file, line and fault, before
// anything of the league changes; tables read after the league began to
// change (SeriesPost with the complete history) are checked first too. A
// Windows-1252 name, not UTF-8, is the data set's own and imports whole.
TEST_F(HistoricalLeagueImport, DamagedTablesStopTheImportWithTheLeagueAsItWas)
{
    // Without the complete history the import might have no need of SeriesPost.csv, whose damage
    // is the last case below.
    loaded.historical_complete_history = 1;
    // getline drops the line end, so it is added again and the lines can be joined back into a
    // file. The index counts from 0 with the header at 0, so line n of the file is entry n - 1.
    const auto lines_of = [](const std::string &text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line + "\n");
        return lines;
    };
    // Joining from 1 leaves out the header, which makes the first damaged table.
    const auto joined = [](const std::vector<std::string> &lines, size_t from = 0) {
        std::string text;
        for (size_t i = from; i < lines.size(); ++i)
            text += lines[i];
        return text;
    };
    const std::string batting = file_text(file_path("Batting.csv"));
    const std::vector<std::string> batting_lines = lines_of(batting);
    const std::string pitching = file_text(file_path("Pitching.csv"));
    const std::string series = file_text(file_path("SeriesPost.csv"));
    const std::vector<std::string> series_lines = lines_of(series);
    // Cut halfway into the middle row.
    const size_t middle = batting_lines.size() / 2;
    // The last piece is 20 characters of a row with no line end, as in a file that was not copied
    // to its end.
    const std::string batting_cut = joined(std::vector<std::string>(batting_lines.begin(), batting_lines.begin() + middle))
                                    + batting_lines[middle].substr(0, 20);
    std::string pitching_wrong = pitching;
    // Swaps two column names in the header and keeps its length. The rows are untouched, so wins
    // would be read as losses if the order of the names were not checked.
    pitching_wrong.replace(pitching_wrong.find(",W,L,"), 5, ",L,W,");
    // A case holds the file to damage, its damaged text and the start of the message expected.
    struct CASE {
        const char *file;
        std::string text;
        std::string error;
    };
    const CASE cases[] = {
        {"Batting.csv", joined(batting_lines, 1),
         "Batting.csv line 1: the file does not begin with its header line of column names"},
        {"Pitching.csv", pitching_wrong, "Pitching.csv line 1: column 6 is \"L\" where the import reads W"},
        {"Batting.csv", batting_cut,
         "Batting.csv line " + std::to_string(middle + 1) + ": "
             + std::to_string(std::count(batting_cut.end() - 20, batting_cut.end(), ',') + 1)
             + " fields where the header names 24: the file ends inside the row"},
        {"Master.csv", "", "Master.csv line 1: the file is empty"},
        {"SeriesPost.csv", joined(series_lines) + "1927,WS,NYA,AL",
         "SeriesPost.csv line " + std::to_string(series_lines.size() + 1) + ": 4 fields where the header names 9"},
    };
    const std::string master = file_text(file_path("Master.csv"));
    // Taken before the first attempt. Each failed import must leave these four counts as they are,
    // which shows that the tables were checked before anything was added.
    const int32_t leagues = loaded.world->leagues.count();
    const int32_t teams = loaded.teams.count();
    const int32_t players = loaded.players_by_id.count();
    const int32_t coaches = loaded.coaches.count();
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.error);
        // The good text is kept and written back at the end of the turn, so each case has one
        // damaged file. The checks in between use EXPECT, which goes on after a failure and so
        // reaches that step.
        const std::string good = file_text(file_path(c.file));
        write_file(c.file, c.text);
        HISTORICAL_IMPORTER importer(&loaded);
        EXPECT_FALSE(importer.import_historical_league());
        // Compares just the beginning, so a message may go on after the part given in the case.
        EXPECT_EQ(importer.table_error().substr(0, c.error.size()), c.error);
        EXPECT_EQ(loaded.world->leagues.count(), leagues);
        EXPECT_EQ(loaded.teams.count(), teams);
        EXPECT_EQ(loaded.players_by_id.count(), players);
        EXPECT_EQ(loaded.coaches.count(), coaches);
        write_file(c.file, good);
    }

    // The first player of the season's rosters, his last name in Windows-1252.
    const std::vector<std::string> master_lines = lines_of(master);
    std::string first_row = master_lines[1];
    // The historical id is the second field, between the first and the second comma.
    const size_t id_start = first_row.find(',') + 1;
    const std::string historical_id = first_row.substr(id_start, first_row.find(',', id_start) - id_start);
    size_t field_start = 0;
    // After 17 commas field_start is at the beginning of field 17, counted from 0, which is the
    // last name.
    for (int comma = 0; comma < 17; ++comma)
        field_start = first_row.find(',', field_start) + 1;
    // The literal is in two parts because "a" is a hexadecimal digit and would otherwise be read
    // as part of the escape. The byte f1 followed by "a" is not valid UTF-8.
    first_row.replace(field_start, first_row.find(',', field_start) - field_start, "Pe\xf1" "a");
    write_file("Master.csv", master_lines[0] + first_row + joined(master_lines, 2));
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.import_historical_league()) << importer.table_error();
    EXPECT_EQ(importer.table_error(), "");
    const PLAYER *player = loaded.find_player_by_historical_id(historical_id.c_str());
    ASSERT_NE(player, nullptr) << historical_id;
    // The name must come through byte for byte, neither converted nor cut at the byte that is not
    // ASCII.
    EXPECT_STREQ(player->get_last_name(), "Pe\xf1" "a");
}

// The imported players' service time comes from their experience and their
// import season, worked by hand from the test tables: D = 172 days a year;
// a hitter gets D x (seasons before - 1) + round(1.2 x games), a pitcher
// D x (seasons before - 1) + round(2.5 x relief games) + 5 x starts, each
// season's part at most D. Their pitching splits stand on the development
// factors stored from them: vsR = platoon x factor x vsL, the overall
// ratings weighted from both.
TEST_F(HistoricalLeagueImport, ServiceTimeFromExperienceAndSplitsFromTheStoredFactors)
{
    set_game_random_seed(1927);
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.import_historical_league());
    struct CASE {
        const char *id;
        int experience;   // 1925 and 1926 before the season
        int major_days;   // 1927: 120 games; or 35 games with 19, 16, 13 starts
        int major_years;
    };
    // The first is a hitter: 1.2 x 120 = 144. The second is a pitcher with 19 starts in 35 games:
    // 16 in relief give 40, the starts 95. For the third, 19 in relief give 47.5, rounded to 48,
    // and for the fourth 22 give 55. No season's part reaches 172. The totals, 316, 307, 300 and
    // 292, lie between one and two years of 172 days, hence 1 year.
    const CASE cases[] = {
        {"ashgrab01", 2, 172 + 144, 1},
        {"merrimi01", 2, 172 + 40 + 95, 1},
        {"rutlene01", 2, 172 + 48 + 80, 1},
        {"whitlor01", 2, 172 + 55 + 65, 1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.id);
        const PLAYER *player = loaded.find_player_by_historical_id(c.id);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->experience, c.experience);
        EXPECT_EQ(player->mlb_service_days, c.major_days);
        EXPECT_EQ(player->mlb_service_years, c.major_years);
        EXPECT_EQ(player->years_protected_from_rule_5, 4);
    }

    // Rounds first and then holds the value between 1 and 255. The limits are long because
    // std::clamp needs the same type as lround returns.
    const auto byte_of = [](double value) { return static_cast<int>(std::clamp(std::lround(value), 1L, 255L)); };
    int pitchers = 0;
    for (const PLAYER *player : loaded.active_players) {
        if (player->position != 1)
            continue;
        SCOPED_TRACE(player->historical_id.c_str());
        ++pitchers;
        const PITCHING_RATINGS &ratings = player->true_pitching_ratings;
        const double platoon = player->get_pitch_mix_platoon_factor();
        // The factors are those stored with the player, so the check works back from his own data
        // and needs no table of expected ratings.
        const double movement = player->rating_factors[SPLIT_RATIO_MOVEMENT];
        const double control = player->rating_factors[SPLIT_RATIO_CONTROL];
        EXPECT_EQ(ratings.vsr.movement, byte_of(platoon * movement * ratings.vsl.movement));
        // Control takes a third of the platoon effect: a platoon factor of 0.9 becomes (0.9 + 2) /
        // 3, about 0.967. Movement, above, takes all of it.
        EXPECT_EQ(ratings.vsr.control, byte_of(control * ratings.vsl.control * (platoon + 2) / 3));
        // The weight depends on the throwing hand. With 100 for vsr and 120 for vsl, throws == 1
        // gives 55 + 54 = 109, and otherwise 75 + 30 = 105.
        const double vsr_weight = player->throws == 1 ? 0.55 : 0.75;
        // No limits are needed here, as a weighted mean of two values from 1 to 255 lies between
        // them.
        EXPECT_EQ(ratings.overall.movement,
                  std::lround(vsr_weight * ratings.vsr.movement + (1 - vsr_weight) * ratings.vsl.movement));
    }
    // Makes sure the loop has checked a real number of pitchers; with none it would pass without
    // testing anything.
    EXPECT_GT(pitchers, 100);
}
