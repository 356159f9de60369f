// league_season_end_test.cpp - the league's season-end pass: the developer
// log only with developer tools, the players a child league's pass leaves
// alone, the playoff rosters put away and the transaction logs archived.
#include "model/leagues/league.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/people/contract_offer.h"
#include "support/loaded_league.h"
#include "utilities/txt_file_cache.h"

namespace {

// Drives write_league_dev_log, one call that does much more than write a log: it records
// milestones, resets players' season marks, puts playoff rosters away and archives transaction
// logs. The fixture builds a top league with a child league below it and sends file output to a
// scratch folder. Tests set up state, make the call, then read back the files and objects. The
// folder is a function static so that the fixture and the free provider function below can share
// it; the constructor fills it before installing the provider.
FOLDER &league_season_end_scratch_logs()
{
    static FOLDER folder;
    return folder;
}

// Answers with the same folder whatever kind of text file is asked for, and copies it into the
// caller's object.
bool league_season_end_scratch_logs_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    folder->assign(league_season_end_scratch_logs());
    return true;
}

// Holds two clubs in the top league and a farm club in the child league. Developer tools are left
// alone here, so a test that wants the averages log must switch them on itself.
class LeagueSeasonEnd : public LoadedLeagueFixture {
protected:
    LeagueSeasonEnd()
    {
        loaded.league_folder = std::make_unique<FOLDER>(home.folder());
        league_season_end_scratch_logs() = home.folder();
        // Transaction logs are looked for in "news" below the home folder, while the developer log
        // is read from the home folder itself. EXPECT is used because a fatal assertion cannot
        // return from a constructor.
        EXPECT_TRUE(league_season_end_scratch_logs().enter_subfolder("news", true));
        install_txt_file_folder_provider({league_season_end_scratch_logs_folder});
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(100);
        loaded.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(2026), CALENDAR_DAY(5));
        league = add_league();
        league->season_year = 2026;
        league->rules_schedule_games_per_team = 162;
        add_sub_league(league, "A", "A", {"East"});
        child = add_league();
        // The parent id is what makes this a child league, whose pass leaves players alone.
        child->parent_league_id = league->league_id;
        child->season_year = 2026;
        add_sub_league(child, "F", "F", {"North"});
        home_team = add_team(league, 0, 0, "Home");
        away_team = add_team(league, 0, 0, "Away");
        farm = add_team(child, 0, 0, "Farm");
        // The affiliation is entered on both sides: the farm names its parent, and the parent
        // lists the farm.
        farm->parent_team_id = home_team->team_id;
        home_team->affiliate_team_ids[0] = farm->team_id;
    }
    // Undoes the settings made outside the fixture's own members, so that developer tools switched
    // on by one test do not make a later one write a log.
    ~LeagueSeasonEnd() override
    {
        app_state.config.set_for_run("enable_developer_tools", 0);
        app_state.txt_file_cache.reset();
        install_txt_file_folder_provider({});
    }

    bool log_exists(const char *name) const { return home.folder().file_exists(name); }

    // Binary mode keeps line ends as they were written, so lengths and positions can be compared
    // exactly. A file that cannot be opened reads as an empty string.
    std::string read(const FOLDER &folder, const char *name) const
    {
        std::ifstream file(folder.native_path(name), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    LEAGUE *league = nullptr;
    LEAGUE *child = nullptr;
    TEAM *home_team = nullptr;
    TEAM *away_team = nullptr;
    TEAM *farm = nullptr;
};

TEST_F(LeagueSeasonEnd, TheDeveloperLogHoldsTheLeaguesAverages)
{
    app_state.config.set_for_run("enable_developer_tools", 1);
    // Each position gets its own number, so a shifted index or swapped label shows in the text.
    // The second table runs from -4 to 8 and so covers negative values and zero.
    for (int position = 1; position <= 13; ++position) {
        league->value_grade_table[position] = static_cast<int16_t>(100 + position);
        league->stats_value_table[position] = static_cast<int16_t>(position - 5);
    }
    league->avg_rating_contact = 50;
    league->avg_rating_gap = 51;
    league->avg_rating_power = 52;
    league->avg_rating_eye = 53;
    league->avg_rating_strikeouts = 54;
    league->avg_rating_babip = 55;
    league->avg_rating_stuff = 56;
    league->avg_rating_movement = 57;
    league->avg_rating_control = 58;
    for (int position = 1; position <= 9; ++position)
        league->avg_rating_fielding[position] = 60 + position;
    // Printed with two decimals, so 27.456 must come out as 27.46.
    league->avg_rating_age = 27.456;
    // Printed with three decimals and no leading zero, as .988.
    league->salary_market_factor = 0.9876;
    // Starts the home club from zeroed finances, so that the averages follow from the amounts set
    // below.
    home_team->finances = {};
    home_team->finances.market = 7;
    home_team->finances.fan_loyalty = 4;
    home_team->finances.fan_interest = 95;
    home_team->finances.fan_modifier = 10;   // 105 counts as 100
    home_team->finances.player_expenses = 40000000;
    // The average cost is made of payroll, staff, scouting and draft budget: 40,000,000 +
    // 2,000,000 + 1,000,000 + 500,000 = 43,500,000, or 21,750,000 for each of two teams.
    home_team->finances.staff_expenses = 2000000;
    home_team->finances.gate_revenue = 30000000;
    home_team->finances.budget = 60000000;
    home_team->finances.scouting_budget = 1000000;
    home_team->finances.draft_budget = 500000;
    // Counts with the draft budget in the log's draft average: (500,000 + 250,000) / 2 = 375,000.
    home_team->finances.draft_bonus_expenses = 250000;
    away_team->finances.market = 4;
    away_team->finances.fan_loyalty = 2;
    away_team->finances.fan_interest = 40;
    // Lowers interest to 40 - 3 = 37. With the other club held at 100, the average is (100 + 37) /
    // 2 = 68.50, while the modifiers alone average (10 - 3) / 2 = 3.50.
    away_team->finances.fan_modifier = -3;
    // The home club earns at the gate and this one from media; both count as revenue: (30,000,000
    // + 12,345,678) / 2 = 21,172,839.
    away_team->finances.media_revenue = 12345678;
    loaded.season_log_counters.trade_2ndbest = 4;
    loaded.season_log_counters.trade_star_prospect = 1;
    loaded.season_log_counters.fired_major = 3;
    loaded.season_log_counters.fired_minor = 2;
    PLAYER *pitcher = add_player("Arm", 1);
    pitcher->age = 30;
    pitcher->set_team(home_team->team_id, home_team->team_id, league->league_id);
    home_team->roster.set(0, pitcher->player_id);
    pitcher->contract.years = 2;
    pitcher->contract.salary[0] = 1000000;
    pitcher->contract.salary[1] = 3000000;
    // Counts from zero, so the second year's 3,000,000 is the salary the log averages, not the
    // 1,000,000 of the first year.
    pitcher->contract.current_year = 1;
    PLAYER *catcher = add_player("Mask", 2);
    catcher->age = 25;
    catcher->set_team(away_team->team_id, away_team->team_id, league->league_id);
    // Neither he nor the catcher is put on a roster, yet both count in the batters' average age:
    // (25 + 22) / 2 = 23.50.
    PLAYER *batter = add_player("Bat", 3);
    batter->age = 22;
    batter->set_team(away_team->team_id, away_team->team_id, league->league_id);

    league->write_league_dev_log();

    // SCORE and MOOD hold the places of two figures that are filled in further down from the
    // teams' own methods.
    const std::string expected =
        "\n\nYear 2026:\n\n"
        "Overall Value P: 101\nOverall Value C: 102\nOverall Value 1B: 103\nOverall Value 2B: 104\n"
        "Overall Value 3B: 105\nOverall Value SS: 106\nOverall Value LF: 107\nOverall Value CF: 108\n"
        "Overall Value RF: 109\nOverall Value DH: 110\nOverall Value SP: 111\nOverall Value MR: 112\n"
        "Overall Value CL: 113\n"
        "Overall Stats Value P: -4\nOverall Stats Value C: -3\nOverall Stats Value 1B: -2\n"
        "Overall Stats Value 2B: -1\nOverall Stats Value 3B: 0\nOverall Stats Value SS: 1\n"
        "Overall Stats Value LF: 2\nOverall Stats Value CF: 3\nOverall Stats Value RF: 4\n"
        "Overall Stats Value DH: 5\nOverall Stats Value SP: 6\nOverall Stats Value MR: 7\n"
        "Overall Stats Value CL: 8\n"
        "\nAverage contact: 50\nAverage gap: 51\nAverage power: 52\nAverage eye: 53\nAverage strikeouts: 54\n\n"
        "Average babip: 55\n\n"
        "Average stuff: 56\nAverage movement: 57\nAverage control: 58\n\n"
        "Overall Fielding P: 61\nOverall Fielding C: 62\nOverall Fielding 1B: 63\nOverall Fielding 2B: 64\n"
        "Overall Fielding 3B: 65\nOverall Fielding SS: 66\nOverall Fielding LF: 67\nOverall Fielding CF: 68\n"
        "Overall Fielding RF: 69\n"
        "\nAverage age: 27.46\nAverage Pi: 30.00\nAverage Ba: 23.50\n"
        "Average Market: 5.50\nAverage Loyalty: 3.00\nAverage Fan: 68.50\nAverage Fan Mod: 3.50\n"
        "Average Cost: 21,750,000\nAverage Revenue: 21,172,839\nAverage Budget: 30,000,000\n"
        "Average Payroll: 1,600,000\nAverage Salary: 3,000,000\nMajor Contracts per Team: 0\n"
        "Average Scouting B.: 500,000\nAverage Dev Budget: 0\nAverage Draft Budget: 375,000\n"
        "Num Min Contracts: 1\nAVG Min Contract: 3,000,000\nNum Arb Contracts: 0\nAVG Arb Contract: 0\n"
        "Num FA Contracts: 0\nAVG FA Contract: 0\n"
        "Demand Factor: .988\n"
        "trade_2ndbest: 4\ntrade_2ndbest_pitcher: 0\ntrade_2ndbest_prospect: 0\ntrade_block_2ndbest: 0\n"
        "trade_block_prospect: 0\ntrade_star_prospect: 1\n"
        "\nAverage Season Score: SCORE\nAverage Owner Mood: MOOD\n"
        "Fired Major: 3\nFired Minor: 2\n";
    const std::string written = read(home.folder(), "league_dev_1.txt");
    // The season scores are the teams' own figures.
    const double score = (home_team->compute_season_score() + away_team->compute_season_score()) / 2.0;
    // The two methods have similar names but feed different lines: compute_season_score gives the
    // score line, get_season_score the owner mood line.
    const double mood = (home_team->get_season_score() + away_team->get_season_score()) / 2.0;
    std::string filled = expected;
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", score);
    // The search is case-sensitive, so it finds the placeholder and not the "Score" in the label
    // before it. The second search runs on the changed text, so the length of the first number
    // does not matter.
    filled.replace(filled.find("SCORE"), 5, number);
    std::snprintf(number, sizeof number, "%.2f", mood);
    filled.replace(filled.find("MOOD"), 4, number);
    EXPECT_EQ(written, filled);
    // A top league's log starts the firing counts again.
    EXPECT_EQ(loaded.season_log_counters.fired_major, 0);
    EXPECT_EQ(loaded.season_log_counters.fired_minor, 0);
    // The trade counts are printed in the same log but are not started again.
    EXPECT_EQ(loaded.season_log_counters.trade_2ndbest, 4);

    league->write_league_dev_log();
    // A second call appends to the file. The search starts at 10 to pass over the heading at
    // position 0, so the next heading must begin exactly where the first block ends.
    EXPECT_EQ(read(home.folder(), "league_dev_1.txt").find("\n\nYear 2026:", 10), filled.size());
}

// The firing counts are cleared along with writing the log; without a log they must survive, or
// the firings would be lost unreported.
TEST_F(LeagueSeasonEnd, WithoutDeveloperToolsNoLogIsWrittenAndFiringsKeepCounting)
{
    loaded.season_log_counters.fired_major = 3;
    loaded.season_log_counters.fired_minor = 2;
    league->write_league_dev_log();
    EXPECT_FALSE(log_exists("league_dev_1.txt"));
    EXPECT_EQ(loaded.season_log_counters.fired_major, 3);
    EXPECT_EQ(loaded.season_log_counters.fired_minor, 2);
}

TEST_F(LeagueSeasonEnd, OnlyTheTopLeaguesPassResetsItsPlayersSeason)
{
    PLAYER *prospect = add_player("Farm");
    // He plays for the farm club in the child league but belongs to the top league's club, so both
    // passes could reach him.
    prospect->set_team(farm->team_id, home_team->team_id, child->league_id);
    CONTRACT_OFFER offer;
    struct CASE {
        LEAGUE *league;
        bool reset;
    } const cases[] = {{child, false}, {league, true}};
    // The child league goes first and must change nothing; the marks are then set afresh, so the
    // second case does not depend on the first.
    for (const CASE &test : cases) {
        prospect->must_be_active = 1;
        prospect->was_traded = 1;
        offer.withdrawn = 0;
        prospect->offers = {&offer};
        test.league->write_league_dev_log();
        EXPECT_EQ(prospect->must_be_active == 0, test.reset);
        EXPECT_EQ(prospect->was_traded == 0, test.reset);
        EXPECT_EQ(prospect->offers.empty(), test.reset);
        // Offers are marked withdrawn as well as dropped from the list, which anyone else holding
        // the offer can see.
        EXPECT_EQ(offer.withdrawn == 1, test.reset);
    }
    // The list points to a local offer, while the player outlives this test body. After a failed
    // reset, the pointer would otherwise be left dangling.
    prospect->offers.clear();
}

TEST_F(LeagueSeasonEnd, SeasonMilestonesAreRecordedWithTheTeamOfTheLine)
{
    // The thresholds are inclusive: 20 wins, 50 home runs and 150 runs batted in are recorded,
    // while 19, 49 and 149 give nothing. One player can earn two entries in one pass.
    struct CASE {
        int32_t wins, home_runs, rbi;
        std::vector<int> kinds;
    } const cases[] = {
        {20, 0, 0, {8}},
        {0, 50, 150, {6, 7}},
        {19, 49, 149, {}},
    };
    for (const CASE &test : cases) {
        league->accomplishments.clear_elements();
        // The cases with wins get a pitcher, position 1; the one without gets position 3.
        PLAYER *player = add_player("Feat", test.wins ? 1 : 3);
        player->set_team(home_team->team_id, home_team->team_id, league->league_id);
        // His line is with the other team: the pass names the line's team.
        auto batting = std::make_unique<BASIC_BATTING_STATS>();
        // Year and league match the season being closed, so these lines belong to it.
        batting->year = 2026;
        batting->league_id = league->league_id;
        batting->team_id = away_team->team_id;
        batting->split_id = 1;
        batting->hr = static_cast<uint8_t>(test.home_runs);
        batting->rbi = static_cast<int16_t>(test.rbi);
        player->batting_lines.add(std::move(batting));
        auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
        pitching->year = 2026;
        pitching->league_id = league->league_id;
        pitching->team_id = away_team->team_id;
        pitching->split_id = 1;
        pitching->w = static_cast<uint8_t>(test.wins);
        player->pitching_lines.add(std::move(pitching));
        league->write_league_dev_log();
        std::vector<int> kinds;
        for (int32_t i = 0; i < league->accomplishments.count(); ++i) {
            const LEAGUE_ACCOMPLISHMENT *feat = league->accomplishments.get(i);
            EXPECT_EQ(feat->player_id, player->player_id);
            EXPECT_EQ(feat->team_id, away_team->team_id);
            EXPECT_EQ(feat->year, 2026);
            kinds.push_back(feat->kind);
        }
        EXPECT_EQ(kinds, test.kinds);
        // The next case closes the same season again, so this player must go or his feats would be
        // recorded a second time.
        loaded.delete_player(player);
    }
}

TEST_F(LeagueSeasonEnd, PlayoffRostersArePutAwayAndTheSeasonArchived)
{
    PLAYER *player = add_player("Star");
    player->set_team(home_team->team_id, home_team->team_id, league->league_id);
    // Eligibility is stored on the player as well as in the team's playoff roster, and the pass
    // has to clear both places.
    player->playoff_eligible() = 1;
    player->playoff_replacement_eligible() = 1;
    home_team->roster.set(0, player->player_id);
    home_team->playoff_roster[0] = player->player_id;
    home_team->playoff_replacements_allowed = 2;
    home_team->announced_playoff_mark = 1;
    league->add_transaction(player->player_id, home_team->team_id, 1, 0, "Signed");
    // Makes sure there is something to put away; without it, the count of 0 after the pass would
    // prove nothing.
    ASSERT_EQ(league->transactions.count(), 1);
    league->write_league_dev_log();
    EXPECT_EQ(home_team->playoff_roster[0], 0);
    EXPECT_EQ(home_team->playoff_replacements_allowed, 0);
    EXPECT_EQ(home_team->announced_playoff_mark, 0);
    EXPECT_EQ(player->playoff_eligible(), 0);
    EXPECT_EQ(player->playoff_replacement_eligible(), 0);
    EXPECT_EQ(league->transactions.count(), 0);
    // The emptied season is still to be found as the league's history entry for 2026.
    EXPECT_NE(league->find_league_history(2026), nullptr);
}

TEST_F(LeagueSeasonEnd, TransactionLogsAreArchivedByTheirSetting)
{
    // The setting decides which archives remain after the 2026 season. Under 1, the file from 2026
    // - 2 = 2024 goes and 2025 stays; under 0, older archives are left alone and just this
    // season's is removed.
    struct CASE {
        uint8_t keep;
        bool archive_2026, archive_2025, archive_2024;
    } const cases[] = {
        {0, false, true, true},   // "None": this season's archive goes at once
        {1, true, true, false},   // "from 2 years ago"
        {3, true, true, true},    // "All"
    };
    // The files are written anew for each case, because an earlier setting may have deleted some
    // of them.
    for (const CASE &test : cases) {
        // An archive of this season left from before goes under "None" too.
        for (const char *name : {"league_1_transactions_2024.txt", "league_1_transactions_2025.txt",
                                 "league_1_transactions_2026.txt", "team_1_all_transactions_2024.txt"})
            std::ofstream(league_season_end_scratch_logs().native_path(name)) << "old\n";
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the pass moves the file.
        std::ofstream(league_season_end_scratch_logs().native_path("league_1_transactions.txt")) << "this season\n";
        std::ofstream(league_season_end_scratch_logs().native_path("team_1_all_transactions.txt")) << "this season\n";
        loaded.world->keep_transaction_logs = test.keep;
        league->write_league_dev_log();
        SCOPED_TRACE(test.keep);
        // The running log is gone whatever the setting; the setting affects just the archives.
        EXPECT_FALSE(league_season_end_scratch_logs().file_exists("league_1_transactions.txt"));
        EXPECT_EQ(league_season_end_scratch_logs().file_exists("league_1_transactions_2026.txt"), test.archive_2026);
        EXPECT_EQ(league_season_end_scratch_logs().file_exists("league_1_transactions_2025.txt"), test.archive_2025);
        EXPECT_EQ(league_season_end_scratch_logs().file_exists("league_1_transactions_2024.txt"), test.archive_2024);
        // The team's log follows the same setting as the league's.
        EXPECT_EQ(league_season_end_scratch_logs().file_exists("team_1_all_transactions_2026.txt"), test.archive_2026);
        EXPECT_EQ(league_season_end_scratch_logs().file_exists("team_1_all_transactions_2024.txt"), test.archive_2024);
        if (test.archive_2026) {
            // The archive left from before held "old", so finding just this text shows that it was
            // replaced and not added to.
            EXPECT_EQ(read(league_season_end_scratch_logs(), "league_1_transactions_2026.txt"), "this season\n");
        }
        // Leaves no 2026 archive behind that could pass for the next case's result.
        league_season_end_scratch_logs().delete_file("league_1_transactions_2026.txt");
        league_season_end_scratch_logs().delete_file("team_1_all_transactions_2026.txt");
    }
}

} // namespace
