// preseason_prediction_page_test.cpp - the preseason prediction with
// scripted runs: when a page is written, kept or stands in for one, how the
// two runs average, the standings and top-ten orders, a failed run, and
// that what the runs borrowed is given back.
#include "reports/league/preseason_prediction_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league_pages_fixture.h"
#include "model/leagues/league_structure.h"
#include "model/people/batting_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "setup/links/test_season.h"

namespace {

// Runs whose results the test chooses: each run adds a team's record and
// gives its first active player a batting line, its second a pitching line.
struct SCRIPTED_RUNS {
    // The log of calls in order. All the state here is static because the season link holds plain
    // functions, and it therefore lasts from one test to the next unless it is reset.
    static inline std::vector<std::string> calls;
    static inline int runs_that_succeed = 2;
    // The id of the exhibition game the fixture adds. Scripted lines carry it, so they refer to a
    // game that exists and is marked as played.
    static inline int32_t exhibition_game = 0;
    static inline int played = 0;

    // Stands in for the preparation in its three forms: a fresh start clears the records, keep
    // leaves the totals of earlier runs to add up, and restore wipes all that the runs added.
    // Restore wins if both flags are set.
    static void prepare(int32_t league_id, bool restore, bool keep)
    {
        calls.push_back(std::string(restore ? "restore" : keep ? "keep" : "fresh"));
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM &team = *app_state.database->get_team(id);
            if (restore) {
                team.exhibition_record = TEAM_SEASON_RECORD();
                team.exhibition_stats = TEAM_STAT_SET();
                for (int32_t p = 0; p < team.players.count(); ++p) {
                    team.players.get_as<PLAYER>(p)->game_batting_lines.clear();
                    team.players.get_as<PLAYER>(p)->game_pitching_lines.clear();
                }
            } else if (!keep) {
                team.exhibition_record = TEAM_SEASON_RECORD();
            }
            team.get_active_roster(true);
        }
        (void)league_id;
    }

    static bool simulate(int32_t)
    {
        calls.push_back("run");
        // The call is already logged at this point, so a failed run appears in the list of calls
        // but adds no games and no lines.
        if (played >= runs_that_succeed)
            return false;
        // Raised before the records are written, so it reads 1 during the first run and 2 during
        // the second; team 1's wins depend on that.
        ++played;
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM &team = *app_state.database->get_team(id);
            // Team 1: 82-80 then 81-81, 324 games, 163-161 over both.
            const int wins = id == 1 ? (played == 1 ? 82 : 81) : 70 + id;
            team.exhibition_record.g = static_cast<int16_t>(team.exhibition_record.g + 162);
            team.exhibition_record.w = static_cast<int16_t>(team.exhibition_record.w + wins);
            team.exhibition_record.l = static_cast<int16_t>(team.exhibition_record.l + 162 - wins);
            // Added up over the runs like the record: two runs make 1402, which the page halves
            // back to 701.
            team.exhibition_stats.batting.r += 701;
            team.exhibition_stats.batting.avg = .260;
            PLAYER &batter = *team.players.get_as<PLAYER>(0);
            auto line = std::make_unique<BASIC_BATTING_STATS>();
            line->game_id = exhibition_game;
            line->league_id = 1;
            line->ab = 300;
            // Hits rise with the team id over the same 300 at bats, from 81 to 84, so Stonefield's
            // batter must lead the list.
            line->h = static_cast<int16_t>(80 + id);
            line->sb = 10;
            line->bb = 5;
            line->g = 81;
            // The player's list takes ownership of the line here, so the local pointer is empty
            // afterwards.
            batter.game_batting_lines.add(std::move(line));
            PLAYER &pitcher = *team.players.get_as<PLAYER>(1);
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->game_id = exhibition_game;
            pitching->league_id = 1;
            pitching->ip = 90;
            // Wins run from 6 for team 1 to 9 for team 4 over equal innings, so Stonefield's
            // pitcher comes out on top.
            pitching->w = static_cast<uint8_t>(5 + id);
            pitcher.game_pitching_lines.add(std::move(pitching));
        }
        return true;
    }
};

class PreseasonPredictionTest : public LeaguePagesFixture {
protected:
    // Resets the scripted state, installs the scripted runs and puts the league in spring
    // training, where a prediction is made without force. Tests that want a failed run or a
    // placeholder change these settings afterwards.
    PreseasonPredictionTest()
    {
        SCRIPTED_RUNS::calls.clear();
        SCRIPTED_RUNS::runs_that_succeed = 2;
        SCRIPTED_RUNS::played = 0;
        SETUP_TEST_SEASON_LINK link{};
        link.prepare_season_simulation = SCRIPTED_RUNS::prepare;
        link.simulate_rest_of_season = SCRIPTED_RUNS::simulate;
        install_setup_test_season_link(&link);
        SCHEDULED_GAME &game = add_game(1, 2, -3, GT_EXHIBITION);
        game.played = 1;
        SCRIPTED_RUNS::exhibition_game = game.game_id;
        fixture_league().rules_schedule_games_per_team = 162;
        fixture_league().league_state = LEAGUE_STATE_SPRING_TRAINING;
        show_tokens("league_preseason_prediction_report.tpl", {"TITLE"}, "\n[%CONTENT]");
        // This text appears only on the placeholder page, so finding it or not tells the two kinds
        // of page apart.
        report_templates::write_template_file("league_preseason_prediction_report_none.tpl", "<none>");
        report_templates::write_template_file("league_preseason_prediction_report_sub_league_header.tpl", "");
        // The top-ten lists come in through the sub-league footer, so they follow the standings
        // rows in the text.
        show_tokens("league_preseason_prediction_report_sub_league_footer.tpl", {}, "[%TOP10HITTERS][%TOP10PITCHERS]");
        report_templates::write_template_file("league_preseason_prediction_report_division_header.tpl", "");
        show_tokens("league_preseason_prediction_report_division_line.tpl", {"TEAM_NAME", "W", "L", "PCT", "GB",
                                                                              "RUNS"}, "\n");
        report_templates::write_template_file("league_preseason_prediction_report_division_footer.tpl", "");
        for (const char *kind : {"h", "p"}) {
            const std::string prefix = std::string("league_preseason_prediction_report_top10") + kind;
            report_templates::write_template_file((prefix + "_header.tpl").c_str(), std::string("<") + kind + ">\n");
            report_templates::write_template_file((prefix + "_footer.tpl").c_str(), "");
        }
        show_tokens("league_preseason_prediction_report_top10h_line.tpl", {"TEAM_NAME", "G", "AB"}, "\n");
        show_tokens("league_preseason_prediction_report_top10p_line.tpl", {"TEAM_NAME", "W", "IP"}, "\n");
    }
    ~PreseasonPredictionTest() override { install_setup_test_season_link(nullptr); }

    std::string page() const { return league_page("league_1_preseason_prediction_report.html"); }
};

}   // namespace

TEST(PredictionValues, HalvesRoundAwayFromZeroAndTheScoresHalveStealsAndWalks)
{
    // 163 halves to 81.5 and becomes 82, 161 halves to 80.5 and becomes 81, and an even number
    // such as 324 is simply cut in two.
    EXPECT_EQ(predicted_half(163), 82);
    EXPECT_EQ(predicted_half(161), 81);
    EXPECT_EQ(predicted_half(324), 162);
    BATTING_STATS hitter;
    hitter.sb = 10;
    hitter.bb = 5;
    hitter.ops = 1.0;
    // Steals and walks are halved as whole numbers, so 5 walks count 2 and not 2.5. Together with
    // 5 for the steals that makes the full 7, leaving nothing from an OPS of 1.0.
    EXPECT_DOUBLE_EQ(prediction_hitter_score(hitter), 7.0) << "10 steals add 5, 5 walks 2";
    PITCHING_STATS pitcher;
    pitcher.ip = 180;
    pitcher.ipf = 2;
    pitcher.k = 120;
    pitcher.w = 10;
    pitcher.bs = 1;
    EXPECT_DOUBLE_EQ(prediction_pitcher_score(pitcher), 100.0 + 10.0 + 65.0 - 3.0) << "thirds left out";
}

TEST_F(PreseasonPredictionTest, TwoRunsAverageIntoStandingsAndTopTensAndEverythingGoesBack)
{
    EXPECT_EQ(make_preseason_prediction_report(1, false), "league_1_preseason_prediction_report.html");
    // The fresh preparation comes once, before the first run. Each run that succeeds is followed
    // by one that keeps the totals, and restore comes last, after the results have been added up.
    EXPECT_EQ(SCRIPTED_RUNS::calls, (std::vector<std::string>{"fresh", "run", "keep", "run", "keep", "restore"}));
    const std::string text = page();
    // 324 games, 163-161 over both runs: 162, 82 and 81 become 82-80. The
    // others' 74-88 ... 71-91 follow by games behind.
    EXPECT_NE(text.find("TEAM_NAME=Harbourton Gulls;W=82;L=80;PCT=.506;GB=-;RUNS=701;\n"
                        "TEAM_NAME=Stonefield Rams;W=74;L=88;PCT=.457;GB=8;RUNS=701;\n"
                        "TEAM_NAME=Millbrook Otters;W=73;L=89;PCT=.451;GB=9;RUNS=701;\n"
                        "TEAM_NAME=Easton Pilots;W=72;L=90;PCT=.444;GB=10;RUNS=701;\n"),
              std::string::npos)
        << text;
    // Four hitters and four pitchers: all listed, the best first, halved.
    EXPECT_EQ(count_of(text, "AB=300;"), 4) << text;
    EXPECT_NE(text.find("<h>\nTEAM_NAME=STO;G=81;AB=300;"), std::string::npos) << text;
    // Stonefield's pitcher won 9 games in 90 innings in each run, so 18 wins and 180 innings come
    // back to the figures of one run.
    EXPECT_NE(text.find("<p>\nTEAM_NAME=STO;W=9;IP=90.0;"), std::string::npos) << text;
    // The runs' lines are gone and the team records back as they were.
    const TEAM &team = *league.get_team(1);
    // Zero is what the team had before the report. Without the restoring call it would still hold
    // the 324 games of the two runs.
    EXPECT_EQ(team.exhibition_record.g, 0);
    EXPECT_EQ(team.players.get_as<PLAYER>(0)->game_batting_lines.count(), 0);
}

TEST_F(PreseasonPredictionTest, APageThereStaysAndOutsideSpringTrainingAPlaceholderStandsInUntilForced)
{
    fixture_league().league_state = LEAGUE_STATE_REGULAR_SEASON;
    // Outside spring training and without force the call still writes a page and returns its name,
    // but the page holds the placeholder.
    EXPECT_EQ(make_preseason_prediction_report(1, false), "league_1_preseason_prediction_report.html");
    EXPECT_NE(page().find("<none>"), std::string::npos) << page();
    EXPECT_TRUE(SCRIPTED_RUNS::calls.empty()) << "no run for the placeholder";

    fixture_league().league_state = LEAGUE_STATE_SPRING_TRAINING;
    make_preseason_prediction_report(1, false);
    // The season state would now allow a prediction, but the file from the first call is there
    // already and that is enough to keep it.
    EXPECT_NE(page().find("<none>"), std::string::npos) << "a page there stays unless forced";
    EXPECT_TRUE(SCRIPTED_RUNS::calls.empty());

    // Forced: a prediction even while real-time games run.
    league.world->real_time_running = 1;
    // Force overrides two obstacles at once: the page that already exists and the running
    // real-time games.
    make_preseason_prediction_report(1, true);
    EXPECT_EQ(page().find("<none>"), std::string::npos) << page();
    EXPECT_NE(page().find("PCT=.506"), std::string::npos);
    league.world->real_time_running = 0;
}

TEST_F(PreseasonPredictionTest, RealTimeGamesOrAnOnlineLeaguesGeneralManagerGetThePlaceholder)
{
    league.world->real_time_running = 1;
    make_preseason_prediction_report(1, false);
    EXPECT_NE(page().find("<none>"), std::string::npos);
    league.world->real_time_running = 0;
    // The placeholder from the first half has to go, because a page that exists is kept. Otherwise
    // the second half would only find the old file and prove nothing about online leagues.
    ASSERT_TRUE(league.html_leagues_folder->delete_file("league_1_preseason_prediction_report.html"));
    league.world->online_league = 1;   // the active manager holds no commissioner rights here
    make_preseason_prediction_report(1, false);
    EXPECT_NE(page().find("<none>"), std::string::npos);
    // Neither case may start a simulation, not even the preparation for one.
    EXPECT_TRUE(SCRIPTED_RUNS::calls.empty());
}

TEST_F(PreseasonPredictionTest, AFailedRunEndsTheRunsAndItsTotalsAreHalvedAllTheSame)
{
    SCRIPTED_RUNS::runs_that_succeed = 1;
    make_preseason_prediction_report(1, true);
    // After the failed second run there is no further keep, only the restore, so the borrowed
    // state is given back on this path too.
    EXPECT_EQ(SCRIPTED_RUNS::calls, (std::vector<std::string>{"fresh", "run", "keep", "run", "restore"}));
    // One run of 82-80 halved: 41-40.
    EXPECT_NE(page().find("TEAM_NAME=Harbourton Gulls;W=41;L=40;"), std::string::npos) << page();
}

TEST_F(PreseasonPredictionTest, EqualGamesBehindPutTheHigherTeamIdFirst)
{
    // With the very first run failing, all teams are level and zero games behind, so the id alone
    // decides the order: 4, 3, 2, 1.
    SCRIPTED_RUNS::runs_that_succeed = 0;   // no run: every record 0-0
    make_preseason_prediction_report(1, true);
    const std::string text = page();
    const size_t stonefield = text.find("Stonefield");
    const size_t harbourton = text.find("Harbourton");
    ASSERT_NE(stonefield, std::string::npos) << text;
    EXPECT_LT(stonefield, harbourton) << text;
    // Checks the middle pair as well, team 3 before team 2, so the order holds beyond the first
    // and last teams.
    EXPECT_LT(text.find("Millbrook"), text.find("Easton")) << text;
}
